#include "platform/physics/BulletGrid.hpp"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
// About this many bullets a cell, on average over the box around them.
constexpr float kBulletsPerCell = 4;
// A bullet whose box is wider or taller than this many cells goes on the list every target checks.
constexpr float kLargeCells = 2;
// At most this many cells along an axis; beyond it the cells grow instead.
constexpr float kMaxCellsPerAxis = 256;
constexpr float kMinCell = 1e-3f;
}  // namespace

void BulletGrid::Reserve(std::size_t targets, std::size_t bullets) {
    targets_.reserve(targets);
    stage_.reserve(bullets);
    cellOf_.reserve(bullets);
    bullets_.reserve(bullets);
    large_.reserve(bullets);
    // Build makes at most (w/cell + 1)(h/cell + 1) cells: w·h/cell² is at most bullets /
    // kBulletsPerCell, and w/cell and h/cell at most kMaxCellsPerAxis each.
    const auto axis = static_cast<std::size_t>(kMaxCellsPerAxis);
    cellStart_.reserve(static_cast<std::size_t>(static_cast<float>(bullets) / kBulletsPerCell) + 2 * axis + 2);
}

void BulletGrid::ClearBullets(std::size_t most) {
    if (stage_.size() < most) stage_.resize(most);
    staged_ = 0;
    x0_ = y0_ = x1_ = y1_ = 0;
}

void BulletGrid::Build(std::uint32_t layers) {
    nx_ = ny_ = 0;
    reach_ = 0;
    bullets_.clear();
    large_.clear();
    if (staged_ == 0) return;
    const float x0 = x0_, y0 = y0_, x1 = x1_, y1 = y1_;
    const float count = static_cast<float>(staged_);
    float cell = std::sqrt((x1 - x0) * (y1 - y0) * kBulletsPerCell / count);
    cell = std::max({cell, kMinCell, (x1 - x0) / kMaxCellsPerAxis, (y1 - y0) / kMaxCellsPerAxis});
    inverseCell_ = 1 / cell;
    nx_ = static_cast<int>((x1 - x0) * inverseCell_) + 1;
    ny_ = static_cast<int>((y1 - y0) * inverseCell_) + 1;

    // Counting sort of the bullets into the cells of their centres.
    const std::size_t cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    cellStart_.assign(cells + 1, 0u);
    cellOf_.resize(staged_);
    float halfMax = 0, span = std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1), 1.0f});
    for (std::size_t k = 0; k < staged_; ++k) {
        const Bullet& b = stage_[k];
        if (!((layers >> b.Layer()) & 1u)) {
            cellOf_[k] = static_cast<std::uint32_t>(cells);  // none
            continue;
        }
        if (b.radius > kLargeCells * cell) {
            large_.push_back(b);
            cellOf_[k] = static_cast<std::uint32_t>(cells);  // none
            continue;
        }
        halfMax = std::max(halfMax, b.radius);
        const b2Vec2 c = b.center;
        const std::size_t at = static_cast<std::size_t>(Cell(c.y, y0_, ny_)) * static_cast<std::size_t>(nx_) +
                               static_cast<std::size_t>(Cell(c.x, x0_, nx_));
        cellOf_[k] = static_cast<std::uint32_t>(at);
        ++cellStart_[at + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    bullets_.resize(cellStart_[cells]);
    std::vector<std::uint32_t>& fill = cellOf_;
    for (std::size_t k = 0; k < staged_; ++k) {
        const std::uint32_t at = fill[k];
        if (at == cells) continue;
        // cellStart_ runs one cell behind while filling; it is put back below.
        bullets_[cellStart_[at]++] = stage_[k];
    }
    for (std::size_t c = cells; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
    // A bullet's box is rounded around its centre: reach a little further than the largest
    // radius, so that rounding never hides a bullet in the next cell.
    reach_ = halfMax * 1.001f + span * 1e-5f;
}

}  // namespace host
