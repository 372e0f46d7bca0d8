#include "app/autopilot/Steering.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kDirections = 16;
constexpr float kRadii[] = {0.2f, 0.4f, 0.7f, 1.1f, 1.6f};
// Kept this far inside the view's edges (world units), so the hull stays on the screen. On the
// left the finger, a unit behind the ship, must stay on the glass.
constexpr host::Vec2 kEdge{0.7f, 0.35f};
constexpr float kLeftEdge = 1.05f;

host::Vec2 Inside(host::Vec2 p, const host::Bounds2D& view) {
    return {std::clamp(p.x, view.min.x + kLeftEdge, view.max.x - kEdge.x),
            std::clamp(p.y, view.min.y + kEdge.y, view.max.y - kEdge.y)};
}

/// The farthest right the ship may go: short of a wall of a hull (one at least half the view's
/// height, a boss such as the Gate or Marduk) that is still ahead of it. Through the gap beside
/// such a wall lies a pocket behind it where no gun bears and from which there is no way back.
float WallAhead(const Glance& seen, host::Vec2 ship) {
    constexpr float kRoom = 1.1f;  // half the hull and a little
    const float tall = 0.5f * (seen.view.max.y - seen.view.min.y);
    float limit = std::numeric_limits<float>::max();
    for (const Glance::Body& b : seen.bodies)
        if (b.box.size().y >= tall && b.box.min.x > ship.x) limit = std::min(limit, b.box.min.x - kRoom);
    return limit;
}

}  // namespace

host::Vec2 Steering::Goal(const Glance& seen, float age, host::Vec2 ship, bool& fetching) const {
    const host::Bounds2D& view = seen.view;
    fetching = false;
    // A coin or power-up near and not behind the left edge.
    float nearest = fetchRange;
    host::Vec2 goal;
    for (host::Vec2 p : seen.pickups) {
        const float d = (p - ship).Magnitude();
        if (d < nearest && p.x > view.min.x + kEdge.x) nearest = d, goal = p, fetching = true;
    }
    if (fetching) return Inside(goal, view);

    const float home = view.min.x + homeShare * (view.max.x - view.min.x);
    goal = {home, (view.min.y + view.max.y) * 0.5f};
    // The enemy the guns go for: in front of the ship, the least turn of the ship first.
    float best = std::numeric_limits<float>::max();
    for (const Glance::Target& t : seen.targets) {
        const host::Vec2 now = t.position + t.velocity * age;
        if (now.x < ship.x + 0.5f || now.x > view.max.x) continue;
        const float cost = std::abs(now.y - ship.y) + 0.3f * (now.x - ship.x);
        // Backing off from a near enemy, but never into the corner by the left edge.
        if (cost < best) best = cost, goal = {std::clamp(now.x - keepAway, home - backOff, home), now.y};
    }
    return Inside(goal, view);
}

ThreatModel::Path Steering::PathTo(host::Vec2 ship, host::Vec2 steeredTo, host::Vec2 to,
                                   const ThreatModel& threat) const {
    ThreatModel::Path path;
    const float fingerStep = fingerSpeed * physicsStep;
    const float follow = std::clamp(followRate * physicsStep, 0.0f, 1.0f);
    float t = 0;
    for (int i = 0; i < ThreatModel::kMoments; ++i) {
        for (const float until = threat.MomentTime(i) - 1e-4f; t < until; t += physicsStep) {
            const host::Vec2 left = to - steeredTo;
            const float length = left.Magnitude();
            steeredTo = length <= fingerStep ? to : steeredTo + left * (fingerStep / length);
            ship += (steeredTo - ship) * follow;
        }
        path[static_cast<std::size_t>(i)] = ship;
    }
    return path;
}

