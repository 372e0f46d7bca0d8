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

void BulletGrid::Build(const std::vector<BulletProbe>& probes) {
    nx_ = ny_ = 0;
    reach_ = 0;
    bullets_.clear();
    large_.clear();
    scratch_.clear();
    for (std::uint32_t i = 0; i < probes.size(); ++i) {
        const BulletProbe& p = probes[i];
        if (p.kind != BulletProbe::kCircle && p.kind != BulletProbe::kBox) continue;
        scratch_.push_back({p.box, p.center, p.radius, i, p.layer, p.kind == BulletProbe::kCircle});
    }
    if (scratch_.empty()) return;

    float x0 = scratch_[0].box.GetCenter().x, x1 = x0;
    float y0 = scratch_[0].box.GetCenter().y, y1 = y0;
    for (const Bullet& b : scratch_) {
        const b2Vec2 c = b.box.GetCenter();
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    const float count = static_cast<float>(scratch_.size());
    float cell = std::sqrt((x1 - x0) * (y1 - y0) * kBulletsPerCell / count);
    cell = std::max({cell, kMinCell, (x1 - x0) / kMaxCellsPerAxis, (y1 - y0) / kMaxCellsPerAxis});
    x0_ = x0;
    y0_ = y0;
    x1_ = x1;
    y1_ = y1;
    inverseCell_ = 1 / cell;
    nx_ = static_cast<int>((x1 - x0) * inverseCell_) + 1;
    ny_ = static_cast<int>((y1 - y0) * inverseCell_) + 1;

    // Counting sort of the bullets into the cells of their centres.
    const std::size_t cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    cellStart_.assign(cells + 1, 0u);
    cellOf_.resize(scratch_.size());
    float halfMax = 0, span = std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1), 1.0f});
    for (std::size_t k = 0; k < scratch_.size(); ++k) {
        const Bullet& b = scratch_[k];
        const b2Vec2 half = b.box.GetExtents();
        if (std::max(half.x, half.y) > kLargeCells * cell) {
            large_.push_back(b);
            cellOf_[k] = static_cast<std::uint32_t>(cells);  // none
            continue;
        }
        halfMax = std::max({halfMax, half.x, half.y});
        const b2Vec2 c = b.box.GetCenter();
        const std::size_t at = static_cast<std::size_t>(Cell(c.y, y0_, ny_)) * static_cast<std::size_t>(nx_) +
                               static_cast<std::size_t>(Cell(c.x, x0_, nx_));
        cellOf_[k] = static_cast<std::uint32_t>(at);
        ++cellStart_[at + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    bullets_.resize(cellStart_[cells]);
    std::vector<std::uint32_t>& fill = cellOf_;
    for (std::size_t k = 0; k < scratch_.size(); ++k) {
        const std::uint32_t at = fill[k];
        if (at == cells) continue;
        // cellStart_ runs one cell behind while filling; it is put back below.
        bullets_[cellStart_[at]++] = scratch_[k];
    }
    for (std::size_t c = cells; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
    // A bullet's centre and the half of its box are rounded: reach a little further than the
    // largest half, so that rounding never hides a bullet in the next cell.
    reach_ = halfMax * 1.001f + span * 1e-5f;
}

}  // namespace host
