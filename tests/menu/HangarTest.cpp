// The hangar in the real menu scene: the launch sequence and its background load, the camera's
// glide between sections, the trips of silhouettes and cars, the tilt parallax, and the back
// key in each state of the menu.
#include "constants/Scenes.hpp"
#include "content/MenuScene.hpp"
#include "core/EventManager.hpp"
#include "core/MenuEvents.hpp"
#include "menu/Hangar.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/render/Camera.hpp"
#include "support/InterfaceFixture.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using host::Vec3;

// Each test starts in the real menu scene, one frame after its load.
class HangarTest : public testing_support::InterfaceFixture {
protected:
    // "Test" (index 0) comes from the engine fixture; the menu and the level follow.
    HangarTest() {
        engine.Provide<host::AudioBackend>(&audio);
        RegisterHangar(engine);
        engine.RegisterScene(std::string(k::Scenes::SCENE___MENU), BuildMenuScene);
        // An empty level is enough: the tests only look at the scene's name to see that the launch
        // got there.
        engine.RegisterScene(std::string(k::Scenes::SCENE___TEST), [](host::Scene&) {});
        engine.LoadScene(k::Scenes::SCENE___MENU);
        Frames(1);
    }
    // These helpers look things up afresh at each call and dereference the result unchecked, so
    // they are for use only while the menu scene is loaded.
    host::Entity& Ship() { return *Find("Player"); }
    host::Camera& MainCamera() { return *host::Camera::Main(scene()); }
    Vec3 CameraAt() { return MainCamera().entity().position(); }
    bool Active(const char* name) { return Find(name)->activeInHierarchy(); }

    host::NullAudioBackend audio;
};

TEST_F(HangarTest, TheLaunchSwitchesTheGlowOnWaitsThenFliesOutAndLoadsTheLevelOnArrival) {
    const Vec3 shipStart = Ship().position(), cameraStart = CameraAt();
    const Vec3 scaleStart = Ship().localScale;
    engine.Service<MenuEvents>().LaunchShip();
    EXPECT_TRUE(Find("Engine Glow")->activeSelf());
    EXPECT_FALSE(Ship().Get<host::Animator>()->enabled());

    RunFor(0.75);  // the pause before the flight
    EXPECT_EQ(Ship().position(), shipStart);
    EXPECT_EQ(Ship().localScale, scaleStart);
    EXPECT_EQ(CameraAt(), cameraStart);

    bool arrived = false;
    // The scene's name is tested before each pass because Ship() has nothing to find once the
    // level has replaced the menu. The limit of 600 frames ends the loop if the launch never gets
    // there.
    for (int frame = 0; frame < 600 && scene().name() == k::Scenes::SCENE___MENU; ++frame) {
        const bool pending = engine.SceneLoadPending();
        // Arrival is noted before the check on the pending load below, so a load requested in the
        // very frame of arrival passes and one requested earlier fails. The camera is checked just
        // once, in that frame.
        if (!arrived && host::Arrived(Ship().position(), Hangar::kShipGoal)) {
            arrived = true;
            EXPECT_NEAR(MainCamera().orthographicSize, Hangar::kCameraGoalSize, 1e-3);
            EXPECT_EQ(Ship().localScale, Vec3(1, 1, 1));
            EXPECT_NEAR(CameraAt().x, Hangar::kCameraGoal.x, 1e-3);
        }
        EXPECT_TRUE(arrived || !pending) << "the level loads only once the ship has arrived";
        Frames(1);
    }
    EXPECT_TRUE(arrived);
    EXPECT_EQ(scene().name(), k::Scenes::SCENE___TEST);
}

TEST_F(HangarTest, AFocusRequestStopsThePreviousOneAndHeadsForTheNewSectionFromWhereTheCameraIs) {
    // The goals mirror each other about (0, 0), so both glides run along one line and only the
    // direction of a step tells which goal the camera follows.
    const Vec3 a{-4, 0.5f, -100}, b{4, -0.5f, -100};
    engine.Service<EventManager>().FocusCamera(a, 1);
    RunFor(0.3);
    const Vec3 between = CameraAt();
    // The camera must have moved more than about 0.32 (the root of 0.1), or the second request
    // would interrupt nothing.
    ASSERT_GT((between - Vec3(0, 0, -100)).SqrMagnitude(), 0.1f);
    engine.Service<EventManager>().FocusCamera(b, 3);
    for (int i = 0; i < 30; ++i) {  // every step points straight at the new goal
        const Vec3 before = CameraAt();
        Frames(1);
        const Vec3 step = CameraAt() - before, toGoal = b - before;
        // A cross product of 0 means the step is parallel to the way to the goal, and a positive
        // dot product that it does not lead away. From (-1, 0.125) the way to b is (5, -0.625); a
        // step of (0.4, -0.05) gives -0.25 + 0.25 = 0 and a dot product of about 2.03.
        EXPECT_NEAR(step.x * toGoal.y - step.y * toGoal.x, 0, 1e-4) << "frame " << i;
        EXPECT_GT(step.x * toGoal.x + step.y * toGoal.y, 0) << "frame " << i;
    }
    RunFor(10);
    EXPECT_TRUE(host::Arrived(CameraAt(), b));
    // The size of the second request, not the 1 of the first.
    EXPECT_NEAR(MainCamera().orthographicSize, 3, 1e-4);
}

