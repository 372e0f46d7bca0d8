#pragma once
// A key for each class: the address of a byte of its own, known when the program is linked.
// Entities key their component lookups on it, scenes their systems and engines their services,
// so that finding one by its class compares a pointer with a constant: no walk of
// dynamic_casts, no first-use guard, and neither the hash of the class's name nor the name
// comparison that std::type_index makes.
#include <type_traits>

namespace host {

namespace detail {
template <class T>
struct ComponentTypeKey {
    static constexpr char key = 0;
};
}  // namespace detail

using ComponentTypeId = const void*;

template <class T>
constexpr ComponentTypeId ComponentTypeIdOf() {
    return &detail::ComponentTypeKey<std::remove_cv_t<T>>::key;
}

}  // namespace host
