/*
 * Checks how SDL events become the game's own input events and how those reach the engine. Small
 * builders each fill one zeroed SDL_Event; the mapper tests hand them straight to SdlEventMapper
 * and compare the InputEvents it appends, in order. The mapper remembers held keys, stick, pointer
 * and window size between calls, so the steps of a longer test depend on the ones before them. The
 * queue tests push the same kind of events into SDL, run engine.Frame and read the outcome from
 * the InputSystem. Expected positions have y growing upwards, while SDL's grows downwards.
 */
#include "platform/input/InputSystem.hpp"
#include "platform/input/SdlEventMapper.hpp"
#include "platform/input/SdlInput.hpp"
#include "support/EngineFixture.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using host::InputEvent;
using testing::ElementsAre;

namespace host {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in InputEvent's own
// namespace. Without it a failed comparison would not show the fields in readable form.
void PrintTo(const InputEvent& e, std::ostream* os) {
    *os << "{type " << static_cast<int>(e.type) << " at " << e.position.x << "," << e.position.y << " value " << e.value << "}";
}
}  // namespace host

namespace {

// The position is in window coordinates, from the top left. `which` names the mouse:
// SDL_TOUCH_MOUSEID marks events that SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
// `state` is a mask of the buttons held during the motion, such as SDL_BUTTON_LMASK, not the
// number of one button.
SDL_Event MouseMotion(int x, int y, Uint32 state, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    e.motion.which = which;
    return e;
}
// x and y run from 0 to 1 across the window, with 0 at the top left. A finger is known by its
// touch device and its number together.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// `sym` is what the layout prints on the key and `code` is its physical place. They are passed
// apart so that a case can make them disagree, as on a keyboard with Z where W usually is.
SDL_Event Key(Uint32 type, SDL_Keycode sym, SDL_Scancode code, Uint8 repeat = 0, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}
SDL_Event PadButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}
// An axis runs from -32768 to 32767, and a stick pushed down or right is positive.
SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}
// `event` is the SDL_WINDOWEVENT_ kind, inside the one SDL_WINDOWEVENT type. `a` and `b` matter
// for a size change, where they are the new width and height.
SDL_Event Window(Uint8 event, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}
// Only the x reading is filled in, in metres per second squared as SDL reports it.
SDL_Event Sensor(SDL_SensorID which, float x) {
    SDL_Event e{};
    e.type = SDL_SENSORUPDATE;
    e.sensor.which = which;
    e.sensor.data[0] = x;
    return e;
}
SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class SdlEventMapperTest : public ::testing::Test {
protected:
    SdlEventMapperTest() {
        // 800x600 is exactly 4:3, so no bars shift the positions expected below.
        mapper.SetWindowSize(800, 600);
        // Sensor 7 is the one to follow; readings of another sensor must be ignored.
        mapper.SetAccelerometer(7);
    }
    // Returns just what this one event produced. The mapper itself is kept, so what is held
    // carries over from call to call within a test.
    std::vector<InputEvent> Map(const SDL_Event& e) {
        std::vector<InputEvent> out;
        mapper.Map(e, out);
        return out;
    }
    host::SdlEventMapper mapper;
};

