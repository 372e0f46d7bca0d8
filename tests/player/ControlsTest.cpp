// Steering in both modes, the level states that hold the ship, the "Speed" parameter, and body
// contacts through the physics world.
#include "support/CombatFixture.hpp"

#include "core/PrefsManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "core/PlayerOptions.hpp"
#include "core/ProfileOptions.hpp"
#include "player/Controls.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

namespace combat_test {
using testing_support::CombatFixture;
using testing_support::Journal;
namespace {

using host::Vec2;
using host::Vec3;

MATCHER_P2(Near, expected, tolerance, "") {
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance &&
           std::abs(arg.z - expected.z) <= tolerance;
}

class ControlsTest : public CombatFixture {
protected:
    // The null renderer's 1280x720 screen shows 17.78 x 10 world units: 72 pixels per unit,
    // the world origin at the screen's centre.
    static constexpr float kPixelsPerUnit = 72;
    static Vec2 Screen(float worldX, float worldY) { return {640 + worldX * kPixelsPerUnit, 360 + worldY * kPixelsPerUnit}; }

    void SetUp() override {
        MainCamera();
        scene().BeginBuilding();
        ship = &scene().CreateEntity("Ship");
        ship->tag = "Player";
        ship->Add<host::SpriteRenderer>().SetSprite("player_ship");
        ship->Add<host::BoxCollider2D>().size = {1.0f, 0.4f};
        auto controller = std::make_shared<host::AnimatorController>();
        controller->parameters = {{"Speed", host::AnimatorController::ParameterType::Float}};
        controller->states = {{.name = "Fly", .loop = true}};
        animator = &ship->Add<host::Animator>(controller);
        health = &ship->Add<Health>();
        controls = &ship->Add<Controls>();
        scene().FinishBuilding();
        Frames(1, 0);  // first frames, no physics step
    }
    /// One frame of one physics step.
    void Step(int n = 1) { Frames(n, kStep); }
    void Press(Vec2 at) {
        input.NewFrame();
        input.PointerDown(at);
    }
    void MoveFinger(Vec2 to) {
        input.NewFrame();
        input.PointerMove(to);
    }
    void Release() {
        input.NewFrame();
        input.PointerUp(input.pointerPosition());
    }
    void Place(Vec3 at) { ship->SetPosition(at); }
    Vec3 Ship() const { return ship->position(); }

