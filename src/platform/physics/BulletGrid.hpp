#pragma once
// The broad phase of the bullet path: a uniform grid over the ordinary (non-bullet) colliders,
// rebuilt every physics step from their boxes, which bullets query by their own boxes.
//
// Box2D finds pairs by querying its tree for every moved proxy, so thousands of bullets there
// cost mostly pairs of bullets that the filter then rejects. Here bullets are never inserted
// anywhere: the grid holds only the few hundred ordinary colliders, and each bullet looks at the
// cells its box covers. The cell size follows the median collider, so a cell holds a handful of
// colliders; colliders that would cover many cells (a level area, the camera's view) are kept on
// a short list that every query checks by box instead.
#include <box2d/box2d.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

class Collider;
class Entity;

class BulletGrid {
public:
    struct Target {
        enum Kind : std::uint8_t { kCircle, kBox, kOther };
        b2AABB box;
        int layer = 0;
        Kind kind = kOther;
        /// The shape's rounding (its radius): a circle's radius, a polygon's skin.
        float radius = 0;
        /// Circles: the centre in the world. Boxes: the centre in the body's frame (they are
        /// built unturned there), so that circles can be tested against them without GJK.
        b2Vec2 center;
        /// Boxes: half extents in the body's frame.
        b2Vec2 half;
        b2Transform xf;
        std::uint64_t id = 0;  // the collider's registration id
        Collider* collider = nullptr;
        const Entity* entity = nullptr;
        const b2Shape* shape = nullptr;
    };

    void Clear() { targets_.clear(); }
    void Add(const Target& t) { targets_.push_back(t); }
    /// Sorts the targets added since Clear() into cells.
    void Build();
    std::size_t size() const { return targets_.size(); }

    /// Calls visit(target) once for every target whose box overlaps `box`.
    template <class Visit>
    void Query(const b2AABB& box, Visit&& visit) {
        for (std::uint32_t i : large_)
            if (b2TestOverlap(box, targets_[i].box)) visit(targets_[i]);
        if (nx_ == 0 || box.upperBound.x < x0_ || box.upperBound.y < y0_ || box.lowerBound.x > x1_ ||
            box.lowerBound.y > y1_)
            return;
        const int ix0 = Cell(box.lowerBound.x, x0_, nx_), ix1 = Cell(box.upperBound.x, x0_, nx_);
        const int iy0 = Cell(box.lowerBound.y, y0_, ny_), iy1 = Cell(box.upperBound.y, y0_, ny_);
        if (ix0 == ix1 && iy0 == iy1) {  // the usual case for a bullet: no target can repeat
            const std::size_t cell = static_cast<std::size_t>(iy0) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(ix0);
            for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                const Target& t = targets_[cellItems_[k]];
                if (b2TestOverlap(box, t.box)) visit(t);
            }
            return;
        }
        if (++query_ == 0) {  // the stamp counter wrapped: old stamps could match again
            std::fill(stamp_.begin(), stamp_.end(), 0u);
            query_ = 1;
        }
        for (int iy = iy0; iy <= iy1; ++iy)
            for (int ix = ix0; ix <= ix1; ++ix) {
                const std::size_t cell = static_cast<std::size_t>(iy) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(ix);
                for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    const std::uint32_t i = cellItems_[k];
                    if (stamp_[i] == query_) continue;
                    stamp_[i] = query_;
                    if (b2TestOverlap(box, targets_[i].box)) visit(targets_[i]);
                }
            }
    }

private:
    int Cell(float v, float origin, int count) const {
        const float f = (v - origin) * inverseCell_;
        if (!(f > 0)) return 0;
        if (f >= static_cast<float>(count - 1)) return count - 1;
        return static_cast<int>(f);
    }

    std::vector<Target> targets_;
    std::vector<std::uint32_t> large_;
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellItems_;
    std::vector<std::uint32_t> stamp_;
    std::vector<float> scratch_;
    std::vector<std::uint32_t> scratchFill_;
    std::uint32_t query_ = 0;
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    float inverseCell_ = 1;
    int nx_ = 0, ny_ = 0;
};

}  // namespace host