TEST_F(SdlEventMapperTest, SingleEvents) {
    struct Case {
        const char* what;
        SDL_Event event;
        std::vector<InputEvent> effects;
    };
    // Traced for the 800x600 window: a press at y 50 is 600 - 50 = 550 from the bottom, and a
    // finger at 0.25, 0.25 is at 200 and 600 - 150 = 450. A stick at 6000 is 0.18 of its travel,
    // inside the dead zone of 0.2. Half of gravity along negative x gives an acceleration of 0.5.
    const Case cases[] = {
        {"left button down, y flipped", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50),
         {InputEvent::PointerDown({100, 550})}},
        {"left button up", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 600), {InputEvent::PointerUp({0, 0})}},
        {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50), {}},
        {"mouse made up from a touch", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), {}},
        {"motion with the left button held", MouseMotion(10, 20, SDL_BUTTON_LMASK), {InputEvent::PointerMove({10, 580})}},
        {"motion with no button", MouseMotion(10, 20, 0), {}},
        {"motion with the right button", MouseMotion(10, 20, SDL_BUTTON_RMASK), {}},
        {"finger, normalised coordinates", Finger(SDL_FINGERDOWN, 3, 0.25f, 0.25f), {InputEvent::PointerDown({200, 450})}},
        {"touch made up from the mouse", Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), {}},
        {"escape", Key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), {InputEvent::Back()}},
        {"android back", Key(SDL_KEYDOWN, SDLK_AC_BACK, SDL_SCANCODE_AC_BACK), {InputEvent::Back()}},
        {"escape repeating", Key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 1), {}},
        {"escape released", Key(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), {}},
        {"another key", Key(SDL_KEYDOWN, SDLK_F5, SDL_SCANCODE_F5), {}},
        {"space", Key(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE), {InputEvent::Confirm()}},
        {"enter", Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN), {InputEvent::Confirm()}},
        {"keypad enter", Key(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), {InputEvent::Confirm()}},
        {"alt+enter is the window's", Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, 0, KMOD_LALT), {}},
        {"enter repeating", Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, 1), {}},
        {"equals, the unshifted plus", Key(SDL_KEYDOWN, SDLK_EQUALS, SDL_SCANCODE_EQUALS), {InputEvent::Adjust(1)}},
        {"keypad plus", Key(SDL_KEYDOWN, SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS), {InputEvent::Adjust(1)}},
        {"page down", Key(SDL_KEYDOWN, SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN), {InputEvent::Adjust(-1)}},
        {"minus repeating", Key(SDL_KEYDOWN, SDLK_MINUS, SDL_SCANCODE_MINUS, 1), {}},
        {"right arrow", Key(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT),
         {InputEvent::Navigate({1, 0}), InputEvent::Direction({1, 0})}},
        {"W by its place", Key(SDL_KEYDOWN, SDLK_z, SDL_SCANCODE_W),
         {InputEvent::Navigate({0, 1}), InputEvent::Direction({0, 1})}},
        {"an arrow released that was not held", Key(SDL_KEYUP, SDLK_LEFT, SDL_SCANCODE_LEFT), {}},
        {"pad A", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), {InputEvent::Confirm()}},
        {"pad A released", PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A), {}},
        {"pad Start", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START), {InputEvent::Back()}},
        {"pad B", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), {InputEvent::Back()}},
        {"pad X", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X), {}},
        {"d-pad down", PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
         {InputEvent::Navigate({0, -1}), InputEvent::Direction({0, -1})}},
        {"stick in its dead zone", PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 6000), {}},
        {"stick fully down, SDL's y grows downwards", PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767),
         {InputEvent::Navigate({0, -1}), InputEvent::Direction({0, -1})}},
        {"right stick", PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 32767), {}},
        {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), {InputEvent::Focus(true)}},
        {"focus lost, nothing held", Window(SDL_WINDOWEVENT_FOCUS_LOST), {InputEvent::Focus(false)}},
        {"window hidden (a browser tab behind another)", Window(SDL_WINDOWEVENT_HIDDEN), {InputEvent::Focus(false)}},
        {"window shown", Window(SDL_WINDOWEVENT_SHOWN), {}},
        {"quit", Plain(SDL_QUIT), {InputEvent::Quit()}},
        {"terminating", Plain(SDL_APP_TERMINATING), {InputEvent::Quit()}},
        {"accelerometer: the pull of gravity", Sensor(7, -SDL_STANDARD_GRAVITY / 2), {InputEvent::AccelerationX(0.5f)}},
        {"another sensor", Sensor(8, 1), {}},
    };
    for (const Case& c : cases) {
        // A new mapper for each case: a key or button held by one row would otherwise change what
        // the next one produces.
        host::SdlEventMapper fresh;
        fresh.SetWindowSize(800, 600);
        fresh.SetAccelerometer(7);
        std::vector<InputEvent> out;
        fresh.Map(c.event, out);
        EXPECT_EQ(out, c.effects) << c.what;
    }
}

// Compares with a small tolerance, because diagonals and stick values come out of float arithmetic
// and may differ in the last bits.
MATCHER_P2(DirectionNear, x, y, "") {
    return arg.type == InputEvent::Type::Direction && std::abs(arg.position.x - x) < 1e-5f &&
           std::abs(arg.position.y - y) < 1e-5f;
}

