#include "app/autopilot/ThreatModel.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Penalty of a clearance d against the margin: 0 beyond it, rising to 1 at a touch, then far
// more for an overlap (a hit).
float Closeness(float d, float margin) {
    if (d >= margin) return 0;
    if (d <= 0) return 20;
    const float k = 1 - d / margin;
    return k * k;
}

float BoxGap(host::Vec2 c, host::Vec2 half, const host::Bounds2D& b) {
    const float dx = std::max(b.min.x - (c.x + half.x), (c.x - half.x) - b.max.x);
    const float dy = std::max(b.min.y - (c.y + half.y), (c.y - half.y) - b.max.y);
    if (dx <= 0 && dy <= 0) return 0;
    return std::sqrt(std::max(dx, 0.0f) * std::max(dx, 0.0f) + std::max(dy, 0.0f) * std::max(dy, 0.0f));
}

/// Whether the box `b` is at least `margin` from the box of `half` around `c` along one axis: its
/// BoxGap is then at least `margin` (the same differences, and the distance is never shorter
/// than one of them), so its Closeness is 0. Most boxes kept are that far: this spares their
/// distance.
bool Beyond(host::Vec2 c, host::Vec2 half, const host::Bounds2D& b, float margin) {
    return b.min.x - (c.x + half.x) >= margin || (c.x - half.x) - b.max.x >= margin ||
           b.min.y - (c.y + half.y) >= margin || (c.y - half.y) - b.max.y >= margin;
}

/// Whether Beyond holds for every centre in `box`: float sums and differences are monotonic, so
/// a centre inside the box cannot make a difference smaller than one of its edges makes it.
bool BeyondAll(const host::Bounds2D& box, host::Vec2 half, const host::Bounds2D& b, float margin) {
    return b.min.x - (box.max.x + half.x) >= margin || (box.min.x - half.x) - b.max.x >= margin ||
           b.min.y - (box.max.y + half.y) >= margin || (box.min.y - half.y) - b.max.y >= margin;
}

/// Whether a segment whose ends lie `ay` and `by` across from the origin stays farther than `far`
/// from it: both ends beyond that on one side. Its SegmentDistance is then more than `far`; the
/// room left covers that distance's rounding, which grows with the numbers. Most bullets near
/// the ship along x are well above or below it: this spares their distance.
bool FarAcross(float ay, float by, float far) {
    const float room = far + 1e-3f * (1 + std::abs(ay) + std::abs(by));
    return (ay > room && by > room) || (ay < -room && by < -room);
}

/// Distance from the origin to the segment a..b.
float SegmentDistance(host::Vec2 a, host::Vec2 b) {
    const host::Vec2 d = b - a;
    const float len2 = d.SqrMagnitude();
    const float t = len2 > 0 ? std::clamp(-(a.x * d.x + a.y * d.y) / len2, 0.0f, 1.0f) : 0;
    return (a + d * t).Magnitude();
}

bool Near(host::Vec2 from, host::Vec2 to, host::Vec2 centre, float reach) {
    // Distance from `centre` to the segment from..to.
    const host::Vec2 d = to - from;
    const float len2 = d.SqrMagnitude();
    float t = len2 > 0 ? ((centre.x - from.x) * d.x + (centre.y - from.y) * d.y) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return (from + d * t - centre).SqrMagnitude() <= reach * reach;
}

}  // namespace

ThreatModel::ThreatModel() {
    for (Round& r : shots_) {
        r.x.reserve(kUsualShots), r.y.reserve(kUsualShots), r.r.reserve(kUsualShots);
        r.byX.reserve(kUsualShots), r.sortedX.reserve(kUsualShots);
    }
    for (auto& b : bodies_) b.reserve(kUsualBodies);
    beams_.reserve(kUsualBodies), lanes_.reserve(kUsualBodies);
    hits_.reserve(kUsualShots);
}

void ThreatModel::Prepare(const Glance& glance, float age, host::Vec2 ship, float reach) {
    for (Round& r : shots_) r.x.clear(), r.y.clear(), r.r.clear();
    for (auto& b : bodies_) b.clear();
    beams_.clear();
    lanes_.clear();
    const float first = age + MomentTime(0), last = age + MomentTime(kMoments - 1);
    for (const Glance::Shot& s : glance.shots) {
        if (!Near(s.position + s.velocity * first, s.position + s.velocity * last, ship, reach + s.radius)) continue;
        for (int i = 0; i < kMoments; ++i) {
            const host::Vec2 p = s.position + s.velocity * (age + MomentTime(i));
            shots_[i].x.push_back(p.x), shots_[i].y.push_back(p.y), shots_[i].r.push_back(s.radius);
        }
    }
    for (Round& r : shots_) {
        // A bullet off the numbers never counts (its clearance compares false), so it is left out.
        r.byX.clear();
        for (std::uint32_t j = 0; j < r.x.size(); ++j)
            if (std::isfinite(r.x[j])) r.byX.push_back(j);
        std::sort(r.byX.begin(), r.byX.end(), [&r](std::uint32_t a, std::uint32_t b) { return r.x[a] < r.x[b]; });
        r.sortedX.clear();
        for (std::uint32_t j : r.byX) r.sortedX.push_back(r.x[j]);
        r.widest = r.r.empty() ? 0 : *std::max_element(r.r.begin(), r.r.end());
    }
    for (int i = 1; i < kMoments; ++i) {
        Round& r = shots_[i];
        r.stepX = 0;
        for (std::uint32_t j : r.byX) r.stepX = std::max(r.stepX, std::abs(r.x[j] - shots_[i - 1].x[j]));
        if (!std::isfinite(r.stepX)) r.stepX = 0;  // such a bullet is judged where it is
    }
    for (const Glance::Body& b : glance.bodies) {
        const host::Vec2 half = b.box.size() * 0.5f;
        if (!Near(b.box.center() + b.velocity * first, b.box.center() + b.velocity * last, ship,
                  reach + std::max(half.x, half.y) + 1))
            continue;
        for (int i = 0; i < kMoments; ++i) {
            const host::Vec2 shift = b.velocity * (age + MomentTime(i));
            bodies_[i].push_back({b.box.min + shift, b.box.max + shift});
        }
    }
    for (const Glance::Body& b : glance.beams) beams_.push_back(b.box);
    lanes_ = glance.laserLanes;
}

