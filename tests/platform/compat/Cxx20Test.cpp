// The web build reads and writes floating point through the fallbacks; here they are held to
// what the standard library's own from_chars and to_chars do.
#include "platform/compat/Cxx20.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Runs one text through the fallback and the standard reader as type F, then compares error code,
// stopping point and value. The value counts only when the standard reader succeeds.
template <class F>
void ReadsAsTheStandardOne(std::string_view text) {
    // Both start from a number that no text in the list spells, so a reader that reports success
    // without storing anything is caught.
    F ours = -7, theirs = -7;
    const auto a = host::cxx::detail::FromCharsFloat(text.data(), text.data() + text.size(), ours);
    const auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
    EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << '"' << text << '"';
    if (b.ec == std::errc()) {
        // Bits are compared, not values: a NaN never equals itself, and 0 equals -0. Widening a
        // float to double is exact, so one comparison serves both types.
        EXPECT_EQ(host::cxx::bit_cast<std::uint64_t>(static_cast<double>(ours)),
                  host::cxx::bit_cast<std::uint64_t>(static_cast<double>(theirs)))
            << '"' << text << '"';
    }
}

TEST(Cxx20, FromCharsFallbackReadsAsTheStandardOne) {
    for (std::string_view text : {"0", "1.5", "-2.25e3", "120px", "1e", "3.", ".5", "-", "", " 1", "+1", "abc", "0x10",
                                  "1e400", "inf", "-nan", "0.1", "340282346638528859811704183484516925440", "1e39",
                                  "12,5", "6.02214076e23", "1.17549435e-38"}) {
        ReadsAsTheStandardOne<float>(text);
        // "1e39" overflows float but not double, so the two calls take different paths.
        ReadsAsTheStandardOne<double>(text);
    }
}

TEST(Cxx20, ToCharsFallbackRoundTripsInFewDigits) {
    for (double value : {0.0, 1.0, 0.5, 0.1, 1.0 / 3.0, 123456.789, 1e-300, -2.5e17, 100.0}) {
        char text[64];
        const auto r = host::cxx::detail::ToCharsFloat(text, text + sizeof text, value);
        ASSERT_EQ(r.ec, std::errc());
        double back = 0;
        // The standard reader reads it back, so an error in the fallback reader cannot cancel one
        // in the writer.
        std::from_chars(text, r.ptr, back);
        EXPECT_EQ(back, value) << std::string(text, r.ptr);
        char standard[64];
        const auto s = std::to_chars(standard, standard + sizeof standard, value);
        EXPECT_LE(r.ptr - text, s.ptr - standard + 4) << std::string(text, r.ptr);  // %g spells exponents "e+17"
    }
    // 0.125 cannot be written in two characters.
    char tiny[2];
    EXPECT_EQ(host::cxx::detail::ToCharsFloat(tiny, tiny + sizeof tiny, 0.125).ec, std::errc::value_too_large);
}

}  // namespace