// One long script on one mapper. Navigate is a single menu step and comes with a press; Direction
// is the held state and is sent only when the combined value changes.
TEST_F(SdlEventMapperTest, HeldKeysPadAndStickMakeOneDirectionOfAtMostUnitLength) {
    // Right and up add to (1, 1), which is 1.414 long; scaled to unit length each part is 0.7071.
    const float diagonal = std::sqrt(0.5f);
    EXPECT_THAT(Map(Key(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT)),
                ElementsAre(InputEvent::Navigate({1, 0}), DirectionNear(1, 0)));
    // A repeat steps the menu again but changes nothing held.
    EXPECT_THAT(Map(Key(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT, 1)), ElementsAre(InputEvent::Navigate({1, 0})));
    // The right key is still down, so this press turns the direction diagonal, while its menu step
    // is straight up.
    EXPECT_THAT(Map(Key(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP)),
                ElementsAre(InputEvent::Navigate({0, 1}), DirectionNear(diagonal, diagonal)));
    // A release changes the direction but never steps the menu.
    EXPECT_THAT(Map(Key(SDL_KEYUP, SDLK_UP, SDL_SCANCODE_UP)), ElementsAre(DirectionNear(1, 0)));
    // The d-pad's right adds nothing beyond unit length; its left cancels the key.
    EXPECT_THAT(Map(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)),
                ElementsAre(InputEvent::Navigate({1, 0})));
    // The right key still holds the direction at (1, 0), so letting go of the d-pad changes
    // nothing and sends nothing.
    EXPECT_THAT(Map(PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)), ElementsAre());
    // Left and right add up to zero, yet the press still steps the menu.
    EXPECT_THAT(Map(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT)),
                ElementsAre(InputEvent::Navigate({-1, 0}), DirectionNear(0, 0)));
    EXPECT_THAT(Map(PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT)), ElementsAre(DirectionNear(1, 0)));
    EXPECT_THAT(Map(Key(SDL_KEYUP, SDLK_RIGHT, SDL_SCANCODE_RIGHT)), ElementsAre(DirectionNear(0, 0)));
    // The stick steps the menu once as it passes half way, not again while it stays there.
    EXPECT_THAT(Map(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 20000)),
                ElementsAre(InputEvent::Navigate({1, 0}), DirectionNear((20000 / 32767.0f - 0.2f) / 0.8f, 0)));
    // The stick was past half way already: 20000 is 0.61 of its travel, or 0.513 once the dead
    // zone is taken off and the rest stretched to 0..1. So the direction changes without another
    // step.
    EXPECT_THAT(Map(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767)), ElementsAre(DirectionNear(1, 0)));
    // A controller that goes lets go of its stick; a lost focus lets go of the keys.
    EXPECT_THAT(Map(Plain(SDL_CONTROLLERDEVICEREMOVED)), ElementsAre(DirectionNear(0, 0)));
    // The result is dropped here; the press only leaves a key held for the focus loss to release.
    Map(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A));
    // The release comes before the focus event, so the game sees the keys let go while it still
    // has focus.
    EXPECT_THAT(Map(Window(SDL_WINDOWEVENT_FOCUS_LOST)), ElementsAre(DirectionNear(0, 0), InputEvent::Focus(false)));
}

TEST_F(SdlEventMapperTest, WithoutAnAccelerometerTheMousesPlaceStandsInForTheTilt) {
    // No accelerometer is set on this mapper, which is what makes it read tilt from the mouse.
    host::SdlEventMapper desktop;
    desktop.SetWindowSize(800, 600);
    std::vector<InputEvent> out;
    // Tilt is the distance from the middle over half the width: (600 - 400) / 400 = 0.5, and the
    // left edge gives -1.
    desktop.Map(MouseMotion(600, 20, 0), out);
    // With the left button held, one motion both tilts and drags, in that order.
    desktop.Map(MouseMotion(0, 20, SDL_BUTTON_LMASK), out);
    desktop.Map(MouseMotion(400, 20, 0, SDL_TOUCH_MOUSEID), out);  // a touch's mouse: the finger steers
    EXPECT_THAT(out, ElementsAre(InputEvent::AccelerationX(0.5f), InputEvent::AccelerationX(-1.0f),
                                 InputEvent::PointerMove({0, 580})));
}

TEST_F(SdlEventMapperTest, OnlyTheFirstFingerIsThePointerUntilItLifts) {
    EXPECT_THAT(Map(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)), ElementsAre(InputEvent::PointerDown({400, 300})));
    // While the first finger is down, the others produce nothing at all, neither a press nor a
    // move.
    EXPECT_TRUE(Map(Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f)).empty());
    EXPECT_TRUE(Map(Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f)).empty());
    // The same finger number on another touch device is another finger.
    EXPECT_TRUE(Map(Finger(SDL_FINGERMOTION, 1, 0.2f, 0.2f, 2)).empty());
    // The top edge is y 0 to SDL and 600 here.
    EXPECT_THAT(Map(Finger(SDL_FINGERMOTION, 1, 1.0f, 0.0f)), ElementsAre(InputEvent::PointerMove({800, 600})));
    EXPECT_TRUE(Map(Finger(SDL_FINGERUP, 2, 0.2f, 0.2f)).empty());
    EXPECT_THAT(Map(Finger(SDL_FINGERUP, 1, 1.0f, 1.0f)), ElementsAre(InputEvent::PointerUp({800, 0})));
    // A finger still down when the first lifted does not take over; the next new one does.
    EXPECT_TRUE(Map(Finger(SDL_FINGERMOTION, 2, 0.3f, 0.3f)).empty());
    // The finger now taken as the pointer is neither the first one nor the one that stayed down.
    EXPECT_THAT(Map(Finger(SDL_FINGERDOWN, 4, 0.0f, 1.0f)), ElementsAre(InputEvent::PointerDown({0, 0})));
}

