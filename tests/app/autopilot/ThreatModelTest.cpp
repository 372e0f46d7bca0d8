#include "app/autopilot/Steering.hpp"
#include "app/autopilot/ThreatModel.hpp"

#include <gtest/gtest.h>

namespace {

Glance Screen() {
    Glance g;
    g.time = 0;
    g.view = {{-8.9f, -5}, {8.9f, 5}};
    return g;
}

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
    EXPECT_EQ(threat.Danger(Still({0, 1})), 0) << "between the two";
    // Seen 0.2 s ago, the same bullet is 1.6 units nearer now.
    threat.Prepare(g, 0.2f, {0, 0}, 3);
    EXPECT_GT(threat.Danger(Still({0, 0})), stay) << "nearer now, so sooner";
}

TEST(ThreatModel, ABulletCannotPassThroughTheShipBetweenTwoMoments) {
    Glance g = Screen();
    g.shots.push_back({{1, 0}, {-20, 0}, 0.08f});  // fast, head-on
    ThreatModel threat;
    threat.Prepare(g, 0, {0, 0}, 3);
    EXPECT_GT(threat.Danger(Still({0, 0})), 1);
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
    g.shots.push_back({{-3, 0}, {-8, 0}, 0.1f});
    const host::Vec2 dodge = steering.Choose(g, 0, {-5, 0}, {-5, 0}, threat);
    EXPECT_GT(std::abs(dodge.y), 0.3f) << dodge.x << "," << dodge.y;
    EXPECT_LT(threat.Danger(steering.PathTo({-5, 0}, {-5, 0}, dodge, threat)), 1);
}

TEST(Steering, NoCoinDrawsTheShipThroughTheGapBesideAWallOfAHullIntoThePocketBehindIt) {
    Glance g = Screen();
    g.ship = {-0.5f, 4.4f};
    g.bodies.push_back({{{1, -3.6f}, {2.5f, 3.6f}}, {0, 0}});  // a boss most of the view high
    g.pickups.push_back({3.2f, 4.4f});                          // a coin behind it, by the gap
    Steering steering;
    ThreatModel threat;
    host::Vec2 ship = g.ship;
    for (int i = 0; i < 20; ++i) ship = steering.Choose(g, 0, ship, ship, threat), g.ship = ship;
    EXPECT_LT(ship.x, 1) << "short of the wall, at " << ship.x << ", " << ship.y;
    EXPECT_LT(steering.goal().x, 1);
}

}  // namespace
