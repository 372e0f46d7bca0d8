#include "platform/random/SimplexNoise.hpp"

#include "platform/random/Random.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace host {
namespace {

// The twelve gradient directions: midpoints of the edges of a cube.
constexpr int kGradients[12][3] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0},
                                   {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1},
                                   {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};

// Skewing turns the grid of tetrahedra into a cubic grid and back.
constexpr double kSkew = 1.0 / 3.0;
constexpr double kUnskew = 1.0 / 6.0;

// Contribution of one simplex corner: a radially fading kernel times the gradient's slope.
double Corner(double x, double y, double z, int gradient) {
    double t = 0.6 - x * x - y * y - z * z;
    if (t <= 0) return 0;
    t *= t;
    const int* g = kGradients[gradient];
    return t * t * (g[0] * x + g[1] * y + g[2] * z);
}

// A cell coordinate onto the 256-periodic gradient table, for negative and huge cells alike
// (no integer conversion of a value that might not fit).
int Wrap(double cell) { return static_cast<int>(cell - 256.0 * std::floor(cell / 256.0)) & 255; }

}  // namespace

SimplexNoise::SimplexNoise(std::uint32_t seed) {
    std::array<std::uint8_t, 256> shuffle;
    std::iota(shuffle.begin(), shuffle.end(), std::uint8_t(0));
    Random random(seed);
    for (std::uint32_t i = 255; i > 0; --i) std::swap(shuffle[i], shuffle[random.Below(i + 1)]);
    for (std::size_t i = 0; i < perm_.size(); ++i) perm_[i] = shuffle[i & 255];
}

float SimplexNoise::Noise(float xin, float yin, float zin) const {
    if (!std::isfinite(xin) || !std::isfinite(yin) || !std::isfinite(zin)) return 0;
    const double s = (double(xin) + yin + zin) * kSkew;
    const double fi = std::floor(xin + s), fj = std::floor(yin + s), fk = std::floor(zin + s);
    const double t = (fi + fj + fk) * kUnskew;
    // Offsets of the point from the first corner of its simplex.
    const double x0 = xin - (fi - t), y0 = yin - (fj - t), z0 = zin - (fk - t);

    // Which of the six tetrahedra of the skewed cube holds the point: walk the axes from the
    // largest offset to the smallest.
    int i1, j1, k1, i2, j2, k2;
    if (x0 >= y0) {
        if (y0 >= z0) { i1 = 1; j1 = 0; k1 = 0; i2 = 1; j2 = 1; k2 = 0; }
        else if (x0 >= z0) { i1 = 1; j1 = 0; k1 = 0; i2 = 1; j2 = 0; k2 = 1; }
        else { i1 = 0; j1 = 0; k1 = 1; i2 = 1; j2 = 0; k2 = 1; }
    } else {
        if (y0 < z0) { i1 = 0; j1 = 0; k1 = 1; i2 = 0; j2 = 1; k2 = 1; }
        else if (x0 < z0) { i1 = 0; j1 = 1; k1 = 0; i2 = 0; j2 = 1; k2 = 1; }
        else { i1 = 0; j1 = 1; k1 = 0; i2 = 1; j2 = 1; k2 = 0; }
    }

    const double x1 = x0 - i1 + kUnskew, y1 = y0 - j1 + kUnskew, z1 = z0 - k1 + kUnskew;
    const double x2 = x0 - i2 + 2 * kUnskew, y2 = y0 - j2 + 2 * kUnskew, z2 = z0 - k2 + 2 * kUnskew;
    const double x3 = x0 - 1 + 3 * kUnskew, y3 = y0 - 1 + 3 * kUnskew, z3 = z0 - 1 + 3 * kUnskew;

    const int ii = Wrap(fi), jj = Wrap(fj), kk = Wrap(fk);
    auto gradient = [&](int di, int dj, int dk) {
        return perm_[ii + di + perm_[jj + dj + perm_[kk + dk]]] % 12;
    };

    const double n = Corner(x0, y0, z0, gradient(0, 0, 0)) + Corner(x1, y1, z1, gradient(i1, j1, k1)) +
                     Corner(x2, y2, z2, gradient(i2, j2, k2)) + Corner(x3, y3, z3, gradient(1, 1, 1));
    // 32 scales the sum to about [-1, 1]; the clamp makes the bound exact.
    return static_cast<float>(std::clamp(32.0 * n, -1.0, 1.0));
}

}  // namespace host
