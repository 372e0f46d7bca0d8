#pragma once
// Small enumeration utility used by the boss phase machines.
#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

/// The declared values of an enumeration, which C++ cannot list by itself. Specialise it next to
/// the enumeration, in any order:
///
///   template<> struct EnumValues<Phase> {
///       static constexpr std::array values{Phase::TurretFire, Phase::ReactorFire};
///   };
template<class E>
struct EnumValues;

class Generic {
public:
    Generic() = delete;

    /// The declared value that follows `src` in ascending numeric order; the last value is
    /// followed by the first, and a value that is not declared is followed by the first.
    /// Throws std::invalid_argument ("Argumnent <type> is not an Enum") when T is not an
    /// enumeration.
    template<class T>
    static T Next(T src);

    /// The readable (demangled) name of a type, as in "int" or "Boss::States".
    static std::string TypeName(const std::type_info& type);

private:
    template<class E, std::size_t N>
    static constexpr std::array<E, N> Ascending(std::array<E, N> values) {
        std::sort(values.begin(), values.end());
        return values;
    }
};

template<class T>
T Generic::Next(T src) {
    if constexpr (!std::is_enum_v<T>) {
        throw std::invalid_argument("Argumnent " + TypeName(typeid(T)) + " is not an Enum");
    } else {
        static constexpr auto values = Ascending(EnumValues<T>::values);
        static_assert(values.size() > 0, "an enumeration needs at least one declared value");
        const auto found = std::find(values.begin(), values.end(), src);
        if (found == values.end() || found + 1 == values.end()) return values.front();
        return *(found + 1);
    }
}