ThreatModel::Reach Steering::Reach(host::Vec2 ship, host::Vec2 steeredTo, const host::Bounds2D& ends,
                                   const ThreatModel& threat) const {
    // PathTo's finger walks from `steeredTo` towards the move's end, at most a step's length a
    // step, and the ship follows it: at each moment the ship lies between where it was and
    // where the finger has been, which is within the walk so far of `steeredTo`, on the way to
    // the end.
    ThreatModel::Reach reach;
    const float fingerStep = fingerSpeed * physicsStep;
    float t = 0, walked = 0;
    for (int i = 0; i < ThreatModel::kMoments; ++i) {
        for (const float until = threat.MomentTime(i) - 1e-4f; t < until; t += physicsStep) walked += fingerStep;
        const host::Vec2 low{std::max(ends.min.x, steeredTo.x - walked), std::max(ends.min.y, steeredTo.y - walked)};
        const host::Vec2 high{std::min(ends.max.x, steeredTo.x + walked), std::min(ends.max.y, steeredTo.y + walked)};
        reach[static_cast<std::size_t>(i)] = {{std::min(low.x, ship.x), std::min(low.y, ship.y)},
                                              {std::max(high.x, ship.x), std::max(high.y, ship.y)}};
    }
    return reach;
}

host::Vec2 Steering::Choose(const Glance& seen, float age, host::Vec2 ship, host::Vec2 steeredTo, ThreatModel& threat) {
    bool fetching = false;
    goal_ = Goal(seen, age, ship, fetching);
    const float wall = WallAhead(seen, ship);
    goal_.x = std::min(goal_.x, wall);
    constexpr float kLongest = kRadii[std::size(kRadii) - 1];
    threat.Prepare(seen, age, ship, kLongest + threat.crowdRadius);

    candidates_.clear();
    candidates_.push_back(ship);
    const host::Vec2 toGoal = goal_ - ship;
    const float goalDistance = toGoal.Magnitude();
    candidates_.push_back(goalDistance <= kLongest ? goal_ : ship + toGoal * (kLongest / goalDistance));
    for (float r : kRadii)
        for (int i = 0; i < kDirections; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kDirections;
            candidates_.push_back(ship + host::Vec2{std::cos(a), std::sin(a)} * r);
        }

    const float along = fetching ? aimWeight : alongWeight;
    // The cost of each move without its danger and crowding (which only add): the moves are
    // judged cheapest first, and once that part alone costs more than the best move found, no
    // later one can win.
    scored_.clear();
    for (host::Vec2 c : candidates_) {
        c = Inside(c, seen.view);
        c.x = std::min(c.x, std::max(wall, ship.x));  // never towards the pocket behind a wall
        // Close to the left edge there is no room left to back off: that costs too.
        const float cornered = std::max(0.0f, seen.view.min.x + edgeRoom - c.x) +
                               std::max(0.0f, seen.view.min.y + edgeRoom * 0.5f - c.y) +
                               std::max(0.0f, c.y - (seen.view.max.y - edgeRoom * 0.5f));
        scored_.push_back({c, aimWeight * std::abs(c.y - goal_.y) + along * std::abs(c.x - goal_.x) +
                                  moveWeight * (c - ship).Magnitude() + cornerWeight * cornered});
    }
    host::Bounds2D ends{steeredTo, steeredTo};
    for (const Scored& m : scored_) {
        ends.min = {std::min(ends.min.x, m.to.x), std::min(ends.min.y, m.to.y)};
        ends.max = {std::max(ends.max.x, m.to.x), std::max(ends.max.y, m.to.y)};
    }
    threat.Focus(Reach(ship, steeredTo, ends, threat));
    // Cheapest first, ties in the order made: an insertion sort, since there are a few dozen
    // moves and std::stable_sort would allocate its buffer every frame.
    for (std::size_t i = 1; i < scored_.size(); ++i) {
        const Scored m = scored_[i];
        std::size_t j = i;
        for (; j > 0 && m.cost < scored_[j - 1].cost; --j) scored_[j] = scored_[j - 1];
        scored_[j] = m;
    }
    float bestCost = std::numeric_limits<float>::max();
    host::Vec2 chosen = ship;
    for (const Scored& m : scored_) {
        if (m.cost >= bestCost) break;
        const ThreatModel::Path path = PathTo(ship, steeredTo, m.to, threat);
        // Danger beyond what would make this move dearer than the best one needs no more judging.
        const float limit = (bestCost - m.cost) / dangerWeight;
        const float danger = threat.Danger(path, limit);
        if (danger >= limit) continue;
        const float cost = m.cost + dangerWeight * danger + crowdWeight * threat.Crowding(path[ThreatModel::kMoments - 1]);
        if (cost < bestCost) bestCost = cost, chosen = m.to, danger_ = danger;
    }
    return chosen;
}