TEST_F(HangarTest, TheLaunchDuringASectionMoveStopsItAndTheLaunchCameraTakesOverAfterThePause) {
    engine.Service<EventManager>().FocusCamera({-4, 0.5f, -100}, 1);
    RunFor(0.2);
    const Vec3 held = CameraAt();
    const float size = MainCamera().orthographicSize;
    engine.Service<MenuEvents>().LaunchShip();
    RunFor(0.75);
    // Exact equality: a section glide still running during the pause would have shifted the
    // camera.
    EXPECT_EQ(CameraAt(), held);
    RunFor(0.4);  // the ship is still on its way: the menu is still there
    ASSERT_EQ(scene().name(), k::Scenes::SCENE___MENU);
    // Far beyond the section's goal at x = -4, so it is the launch that moves the camera now.
    EXPECT_GT(CameraAt().x, 30);
    EXPECT_NE(MainCamera().orthographicSize, size);
}

TEST_F(HangarTest, SilhouettesAndCarsCrossTenUnitsAtAConstantHeightFacingTheirWay) {
    // What is known of one crossing: where it was first and last seen, its x scale at first sight,
    // whose sign gives the facing, and its speed in units a second for each later frame.
    struct Trip {
        Vec3 start, last;
        float flip;
        std::vector<float> speeds;
        bool done = false;
    };
    std::map<const host::Entity*, Trip> trips;
    std::map<std::string, int> ended;
    // 5400 frames, 90 seconds at 60 a second, to let several trips of both kinds finish.
    for (int frame = 0; frame < 60 * 90; ++frame) {
        // Every trip is taken as ended until its entity turns up among the children again; those
        // still marked after the walk have left the hangar.
        for (auto& [e, trip] : trips) trip.done = true;
        for (host::Entity* e : Find("Hangar")->children()) {
            const std::string& kind = e->templateName();
            // Children without a template name are not travellers.
            if (kind.empty()) continue;
            // try_emplace leaves a known trip as it is, so start and flip keep their values from
            // first sight.
            auto [it, fresh] = trips.try_emplace(e, Trip{e->position(), e->position(), e->localScale.x});
            Trip& t = it->second;
            t.done = false;
            if (!fresh) {
                // The step of one frame times 60: 0.05 in a frame is a speed of 3.
                t.speeds.push_back(std::fabs(e->position().x - t.last.x) * 60);
                EXPECT_EQ(e->position().y, t.start.y) << kind;
                t.last = e->position();
            }
        }
        for (auto it = trips.begin(); it != trips.end();) {
            if (!it->second.done) {
                ++it;
                continue;
            }
            // The fastest car, at speed 3, covers 0.05 in a frame, so one starting at -5 is first
            // seen at -4.95; hence the tolerance.
            Trip& t = it->second;
            // First seen after its first step; the last step only closes the way to the end.
            EXPECT_NEAR(std::fabs(t.start.x), 5, 3.0 / 60 + 1e-4);
            // One speed is dropped next, and the minimum and maximum below need at least one left
            // to dereference.
            ASSERT_GE(t.speeds.size(), 2u);
            t.speeds.pop_back();
            const float slowest = *std::min_element(t.speeds.begin(), t.speeds.end());
            const float fastest = *std::max_element(t.speeds.begin(), t.speeds.end());
            EXPECT_NEAR(slowest, fastest, 1e-3) << "one speed a trip";
            EXPECT_NEAR(t.last.x, -t.start.x, 0.06f);  // the last frame's position before the end
            const bool right = t.start.x < 0;
            // Silhouettes are told from cars by their depth alone: whatever is not at z = 100 is
            // held to the rules for cars.
            if (t.start.z == 100) {
                ++ended["silhouette"];
                EXPECT_GE(t.start.y, 0.51f);
                EXPECT_LE(t.start.y, 1.31f);
                EXPECT_EQ(t.flip < 0, right) << "a silhouette faces -x unless it travels right";
                EXPECT_NEAR(slowest, 1, 0.01);
            } else {
                ++ended["car"];
                EXPECT_GE(t.start.y, -1.3f);
                EXPECT_LE(t.start.y, -1.078f);
                EXPECT_EQ(t.flip < 0, !right) << "a car faces +x unless it travels left";
                EXPECT_GE(slowest, 1 - 0.01);
                EXPECT_LE(fastest, 3 + 0.01);
            }
            // erase returns the next trip, so the iterator moves on here without an increment.
            it = trips.erase(it);
        }
        Frames(1);
    }
    // Without these counts the test would pass even if no trip had ever ended, since the checks
    // above run only for ended ones.
    EXPECT_GE(ended["silhouette"], 3);
    EXPECT_GE(ended["car"], 3);
}

