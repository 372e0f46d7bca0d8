#pragma once
// Rounding to whole numbers on the drawing paths, where a libm call per value counts.
#include <cmath>

namespace host {

/// The nearest whole number to `x`, halves up: the same as std::lround for x from 0 to 2^31
/// (x minus its whole part is exact there), without the library call. Not for negative x.
constexpr int RoundNonNegative(float x) {
    const int whole = static_cast<int>(x);
    return whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0);
}

/// std::floor without the library call where the result fits an int (screen pixels); other
/// values (huge, infinite, NaN) go to std::floor.
inline float Floor(float x) {
    if (!(x > -2.0e9f && x < 2.0e9f)) return std::floor(x);
    const auto whole = static_cast<float>(static_cast<int>(x));
    return whole > x ? whole - 1 : whole;
}

}  // namespace host
