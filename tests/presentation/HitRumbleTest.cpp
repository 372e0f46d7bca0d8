/*
 * Checks that a drop in the player's health reaches the rumble device, and that the device layer
 * passes it on to a controller. Health values go through the EventManager to HitRumble, which
 * compares each with the one before and calls whatever Haptics the engine provides. The first half
 * records those calls as text; the second drives SdlHaptics itself, without a device and with a
 * virtual controller.
 */
#include "core/EventManager.hpp"
#include "core/PrefsManager.hpp"
#include "platform/device/Haptics.hpp"
#include "platform/device/SdlHaptics.hpp"
#include "presentation/HitRumble.hpp"
#include "support/GameFixture.hpp"
#include "support/LogCapture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

class RecordingHaptics : public host::Haptics {
public:
    // Strength and length become one string, so a single comparison covers both along with the
    // order of the calls.
    void Rumble(float strength, int milliseconds) override {
        rumbles.push_back(std::to_string(static_cast<int>(strength * 100)) + "% " + std::to_string(milliseconds) + " ms");
    }
    std::vector<std::string> rumbles;
};

class HitRumbleTest : public testing_support::GameFixture {
protected:
    HitRumbleTest() {
        engine.Provide<host::Haptics>(&haptics);
        scene().CreateEntity("Player").Add<HitRumble>();
    }
    // The recorder is a member and is destroyed before the base fixture, so the engine must drop
    // its pointer first.
    ~HitRumbleTest() override { engine.Provide<host::Haptics>(nullptr); }
    RecordingHaptics haptics;
};

TEST_F(HitRumbleTest, HitsRumbleTheDeathHarderAndTheShipsStartNot) {
    engine.Service<EventManager>().UpdateHealthBar(3);  // the ship's start
    // 3 only sets the starting point. 3 to 2 and 2.5 to 1.5 are hits, 2 to 2.5 is a gain and stays
    // still, and reaching 0 gives the strong, long rumble.
    engine.Service<EventManager>().UpdateHealthBar(2);
    engine.Service<EventManager>().UpdateHealthBar(2.5f);  // healed: no hit
    engine.Service<EventManager>().UpdateHealthBar(1.5f);
    engine.Service<EventManager>().UpdateHealthBar(0);
    EXPECT_THAT(haptics.rumbles, ElementsAre("55% 140 ms", "55% 140 ms", "100% 450 ms"));
}

TEST_F(HitRumbleTest, TheSwitchOffKeepsTheDeviceStillAndItsReadAtEachHit) {
    engine.Service<PrefsManager>().SetVibration(false);
    engine.Service<EventManager>().UpdateHealthBar(3);
    engine.Service<EventManager>().UpdateHealthBar(2);
    EXPECT_TRUE(haptics.rumbles.empty());
    engine.Service<PrefsManager>().SetVibration(true);
    // The same component as before rumbles now, so the setting is not remembered from its start.
    engine.Service<EventManager>().UpdateHealthBar(1);
    EXPECT_EQ(haptics.rumbles.size(), 1u);
}

TEST_F(HitRumbleTest, WithoutAHapticsBackEndNothingHappens) {
    engine.Provide<host::Haptics>(nullptr);
    engine.Service<EventManager>().UpdateHealthBar(3);
    engine.Service<EventManager>().UpdateHealthBar(2);
    EXPECT_TRUE(haptics.rumbles.empty());
}

TEST(SdlHaptics, AMachineWithoutARumbleDeviceIsSilentlyStill) {
    testing_support::LogCapture log;
    host::SdlHaptics haptics;
    if (haptics.hasDevice()) GTEST_SKIP() << "this machine has a rumble device";
    haptics.Rumble(1, 100);
    haptics.Rumble(0.5f, 10);
    EXPECT_FALSE(haptics.hasDevice());
    EXPECT_TRUE(log.Problems().empty()) << testing::PrintToString(log.Problems());
}

// A virtual pad as SDL reports a real one: the input has opened it, the rumble reaches its motors.
TEST(SdlHaptics, AnOpenedGameControllerRumblesThroughItsMotors) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // Declared outside the inner block because the pad keeps a pointer to it until it is detached.
    struct Motors {
        int calls = 0;
        Uint16 low = 0, high = 0;
    } motors;
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "rumble pad";
    pad.userdata = &motors;
    // SDL takes a plain function pointer, so the lambda cannot capture and reaches the counters
    // through `userdata`. Returning 0 reports success to SDL.
    pad.Rumble = [](void* data, Uint16 low, Uint16 high) {
        auto* m = static_cast<Motors*>(data);
        ++m->calls;
        m->low = low;
        m->high = high;
        return 0;
    };
    const int device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_GameController* opened = SDL_GameControllerOpen(device);
    ASSERT_NE(opened, nullptr) << SDL_GetError();
    {
        // The block ends the haptics object before the controller is closed and the subsystem shut
        // down.
        host::SdlHaptics haptics;
        haptics.Rumble(0.5f, 100);
    }
    EXPECT_GE(motors.calls, 1);
    // Half of the 16-bit range: 0.5 * 65535 = 32767.5, about 0x7fff. The tolerance of 2 allows for
    // rounding on the way.
    EXPECT_NEAR(motors.low, 0x7fff, 2);
    EXPECT_NEAR(motors.high, 0x7fff, 2);
    SDL_GameControllerClose(opened);
    SDL_JoystickDetachVirtual(device);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