    host::Entity* ship = nullptr;
    host::Animator* animator = nullptr;
    Health* health = nullptr;
    Controls* controls = nullptr;
};

TEST_F(ControlsTest, AbsoluteChasesOneUnitRightOfTheFinger) {
    Place({0, 0, 0.5f});
    Press(Screen(2, 1));
    Step();
    // One step closes step × player_Speed = 0.2 of the way to (3, 1); z becomes 0.
    EXPECT_THAT(Ship(), Near(Vec3{0.6f, 0.2f, 0}, 1e-4f));
    input.NewFrame();
    Step(100);
    EXPECT_THAT(Ship(), Near(Vec3{3, 1, 0}, 1e-4f));

    // Also off the visible area: the target is never bounded in this mode.
    MoveFinger(Screen(-12, 8));
    Step(200);
    EXPECT_THAT(Ship(), Near(Vec3{-11, 8, 0}, 1e-3f));
}

TEST_F(ControlsTest, ALongStepLandsOnTheTargetAtOnce) {
    engine.clock().fixedDeltaTime = 0.2f;  // step × player_Speed = 2, clamped to 1
    Place({-4, -3, 0});
    Press(Screen(2, 1));
    Frames(1, 0.2f);
    EXPECT_THAT(Ship(), Near(Vec3{3, 1, 0}, 1e-5f));
}

TEST_F(ControlsTest, WithoutAPressTheShipStays) {
    Place({1, 2, 0});
    Step(5);
    EXPECT_EQ(Ship(), (Vec3{1, 2, 0}));
}

TEST_F(ControlsTest, RelativeRepeatsTheFingerMovementTenTimes) {
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    Place({0, 0, 0});
    Press(Screen(-3, -3));
    Step();
    EXPECT_EQ(Ship(), (Vec3{0, 0, 0}));  // a press alone moves nothing
    MoveFinger(Screen(-2.5f, -3));       // half a unit right: the target is 5 units right
    Step();
    EXPECT_THAT(Ship(), Near(Vec3{1, 0, 0}, 1e-4f));
    input.NewFrame();
    Step(3);  // a still finger: the target is where the ship is
    EXPECT_THAT(Ship(), Near(Vec3{1, 0, 0}, 1e-4f));
}

// The touch options, read when the ship activates: how far ahead of the finger the ship flies in
// Absolute mode, and how far it moves per finger movement in Relative mode.
TEST_F(ControlsTest, TheFingerLeadOptionFliesTheShipUnderOrAheadOfTheFinger) {
    const std::pair<PlayerOptions::FingerLead, float> leads[] = {
        {PlayerOptions::FingerLead::Off, 0}, {PlayerOptions::FingerLead::Small, 1}, {PlayerOptions::FingerLead::Large, 1.75f}};
    for (const auto& [lead, units] : leads) {
        SCOPED_TRACE(units);
        engine.Service<PrefsManager>().SetOption(options::kFingerLead, static_cast<int>(lead));
        ship->SetActive(false);
        ship->SetActive(true);
        Place({0, 0, 0});
        Press(Screen(2, 1));
        Step(200);
        EXPECT_THAT(Ship(), Near(Vec3{2 + units, 1, 0}, 1e-3f));
        Release();
        Step();
    }
}

TEST_F(ControlsTest, SensitivityScalesTheRelativeMovement) {
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    for (int percent : {50, 100, 200}) {
        SCOPED_TRACE(percent);
        engine.Service<PrefsManager>().SetOption(options::kSensitivity, percent);
        ship->SetActive(false);
        ship->SetActive(true);
        Place({0, 0, 0});
        Press(Screen(-3, -3));
        Step();
        MoveFinger(Screen(-2.8f, -3));  // 0.2 units right: 2 units at 100 %, a fifth of it this step
        Step();
        EXPECT_THAT(Ship(), Near(Vec3{0.4f * static_cast<float>(percent) / 100, 0, 0}, 1e-4f));
        Release();
        Step();
    }
}

// Keys and gamepads (Input::direction) steer while the pointer is not held.
TEST_F(ControlsTest, KeysMoveTheShipInRelativeModeAtKeySpeedInsideTheBox) {
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    Place({0, 0, 0});
    input.SetDirection({1, 0});
    Step();
    EXPECT_THAT(Ship(), Near(Vec3{9 * 0.02f, 0, 0}, 1e-4f));
    Step(200);
    EXPECT_THAT(Ship(), Near(Vec3{(0.95f - 0.5f) * 1280 / kPixelsPerUnit, 0, 0}, 1e-3f));  // the box's right edge
    input.SetDirection({});
    const Vec3 stopped = Ship();
    Step(5);
    EXPECT_EQ(Ship(), stopped);  // let go, the ship stays
}

TEST_F(ControlsTest, KeysMoveTheChasedPointInAbsoluteModeAndTheShipComesToRestOnIt) {
    Place({0, 0, 0});
    input.SetDirection({0, 1});
    Step(10);  // the point is 10 × 0.02 × 9 = 1.8 units up; the ship follows behind it
    EXPECT_GT(Ship().y, 0.5f);
    EXPECT_LT(Ship().y, 1.8f);
    input.SetDirection({});
    Step(100);
    EXPECT_THAT(Ship(), Near(Vec3{0, 1.8f, 0}, 1e-3f));
}

TEST_F(ControlsTest, AHeldPointerWinsOverTheKeys) {
    for (ControlType mode : {ControlType::Absolute, ControlType::Relative}) {
        SCOPED_TRACE(static_cast<int>(mode));
        engine.Service<PrefsManager>().SetControl(mode);
        Place({0, 0, 0});
        Press(Screen(0, 0));
        input.SetDirection({-1, 0});
        Step(20);
        // Absolute chases one unit right of the finger; Relative sees a still finger.
        EXPECT_GE(Ship().x, 0.0f);
        Release();
        input.SetDirection({});
        Step(1);
    }
}

struct BoxCase {
    const char* name;
    Vec2 fingerMove;  // world units
    Vec2 viewport;    // where the target is clamped to
};

class RelativeBox : public ControlsTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(RelativeBox, TheTargetNeverLeavesTheViewportBox) {
    engine.clock().fixedDeltaTime = 0.2f;  // each step lands on its target
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    Place({0, 0, 0});
    Press(Screen(0, 0));
    Frames(1, 0.2f);
    MoveFinger(Screen(GetParam().fingerMove.x, GetParam().fingerMove.y));
    Frames(1, 0.2f);
    host::Camera* camera = host::Camera::Main(scene());
    EXPECT_THAT(camera->WorldToViewportPoint(Ship()), Near(Vec3{GetParam().viewport.x, GetParam().viewport.y, 10}, 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(Edges, RelativeBox,
                         testing::Values(BoxCase{"Left", {-5, 0}, {0.02f, 0.5f}}, BoxCase{"Right", {5, 0}, {0.95f, 0.5f}},
                                         BoxCase{"Bottom", {0, -5}, {0.5f, 0.05f}}, BoxCase{"Top", {0, 5}, {0.5f, 0.95f}},
                                         BoxCase{"Corner", {-5, -5}, {0.02f, 0.05f}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ControlsTest, ARelativeStillFingerDrawsAShipOutsideTheBoxBackIn) {
    engine.clock().fixedDeltaTime = 0.2f;
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    Place({8.8f, 4.9f, 0});  // viewport (0.995, 0.99)
    Press(Screen(0, 0));
    Frames(1, 0.2f);
    EXPECT_THAT(host::Camera::Main(scene())->WorldToViewportPoint(Ship()), Near(Vec3{0.95f, 0.95f, 10}, 1e-4f));
}

TEST_F(ControlsTest, ARelativePressInAFrameWithoutAStepDoesNotLeap) {
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    Place({0, 0, 0});
    Press(Screen(-6, -4));  // an earlier press far away
    Step();
    Release();
    Step();
    Press(Screen(3, 3));
    Frames(1, 0.001f);  // the press begins in a frame with no physics step
    input.NewFrame();
    Step();  // the first step of the press sees no movement
    EXPECT_EQ(Ship(), (Vec3{0, 0, 0}));
}

// Neither the release nor the next press has a physics step in its frame: the press still
// starts the movement, from where the finger went down.
TEST_F(ControlsTest, ARelativeReleaseAndPressInFramesWithoutAStepDoNotLeap) {
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    Place({0, 0, 0});
    Press(Screen(-6, -4));
    Step();
    Release();
    Frames(1, 0.001f);
    Press(Screen(3, 3));
    Frames(1, 0.001f);
    MoveFinger(Screen(3.1f, 3));
    Frames(1, 0.001f);
    input.NewFrame();
    Step();
    // The finger moved 0.1 since the press: the target 1 unit right, a fifth of it in one step.
    EXPECT_THAT(Ship(), Near(Vec3{0.2f, 0, 0}, 1e-3f));
}

// Kills shake the camera; a finger that holds still must not steer the ship meanwhile.
TEST_F(ControlsTest, ARelativeStillFingerIsNotMovedByAShakingCamera) {
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);
    Place({0, 0, 0});
    Press(Screen(1, 1));
    Step();
    host::Entity& camera = host::Camera::Main(scene())->entity();
    for (float offset : {0.08f, -0.05f, 0.1f, 0.0f}) {
        camera.localPosition = {offset, -offset, -10};
        input.NewFrame();
        Step();
        EXPECT_THAT(Ship(), Near(Vec3{0, 0, 0}, 1e-4f)) << "camera at " << offset;
    }
}

TEST_F(ControlsTest, AModeChangeAppliesAtTheNextStep) {
    Place({0, 0, 0});
    Press(Screen(2, 0));
    Step();
    EXPECT_GT(Ship().x, 0);
    const Vec3 before = Ship();
    engine.Service<PrefsManager>().SetControl(ControlType::Relative);  // announced on EventManager
    EXPECT_EQ(controls->controlType, ControlType::Relative);
    input.NewFrame();
    Step();  // the same held, still finger: no movement in Relative mode
    EXPECT_EQ(Ship(), before);
}

struct StateCase {
    LevelStates state;
    bool moves;
    friend void PrintTo(const StateCase& c, std::ostream* os) { *os << "state " << static_cast<int>(c.state); }
};

class ControlsByLevelState : public ControlsTest, public testing::WithParamInterface<StateCase> {};

TEST_P(ControlsByLevelState, OnlyInitializingAndStartHoldTheShip) {
    Level& level = MakeLevel();
    level.state = GetParam().state;
    Place({0, 0, 0});
    Press(Screen(0, 3));
    Step();
    EXPECT_EQ(Ship() != (Vec3{0, 0, 0}), GetParam().moves);
    // The vertical speed is written every step, in world units per second.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), GetParam().moves ? Ship().y / kStep : 0);
}

INSTANTIATE_TEST_SUITE_P(States, ControlsByLevelState,
                         testing::Values(StateCase{LevelStates::initializing, false}, StateCase{LevelStates::start, false},
                                         StateCase{LevelStates::waves, true}, StateCase{LevelStates::boss, true},
                                         StateCase{LevelStates::end, true}));

TEST_F(ControlsTest, SpeedFollowsAShipMovedByOthersToo) {
    Place({0, 0, 0});
    Step();
    Place({0, -0.1f, 0});
    Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), -0.1f / kStep);
    Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
}

struct ContactCase {
    const char* tag;
    float healthAfter;
};

class BodyContact : public ControlsTest, public testing::WithParamInterface<ContactCase> {};

TEST_P(BodyContact, CostsOneHitPointPerContactBegun) {
    health->isInvulnerable = false;
    Place({0, 0, 0});
    host::Entity& other = scene().CreateEntity("Other");
    other.tag = GetParam().tag;
    other.localPosition = {0.3f, 0, 0};
    other.Add<host::BoxCollider2D>();
    Step(50);  // one second of touching: one contact, then the ship's collider is off
    EXPECT_EQ(health->health, GetParam().healthAfter);
}

INSTANTIATE_TEST_SUITE_P(Tags, BodyContact,
                         testing::Values(ContactCase{"Enemy", 2}, ContactCase{"Obstacle", 2}, ContactCase{"Enemy_Ammo", 3},
                                         ContactCase{"Untagged", 3}),
                         [](const auto& c) { return std::string(c.param.tag); });

TEST_F(ControlsTest, AContactThatOutlastsTheGraceBeginsAgain) {
    health->isInvulnerable = false;
    Place({0, 0, 0});
    host::Entity& enemy = scene().CreateEntity("Enemy");
    enemy.tag = "Enemy";
    enemy.Add<host::BoxCollider2D>();
    Step(50);
    EXPECT_EQ(health->health, 2);
    Step(60);  // the collider is back after 2 s and the enemy is still there
    EXPECT_EQ(health->health, 1);
}

}  // namespace
}  // namespace combat_test