TEST_F(SdlEventMapperTest, LosingFocusLiftsAHeldPointer) {
    Map(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    Map(MouseMotion(20, 30, SDL_BUTTON_LMASK));
    // The pointer is lifted where it was last seen, at (20, 600 - 30), not where it was pressed.
    // The lift comes before the focus event.
    EXPECT_THAT(Map(Window(SDL_WINDOWEVENT_FOCUS_LOST)),
                ElementsAre(InputEvent::PointerUp({20, 570}), InputEvent::Focus(false)));
    // The same rule for a finger, which has not moved since it went down in the middle.
    Map(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    EXPECT_THAT(Map(Window(SDL_WINDOWEVENT_FOCUS_LOST)),
                ElementsAre(InputEvent::PointerUp({400, 300}), InputEvent::Focus(false)));
    // The finger was let go: a new touch is the pointer again.
    EXPECT_THAT(Map(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)), ElementsAre(InputEvent::PointerDown({400, 300})));
}

TEST_F(SdlEventMapperTest, AResizeRescalesTouchesAndTheFlip) {
    // A resize is only remembered; the game gets no input event for it.
    EXPECT_TRUE(Map(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 500)).empty());
    EXPECT_EQ(mapper.windowHeight(), 500);
    // With the new size, x is 0.5 * 1000 and y is 500 - 0.2 * 500 = 400. At 2:1 the window still
    // has no bars.
    EXPECT_THAT(Map(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.2f)), ElementsAre(InputEvent::PointerDown({500, 400})));
    EXPECT_THAT(Map(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 100)),
                ElementsAre(InputEvent::PointerDown({0, 400})));
}

TEST_F(SdlEventMapperTest, OnAHighDensityDisplayPositionsAreInDrawablePixels) {
    mapper.SetPixelDensity(2);  // an 800x600 window drawn at 1600x1200
    // Scaled first, then flipped: x is 100 * 2, and y is 1200 - 50 * 2 = 1100. Fingers are shares
    // of the same 1600x1200.
    EXPECT_THAT(Map(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50)),
                ElementsAre(InputEvent::PointerDown({200, 1100})));
    EXPECT_THAT(Map(Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f)), ElementsAre(InputEvent::PointerDown({400, 900})));
    // A density of zero would put every position at the origin, so it falls back to 1.
    mapper.SetPixelDensity(0);
    EXPECT_EQ(mapper.pixelDensity(), 1);
}

// The whole path through SDL's own queue, with only the events subsystem running.
class SdlInputTest : public testing_support::EngineFixture {
protected:
    // There is no real window here, so its size is given by hand; it is what the flip of y works
    // from.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        sdl.SetWindowSize(640, 480);
        system.AddBackend(&sdl);
    }
    // The engine fixture is torn down first, while SDL's events are still running.
    void TearDown() override {
        EngineFixture::TearDown();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    // SDL_PushEvent copies the event, so the local one may go. It returns 1 when queued, 0 when
    // filtered out and a negative number on failure.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    host::InputSystem system{engine};
    host::SdlInput sdl;
};