TEST_F(HangarTest, TheLayersFollowTheTiltEachFurtherThanTheOneBehindAndGlideBackWhenFlat) {
    const char* planes[] = {"Wall", "Cradle", "Front"};
    Feed(host::InputEvent::AccelerationX(0.5f));
    RunFor(12);
    for (int i = 0; i < 3; ++i) {
        // At a tilt of 0.5 the planes settle at 4.5, 9 and 13.5, from the back to the front.
        EXPECT_NEAR(Find(planes[i])->localPosition.x, 4.5f * static_cast<float>(i + 1), 1e-3) << planes[i];
        EXPECT_EQ(Find(planes[i])->localPosition.y, 0) << planes[i];
    }
    Feed(host::InputEvent::AccelerationX(0));
    RunFor(12);
    for (const char* plane : planes) EXPECT_NEAR(Find(plane)->localPosition.x, 0, 1e-3) << plane;
}

TEST_F(HangarTest, WithReducedMotionTheLayersStayPutWhateverTheTilt) {
    const char* planes[] = {"Wall", "Cradle", "Front"};
    Feed(host::InputEvent::AccelerationX(0.5f));
    RunFor(1);
    // Shows that the tilt did move the layers first; otherwise finding them at 0 later would prove
    // nothing. The tilt stays at 0.5 to the end, so only the setting can bring them home.
    ASSERT_GT(Find("Front")->localPosition.x, 0.5f);
    prefs.SetInt("ReduceMotion", 1);  // chosen while the hangar shows: the layers glide home
    RunFor(12);
    for (const char* plane : planes) EXPECT_NEAR(Find(plane)->localPosition.x, 0, 1e-3) << plane;
}

TEST_F(HangarTest, TheBackKeyInASectionGoesHomeAndAtHomeAsksWhetherToQuit) {
    // In a section: back returns home, and the camera glides back.
    Tap(*Find("Button_Upgrades"));
    EXPECT_TRUE(Active("Panel_Upgrades"));
    EXPECT_FALSE(Active("Panel_Home"));
    RunFor(1);
    const Vec3 inSection = CameraAt();
    Feed(host::InputEvent::Back());
    EXPECT_FALSE(Active("Panel_Upgrades"));
    EXPECT_TRUE(Active("Panel_Home"));
    EXPECT_FALSE(engine.quitRequested());
    RunFor(3);
    // With the camera at z = -100, taking off 100 * 100 leaves x² + y²: (3, 4, -100) gives 10025 -
    // 10000 = 25. Back home, the camera must be nearer to (0, 0) than it was in the section.
    EXPECT_LT(CameraAt().SqrMagnitude() - 100 * 100, inSection.SqrMagnitude() - 100 * 100);

    // At home: the question whether to quit; back again closes it, and "Yes" would quit.
    Feed(host::InputEvent::Back());
    EXPECT_TRUE(Active("Dialog_Exit"));
    Frames(1);  // the question's answers are wired before its first frame
    Feed(host::InputEvent::Back());
    EXPECT_FALSE(Active("Dialog_Exit"));
    EXPECT_TRUE(Active("Panel_Home"));
    EXPECT_FALSE(engine.quitRequested());
    Feed(host::InputEvent::Back());
    Frames(1);
    // The button is looked up by its path inside this dialog, not by name across the scene.
    Tap(*Find("Dialog_Exit")->FindChild("Window/Button_Yes"));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(HangarTest, TheLaunchButtonHidesTheMenuAndTheBackKeyThenDoesNothing) {
    Tap(*Find("Button_Launch"));
    EXPECT_FALSE(Active("Panel_Home"));
    EXPECT_TRUE(Find("Engine Glow")->activeSelf());
    Feed(host::InputEvent::Back());
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_FALSE(Active("Panel_Home"));
    // The back key must not cancel the launch either: the flight goes on and the level still
    // loads.
    RunFor(4);
    EXPECT_EQ(scene().name(), k::Scenes::SCENE___TEST);
}

}  // namespace
