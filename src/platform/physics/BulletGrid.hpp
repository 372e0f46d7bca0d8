#pragma once
// The broad phase of the bullet path: a uniform grid of the step's bullets, rebuilt every physics
// step, over which each ordinary collider that some bullet can meet (a target) looks at the
// cells its box covers.
//
// Box2D finds pairs by querying its tree for every moved proxy, so thousands of bullets there
// cost mostly pairs of bullets that the filter then rejects. Here bullets are never inserted into
// a tree: they are sorted into cells by their centres (a counting sort), and each of the few
// hundred targets runs over the bullets of its cells, which lie next to each other in memory, a
// row of cells at a time. The cells are sized for a few bullets each; a target's cells reach out
// by the largest bullet so that every bullet its box meets is found. Bullets much larger than a
// cell (a long laser) are kept on a short list that every target checks by box instead.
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
        /// The bullet layers that meet this target's layer (bit n: layer n).
        std::uint32_t bulletLayers = 0;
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
        Entity* entity = nullptr;
        const b2Shape* shape = nullptr;
    };
    /// A bullet as the grid keeps it, small so that a target's run over its cells reads little:
    /// a circle's centre and radius, or for another shape a circle around its box.
    struct Bullet {
        b2Vec2 center;
        float radius = 0;
        /// The bullet's index in the physics world (low bits), its layer and whether it is a
        /// circle; see Index(), Layer(), Circle().
        std::uint32_t packed = 0;

        static constexpr unsigned kIndexBits = 26;
        static Bullet Make(b2Vec2 center, float radius, std::uint32_t index, unsigned layer, bool circle) {
            return {center, radius, index | (layer << kIndexBits) | (circle ? 1u << 31 : 0u)};
        }
        std::uint32_t Index() const { return packed & ((1u << kIndexBits) - 1); }
        unsigned Layer() const { return (packed >> kIndexBits) & 31u; }
        bool Circle() const { return (packed >> 31) != 0; }
        /// The circle's box, as Box2D computes a circle's.
        b2AABB Box() const {
            b2AABB box;
            box.lowerBound.Set(center.x - radius, center.y - radius);
            box.upperBound.Set(center.x + radius, center.y + radius);
            return box;
        }
    };
    /// The most bullets the grid takes in one step.
    static constexpr std::uint32_t kMaxBullets = 1u << Bullet::kIndexBits;

    void Clear() { targets_.clear(); }
    void Add(const Target& t) { targets_.push_back(t); }
    std::size_t size() const { return targets_.size(); }

    /// Makes room for steps of up to `targets` targets and `bullets` bullets, so that they
    /// allocate nothing.
    void Reserve(std::size_t targets, std::size_t bullets);
    /// Starts the step's bullets afresh, for at most `most` of them.
    void ClearBullets(std::size_t most);
    void AddBullet(const Bullet& b) {
        const b2Vec2 c = b.center;
        if (staged_ == 0) {
            x0_ = x1_ = c.x;
            y0_ = y1_ = c.y;
        } else {
            x0_ = std::min(x0_, c.x);
            x1_ = std::max(x1_, c.x);
            y0_ = std::min(y0_, c.y);
            y1_ = std::max(y1_, c.y);
        }
        stage_[staged_++] = b;
    }
    /// Sorts the bullets added since ClearBullets() that are on `layers` into cells.
    void Build(std::uint32_t layers);

    /// Calls visit(target, bullet) once for every target and bullet whose boxes overlap (for a
    /// bullet that is not a circle: whose box the circle around it overlaps) and whose layers
    /// meet, target by target in the order they were added.
    template <class Visit>
    void ForEachOverlap(Visit&& visit) const {
        for (const Target& t : targets_) {
            for (const Bullet& b : large_)
                if (((t.bulletLayers >> b.Layer()) & 1u) && b2TestOverlap(b.Box(), t.box)) visit(t, b);
            if (nx_ == 0) continue;
            const float lx = t.box.lowerBound.x - reach_, ly = t.box.lowerBound.y - reach_;
            const float ux = t.box.upperBound.x + reach_, uy = t.box.upperBound.y + reach_;
            if (ux < x0_ || uy < y0_ || lx > x1_ || ly > y1_) continue;
            const int ix0 = Cell(lx, x0_, nx_), ix1 = Cell(ux, x0_, nx_);
            const int iy0 = Cell(ly, y0_, ny_), iy1 = Cell(uy, y0_, ny_);
            for (int iy = iy0; iy <= iy1; ++iy) {
                // The cells of one row lie next to each other: one run of bullets.
                const std::size_t row = static_cast<std::size_t>(iy) * static_cast<std::size_t>(nx_);
                const std::uint32_t end = cellStart_[row + static_cast<std::size_t>(ix1) + 1];
                for (std::uint32_t k = cellStart_[row + static_cast<std::size_t>(ix0)]; k < end; ++k) {
                    const Bullet& b = bullets_[k];
                    if (((t.bulletLayers >> b.Layer()) & 1u) && b2TestOverlap(b.Box(), t.box)) visit(t, b);
                }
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
    std::vector<Bullet> bullets_;  // sorted by cell
    std::vector<Bullet> large_;
    std::vector<Bullet> stage_;  // the first staged_ are this step's
    std::size_t staged_ = 0;
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellOf_;
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    float inverseCell_ = 1;
    float reach_ = 0;  // how far beyond its cell a binned bullet's box may reach
    int nx_ = 0, ny_ = 0;
};

}  // namespace host
