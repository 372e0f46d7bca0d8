#pragma once
// The few C++20 library parts the game uses that not every standard library it builds with has
// yet (the web build's libc++ 13 lacks <coroutine>, std::bit_cast, floating-point from_chars and
// to_chars). Code uses these names; where the library has the part they are the library's own.
#include <version>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace host::cxx {

#if __has_include(<coroutine>)
template <class Promise = void>
using coroutine_handle = std::coroutine_handle<Promise>;
using suspend_always = std::suspend_always;
using suspend_never = std::suspend_never;
#else
template <class Promise = void>
using coroutine_handle = std::experimental::coroutine_handle<Promise>;
using suspend_always = std::experimental::suspend_always;
using suspend_never = std::experimental::suspend_never;
#endif

/// The bits of `from` read as a `To` of the same size.
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
To bit_cast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

namespace detail {
// The "C" locale, so that a decimal point is always '.'.
inline locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

template <class F>
std::from_chars_result FromCharsFloat(const char* first, const char* last, F& value) {
    // As std::from_chars: no leading space, no '+', no hexadecimal prefix.
    if (first == last || *first == ' ' || *first == '+' || (*first >= '\t' && *first <= '\r'))
        return {first, std::errc::invalid_argument};
    const char* digits = first + (*first == '-' ? 1 : 0);
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        last = digits + 1;  // "0x1p3" reads as 0, as the standard one does
    char buffer[128];
    const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(last - first), sizeof buffer - 1);
    std::memcpy(buffer, first, length);
    buffer[length] = '\0';
    char* end = nullptr;
    errno = 0;
    F parsed;
    if constexpr (std::is_same_v<F, float>)
        parsed = strtof_l(buffer, &end, CLocale());
    else
        parsed = strtod_l(buffer, &end, CLocale());
    if (end == buffer) return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - buffer);
    if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
    value = parsed;
    return {ptr, std::errc()};
}

template <class F>
std::to_chars_result ToCharsFloat(char* first, char* last, F value) {
    // The shortest %g form that reads back as the same value.
    char buffer[64];
    int length = 0;
    locale_t previous = uselocale(CLocale());
    for (int precision = 1; precision <= std::numeric_limits<F>::max_digits10; ++precision) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (static_cast<F>(strtod_l(buffer, nullptr, CLocale())) == value || std::isnan(value)) break;
    }
    uselocale(previous);
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buffer, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}
}  // namespace detail

using std::from_chars;
using std::to_chars;
#if !defined(__cpp_lib_to_chars)
// libc++ 13 has only the integer overloads: these read and write floating point in the "C"
// locale, as std::from_chars and std::to_chars do.

inline std::from_chars_result from_chars(const char* first, const char* last, float& value) {
    return detail::FromCharsFloat(first, last, value);
}
inline std::from_chars_result from_chars(const char* first, const char* last, double& value) {
    return detail::FromCharsFloat(first, last, value);
}
inline std::to_chars_result to_chars(char* first, char* last, float value) { return detail::ToCharsFloat(first, last, value); }
inline std::to_chars_result to_chars(char* first, char* last, double value) { return detail::ToCharsFloat(first, last, value); }
#endif

}  // namespace host::cxx