TEST_F(SdlInputTest, QueuedEventsAreFedInTheNextFrame) {
    std::vector<Uint32> seen;
    // The listener gets the raw SDL events, so it also shows that the queue's order is kept.
    sdl.SetListener([&](const SDL_Event& e) { seen.push_back(e.type); });
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 80));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    engine.Frame(kFrame);
    const host::Input& in = system.input();
    // Losing focus let go of the button in the same frame: pressed and released.
    EXPECT_TRUE(in.pointerPressed());
    EXPECT_TRUE(in.pointerReleased());
    EXPECT_FALSE(in.pointerHeld());
    // 480 - 80 = 400: the release caused by the focus loss keeps the place of the press.
    EXPECT_EQ(in.pointerPosition(), (host::Vec2{40, 400}));
    EXPECT_TRUE(in.backPressed());
    EXPECT_FALSE(engine.focused());
    EXPECT_THAT(seen, ElementsAre(SDL_MOUSEBUTTONDOWN, SDL_KEYDOWN, SDL_WINDOWEVENT));
    Push(Plain(SDL_QUIT));
    engine.Frame(kFrame);
    // A press lasts for one frame; the Escape of the frame before is gone.
    EXPECT_FALSE(in.backPressed());
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(SdlInputTest, KeysSteerStepConfirmAndGoBackUntilThePointerIsUsed) {
    const host::Input& in = system.input();
    // Nothing releases D until further down, so it is still held in the second frame.
    Push(Key(SDL_KEYDOWN, SDLK_d, SDL_SCANCODE_D));
    Push(Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN));
    engine.Frame(kFrame);
    EXPECT_EQ(in.direction(), (host::Vec2{1, 0}));
    EXPECT_EQ(in.navigation(), (host::Vec2{1, 0}));
    EXPECT_TRUE(in.confirmPressed());
    EXPECT_TRUE(in.keysInUse());
    engine.Frame(kFrame);  // held, not pressed again
    EXPECT_EQ(in.direction(), (host::Vec2{1, 0}));
    EXPECT_EQ(in.navigation(), (host::Vec2{}));
    EXPECT_FALSE(in.confirmPressed());
    Push(Key(SDL_KEYUP, SDLK_d, SDL_SCANCODE_D));
    // Releasing D alone clears the direction; the press of the mouse is what takes the game out of
    // key use.
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 80));
    engine.Frame(kFrame);
    EXPECT_EQ(in.direction(), (host::Vec2{}));
    EXPECT_FALSE(in.keysInUse());
}

// A virtual controller, plugged in while the game runs, as SDL reports a real one.
TEST_F(SdlInputTest, AGameControllerConnectedWhileRunningIsPickedUpAndDropsWhenItGoes) {
    // Opened before a pad exists, so the one attached below can only be found through SDL's device
    // events.
    ASSERT_TRUE(sdl.OpenGameControllers());
    EXPECT_EQ(sdl.gameControllers(), 0u);
    SDL_VirtualJoystickDesc pad{};
    // SDL checks this version field and refuses the description when it does not match.
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "test pad";
    // The result is a device index, as SDL_JoystickOpen and SDL_JoystickDetachVirtual expect, or
    // negative on failure.
    const int device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    engine.Frame(kFrame);
    EXPECT_EQ(sdl.gameControllers(), 1u);
    // The test's own handle, needed to set the virtual buttons and axes; it is closed again before
    // the pad is detached.
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
    const host::Input& in = system.input();

    // Its buttons and stick, by SDL's mapping of the virtual device (button i is controller button i).
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // Negative is up to SDL, so the game sees (0, 1).
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    engine.Frame(kFrame);
    EXPECT_TRUE(in.confirmPressed());
    EXPECT_EQ(in.direction(), (host::Vec2{0, 1}));
    EXPECT_EQ(in.navigation(), (host::Vec2{0, 1}));
    // A stays down from the frame before, so the check on confirmPressed shows that a held button
    // does not confirm again.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
    engine.Frame(kFrame);
    EXPECT_TRUE(in.backPressed());
    EXPECT_FALSE(in.confirmPressed());

    SDL_JoystickClose(joystick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    engine.Frame(kFrame);
    EXPECT_EQ(sdl.gameControllers(), 0u);
    // The stick was never centred; it is the removal that brings the direction back to zero.
    EXPECT_EQ(in.direction(), (host::Vec2{}));
}

}  // namespace

// In a window whose shape gets bars, positions count from the play area's bottom-left corner.
TEST(SdlEventMapperBars, PositionsCountFromThePlayArea) {
    host::SdlEventMapper wide;
    wide.SetWindowSize(1280, 240);  // 21:9 is 560 wide: bars of 360 each side
    std::vector<InputEvent> out;
    // x is 640 - 360 = 280 from the left edge of the play area. There is no bar below it, so y is
    // just 240 - 120.
    wide.Map(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 120), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], InputEvent::PointerDown({280, 120}));

    host::SdlEventMapper tall;
    tall.SetWindowSize(405, 720);  // 4:3 is 304 high: bars of 208 above and below
    out.clear();
    // The middle of the window is 360 from the bottom; less the lower bar of 208 that leaves 152.
    // The width has no bars, so x is 405 / 2.
    tall.Map(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], InputEvent::PointerDown({202.5f, 152}));
}
