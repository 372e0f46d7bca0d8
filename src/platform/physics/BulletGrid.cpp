/*
 * Builds the grid that Query reads. The median collider sets the cell size, oversized colliders go
 * to large_, and the rest are packed into two flat arrays: cell c owns the entries of cellItems_
 * from cellStart_[c] up to cellStart_[c + 1]. Entries are indices into targets_, so Build must run
 * again after targets change and before the next Query.
 */
#include "platform/physics/BulletGrid.hpp"

#include <algorithm>
#include <cmath>

namespace host {
namespace {
// A collider that would cover more cells than this goes on the list checked by every query.
constexpr float kLargeCells = 64;
// At most this many cells along an axis; beyond it the cells grow instead.
constexpr float kMaxCellsPerAxis = 128;
constexpr float kMinCell = 1e-3f;
}  // namespace

void BulletGrid::Build() {
    // With nx_ at 0 Query looks at large_ alone, which keeps both early returns below valid.
    nx_ = ny_ = 0;
    large_.clear();
    cellStart_.clear();
    cellItems_.clear();
    stamp_.assign(targets_.size(), 0u);
    query_ = 0;
    if (targets_.empty()) return;

    scratch_.clear();
    for (const Target& t : targets_)
        scratch_.push_back(std::max(t.box.upperBound.x - t.box.lowerBound.x, t.box.upperBound.y - t.box.lowerBound.y));
    auto mid = scratch_.begin() + static_cast<std::ptrdiff_t>(scratch_.size() / 2);
    // Only the middle element has to be in place: longer sides of 1, 50 and 2 give a cell of 2,
    // unmoved by the outlier.
    std::nth_element(scratch_.begin(), mid, scratch_.end());
    float cell = std::max(*mid, kMinCell);

    bool any = false;
    b2AABB all;  // set by the first target; b2Vec2 leaves itself unset
    all.lowerBound.SetZero();
    all.upperBound.SetZero();
    for (std::uint32_t i = 0; i < targets_.size(); ++i) {
        const b2AABB& b = targets_[i].box;
        const float cx = (b.upperBound.x - b.lowerBound.x) / cell + 1, cy = (b.upperBound.y - b.lowerBound.y) / cell + 1;
        // With a cell of 1, a 7 by 7 box counts 8 * 8 = 64 and stays; 8 by 7 counts 72 and is
        // large.
        if (cx * cy > kLargeCells) {
            large_.push_back(i);
            continue;
        }
        if (any) {
            all.Combine(b);
        } else {
            all = b;
            any = true;
        }
    }
    if (!any) return;

    x0_ = all.lowerBound.x;
    y0_ = all.lowerBound.y;
    x1_ = all.upperBound.x;
    y1_ = all.upperBound.y;
    // A span of 512 raises a cell of 1 to 4.
    cell = std::max({cell, (x1_ - x0_) / kMaxCellsPerAxis, (y1_ - y0_) / kMaxCellsPerAxis});
    inverseCell_ = 1 / cell;
    nx_ = static_cast<int>((x1_ - x0_) * inverseCell_) + 1;
    ny_ = static_cast<int>((y1_ - y0_) * inverseCell_) + 1;

    // Counting sort of the targets into their cells.
    const std::size_t cells = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    cellStart_.assign(cells + 1, 0u);
    auto forCells = [&](const b2AABB& b, auto&& f) {
        const int ix0 = Cell(b.lowerBound.x, x0_, nx_), ix1 = Cell(b.upperBound.x, x0_, nx_);
        const int iy0 = Cell(b.lowerBound.y, y0_, ny_), iy1 = Cell(b.upperBound.y, y0_, ny_);
        for (int iy = iy0; iy <= iy1; ++iy)
            for (int ix = ix0; ix <= ix1; ++ix) f(static_cast<std::size_t>(iy) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(ix));
    };
    std::size_t li = 0;
    for (std::uint32_t i = 0; i < targets_.size(); ++i) {
        // large_ was filled in ascending order, so one cursor is enough to skip its members.
        if (li < large_.size() && large_[li] == i) {
            ++li;
            continue;
        }
        // Counted one slot late, so that the running sum yields starts: counts 2, 0, 3 become 0,
        // 2, 2, 5.
        forCells(targets_[i].box, [&](std::size_t c) { ++cellStart_[c + 1]; });
    }
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    cellItems_.resize(cellStart_[cells]);
    std::vector<std::uint32_t>& fill = scratchFill_;
    // A copy of the starts advances as cells fill, leaving cellStart_ intact for Query.
    fill.assign(cellStart_.begin(), cellStart_.end() - 1);
    li = 0;
    for (std::uint32_t i = 0; i < targets_.size(); ++i) {
        if (li < large_.size() && large_[li] == i) {
            ++li;
            continue;
        }
        forCells(targets_[i].box, [&](std::size_t c) { cellItems_[fill[c]++] = i; });
    }
}

}  // namespace host
