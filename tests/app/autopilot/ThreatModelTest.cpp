/*
 * Checks how dangerous the threat model finds a path, and where the steering sends the ship
 * because of it. A Glance is a hand-made screen; Prepare loads it into the model for a given
 * moment, after which Danger rates a path of positions, one for each of the model's moments. Focus
 * narrows a prepared model to the boxes that Reach gives, and must leave the ratings of paths
 * inside them unchanged. Steering's Choose takes the glance and a model and returns the ship's
 * next position.
 */
#include "app/autopilot/Steering.hpp"
#include "app/autopilot/ThreatModel.hpp"

#include <gtest/gtest.h>

#include <random>

namespace {

Glance Screen() {
    Glance g;
    g.time = 0;
    g.view = {{-8.9f, -5}, {8.9f, 5}};
    return g;
}

// The path of a ship that does not move: the same point at every moment.
ThreatModel::Path Still(host::Vec2 p) {
    ThreatModel::Path path;
    path.fill(p);
    return path;
}

TEST(ThreatModel, ABulletOnCourseForTheShipIsDangerousAndOneThatPassesAboveIsNot) {
    Glance g = Screen();
    g.shots.push_back({{3, 0}, {-8, 0}, 0.1f});   // reaches the ship at x = 0 in 0.3 s
    g.shots.push_back({{3, 2}, {-8, 0}, 0.1f});   // two units above
    ThreatModel threat;
    threat.Prepare(g, 0, {0, 0}, 3);
    const float stay = threat.Danger(Still({0, 0}));
    EXPECT_GT(stay, 1) << "an overlap";
    // At y = 1 the ship is one unit from the lane at y = 0 and one from the lane at y = 2, and the
    // danger has to be exactly 0, not merely small.
    EXPECT_EQ(threat.Danger(Still({0, 1})), 0) << "between the two";
    // Seen 0.2 s ago, the same bullet is 1.6 units nearer now.
    threat.Prepare(g, 0.2f, {0, 0}, 3);
    EXPECT_GT(threat.Danger(Still({0, 0})), stay) << "nearer now, so sooner";
}

TEST(ThreatModel, ABulletCannotPassThroughTheShipBetweenTwoMoments) {
    Glance g = Screen();
    // At 20 units a second it covers the one unit to the ship in 0.05 s and is soon well past, so
    // checking positions only at separate moments could miss the hit.
    g.shots.push_back({{1, 0}, {-20, 0}, 0.08f});  // fast, head-on
    ThreatModel threat;
    threat.Prepare(g, 0, {0, 0}, 3);
    EXPECT_GT(threat.Danger(Still({0, 0})), 1);
}

// A screen crowded about the ship at the origin: bullets and hulls on every side, many of them
// just beyond what the moves can reach, where a filter that takes too much shows.
Glance Crowd() {
    Glance g = Screen();
    // The fixed seed gives the same crowd on each run, and the braced lists below draw their
    // numbers from left to right, so the order of draws is fixed too.
    std::mt19937 random(7);
    auto in = [&random](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    for (int i = 0; i < 400; ++i) g.shots.push_back({{in(-4, 4), in(-4, 4)}, {in(-6, 6), in(-6, 6)}, in(0.05f, 0.2f)});
    for (int i = 0; i < 40; ++i) {
        const host::Vec2 p{in(-4, 4), in(-4, 4)}, half{in(0.1f, 0.8f), in(0.1f, 0.8f)};
        g.bodies.push_back({{p - half, p + half}, {in(-3, 3), in(-3, 3)}});
    }
    return g;
}

TEST(ThreatModel, FocusChangesNoDangerOfAPathInsideItsReach) {
    const Glance g = Crowd();
    Steering steering;
    ThreatModel threat;
    threat.Prepare(g, 0.05f, {0, 0}, 3.2f);
    const host::Vec2 ship{0, 0}, steeredTo{0.3f, -0.2f};
    const host::Bounds2D ends{{-1.6f, -1.2f}, {1.4f, 1.6f}};
    const ThreatModel::Reach reach = steering.Reach(ship, steeredTo, ends, threat);
    // A copy, so that the unfocused model stays as the reference for the same prepared screen.
    ThreatModel focused = threat;
    focused.Focus(reach);

    std::vector<ThreatModel::Path> paths;
    std::mt19937 random(11);
    for (int k = 0; k < 300; ++k) {
        const host::Vec2 to{std::uniform_real_distribution<float>(ends.min.x, ends.max.x)(random),
                            std::uniform_real_distribution<float>(ends.min.y, ends.max.y)(random)};
        paths.push_back(steering.PathTo(ship, steeredTo, to, threat));
        for (std::size_t i = 0; i < ThreatModel::kMoments; ++i) {
            const host::Bounds2D& r = reach[i];
            const host::Vec2 p = paths.back()[i];
            // Focus promises nothing for a path that leaves its boxes, so each path is first shown
            // to lie inside them; 1e-4 allows for float rounding.
            ASSERT_TRUE(p.x >= r.min.x - 1e-4f && p.x <= r.max.x + 1e-4f && p.y >= r.min.y - 1e-4f && p.y <= r.max.y + 1e-4f)
                << "moment " << i << " of the move to " << to.x << ", " << to.y;
        }
    }
    // The boxes' corners: the edge of the reach is where a filter that takes too much shows.
    for (int corner = 0; corner < 4; ++corner) {
        ThreatModel::Path path;
        // Bit 0 of `corner` picks the x side and bit 1 the y side: corner 2 follows the minimum x
        // and maximum y of every box.
        for (std::size_t i = 0; i < ThreatModel::kMoments; ++i)
            path[i] = {corner & 1 ? reach[i].max.x : reach[i].min.x, corner & 2 ? reach[i].max.y : reach[i].min.y};
        paths.push_back(path);
    }
    int dangerous = 0;
    for (const ThreatModel::Path& path : paths) {
        const float danger = threat.Danger(path);
        dangerous += danger > 0;
        // Compared exactly, since focusing may drop threats that cannot matter but must not alter
        // a sum.
        EXPECT_EQ(focused.Danger(path), danger);
        EXPECT_EQ(focused.Danger(path, 0.5f), threat.Danger(path, 0.5f));
    }
    // If nearly all ratings were 0, the equalities above would hold without testing the filter;
    // over 50 of the 304 paths must be in danger.
    EXPECT_GT(dangerous, 50) << "the crowd must come near the paths";
}

TEST(Steering, TheShipStepsOutOfABulletsWayAndOtherwiseLinesUpWithItsTarget) {
    Glance g = Screen();
    g.ship = {-5, 0};
    g.targets.push_back({{5, 2}, {0, 0}, 0.5f});
    Steering steering;
    ThreatModel threat;
    const host::Vec2 free = steering.Choose(g, 0, {-5, 0}, {-5, 0}, threat);
    EXPECT_GT(free.y, 0.3f) << "towards the target's line";

    g.targets.clear();
    // Two units off at 8 units a second, the bullet is at the ship's x in 0.25 s.
    g.shots.push_back({{-3, 0}, {-8, 0}, 0.1f});
    const host::Vec2 dodge = steering.Choose(g, 0, {-5, 0}, {-5, 0}, threat);
    EXPECT_GT(std::abs(dodge.y), 0.3f) << dodge.x << "," << dodge.y;
    // Nothing here calls Prepare, so this rating relies on the state Choose left in `threat`.
    EXPECT_LT(threat.Danger(steering.PathTo({-5, 0}, {-5, 0}, dodge, threat)), 1);
}

TEST(Steering, NoCoinDrawsTheShipThroughTheGapBesideAWallOfAHullIntoThePocketBehindIt) {
    Glance g = Screen();
    g.ship = {-0.5f, 4.4f};
    // The wall ends at y = 3.6 and the view at 5, which leaves a gap 1.4 high; the ship starts
    // level with it and with the coin.
    g.bodies.push_back({{{1, -3.6f}, {2.5f, 3.6f}}, {0, 0}});  // a boss most of the view high
    g.pickups.push_back({3.2f, 4.4f});                          // a coin behind it, by the gap
    Steering steering;
    ThreatModel threat;
    host::Vec2 ship = g.ship;
    // Each choice becomes the next start, both as the arguments and in the glance, while the time
    // stays 0: twenty steps before an unmoving wall.
    for (int i = 0; i < 20; ++i) ship = steering.Choose(g, 0, ship, ship, threat), g.ship = ship;
    EXPECT_LT(ship.x, 1) << "short of the wall, at " << ship.x << ", " << ship.y;
    EXPECT_LT(steering.goal().x, 1);
}

}  // namespace