void ThreatModel::Focus(const Reach& reach) {
    for (int i = 0; i < kMoments; ++i) {
        // Widened for the rounding of the path's steps.
        const host::Bounds2D& r = reach[static_cast<std::size_t>(i)];
        const float pad = 1e-3f * (1 + std::max({std::abs(r.min.x), std::abs(r.min.y), std::abs(r.max.x), std::abs(r.max.y)}));
        const host::Bounds2D box{r.min - host::Vec2{pad, pad}, r.max + host::Vec2{pad, pad}};
        std::erase_if(bodies_[i], [&](const host::Bounds2D& b) { return BeyondAll(box, shipHalfSize, b, margin * 2); });
    }
}

float ThreatModel::Danger(const Path& path, float enough) const {
    float total = 0;
    for (int i = 0; i < kMoments && MomentTime(i) <= horizon + 1e-4f; ++i) {
        const float weight = 1.0f / (1.0f + MomentTime(i) / discount);
        const host::Vec2 c = path[i];
        const host::Vec2 core = c + coreOffset;
        const Round& round = shots_[i];
        float moment = 0;
        // A bullet is judged along its way since the moment before, relative to the core, so a
        // fast one cannot pass through the small core between two moments.
        const Round* before = i > 0 ? &shots_[i - 1] : nullptr;
        const host::Vec2 coreBefore = before ? path[i - 1] + coreOffset : core;
        // Only bullets within reach along x can count: they are found in the run sorted by x,
        // then added up in their own order, so the sum is the one over every bullet.
        const float reachX = coreRadius + margin + round.widest + round.stepX + std::abs(core.x - coreBefore.x);
        const float slack = 1e-3f * (1 + std::abs(core.x) + reachX);
        auto k = std::lower_bound(round.sortedX.begin(), round.sortedX.end(), core.x - reachX - slack);
        hits_.clear();
        for (const float hi = core.x + reachX + slack; k != round.sortedX.end() && *k <= hi; ++k) {
            const std::uint32_t j = round.byX[static_cast<std::size_t>(k - round.sortedX.begin())];
            const host::Vec2 now{round.x[j] - core.x, round.y[j] - core.y};
            host::Vec2 then = now;
            if (before && std::isfinite(before->x[j]) && std::isfinite(before->y[j]))
                then = {before->x[j] - coreBefore.x, before->y[j] - coreBefore.y};
            const float reach = margin + round.r[j];
            if (FarAcross(then.y, now.y, coreRadius + reach)) continue;
            const float gap = std::max(SegmentDistance(then, now) - coreRadius, 0.0f);
            const float d2 = gap * gap;
            if (d2 < reach * reach) hits_.push_back({j, d2});
        }
        std::sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) { return a.shot < b.shot; });
        for (const Hit& h : hits_) moment += Closeness(std::sqrt(h.d2) - round.r[h.shot], margin);
        for (const host::Bounds2D& b : bodies_[i])
            if (!Beyond(c, shipHalfSize, b, margin * 2)) moment += Closeness(BoxGap(c, shipHalfSize, b), margin * 2);
        for (const host::Bounds2D& b : beams_) moment += Closeness(BoxGap(core, {coreRadius, coreRadius}, b), margin);
        for (const host::Bounds2D& b : lanes_)
            if (BoxGap(c, shipHalfSize, b) <= 0) moment += laneWeight;
        // The worst moment counts: a bullet that flies beside the ship for a while is one
        // danger, not one per moment.
        total = std::max(total, weight * moment);
        if (total >= enough) break;
    }
    return total;
}

float ThreatModel::Crowding(host::Vec2 p) const {
    const Round& last = shots_[kMoments - 1];
    const float r2 = crowdRadius * crowdRadius;
    float total = 0;
    for (std::size_t j = 0, n = last.x.size(); j < n; ++j) {
        const float dx = last.x[j] - p.x, dy = (last.y[j] - p.y) * 2;  // a bullet level with the ship is the worse
        const float d2 = dx * dx + dy * dy;
        if (d2 < r2) {
            const float k = 1 - std::sqrt(d2) / crowdRadius;
            total += k * k;
        }
    }
    return total;
}
