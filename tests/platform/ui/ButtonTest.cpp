/*
 * Builds small canvases of buttons, sends them taps or direct clicks, and checks which handlers
 * ran. Each button made by the fixture adds its name to one shared list, so that list gives both
 * the receivers and their order. Taps are given in screen pixels and go through the scripted input
 * and the choice of the topmost element, while SendPointerClick addresses an entity directly and
 * skips that choice. The later tests cover the click event itself: listeners bound by name,
 * listeners changed during a click, and a scene unloaded by one.
 */
#include "platform/log/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerClick.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Rectangle.hpp"
#include "platform/ui/Text.hpp"
#include "support/RenderFixture.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using host::Button;
using host::Entity;
using host::Vec2;
using testing::ElementsAre;

namespace {

class ButtonTest : public testing_support::RenderFixture {
public:  // the tap cases' set-ups build with these
    // A 1920x1080 canvas on the 1280x720 screen: 2/3 of a pixel per unit, centre (640, 360).
    Entity& Canvas(int order = 0) {
        Entity& e = scene().CreateEntity("Canvas");
        e.Add<host::Canvas>().sortingOrder = order;
        return e;
    }
    Entity& Widget(Entity& parent, const std::string& name, Vec2 at, Vec2 size) {
        Entity& e = scene().CreateEntity(name, &parent);
        auto& rt = e.Add<host::RectTransform>();
        rt.SetAnchoredPosition(at);
        rt.sizeDelta = size;
        return e;
    }
    Button& ButtonOn(Entity& parent, const std::string& name, Vec2 at, Vec2 size) {
        Entity& e = Widget(parent, name, at, size);
        // The image is what the button draws; its colour in the draw call is where the pressed and
        // disabled tints show up.
        e.Add<host::Image>();
        auto& b = e.Add<Button>();
        // The name is captured by copy because the parameter may refer to a temporary that is gone
        // by the time of a click.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

// A: 300x100 units at the centre, screen x [540, 740]. B: 100x100 at (150, 0), screen x
// [706.7, 773.3], drawn after A, so it covers A's right end.
constexpr Vec2 kOnlyA{600, 360}, kOverlap{720, 360}, kOutside{100, 100};

// One tap and the clicks it should cause. An empty setUp leaves the two buttons as built; down and
// up are screen pixels and may differ, to press in one place and release in another.
struct TapCase {
    const char* name;
    std::function<void(ButtonTest& t, Entity& canvas, Button& a, Button& b)> setUp;
    Vec2 down, up;
    std::vector<std::string> clicked;
};
// A click needs press and release to land on the same button. (720, 360) lies inside both
// rectangles but counts as B, so pressing A at (600, 360) and releasing there clicks neither.
// (560, 380) is still on A, whose height of 100 units spans y from 326.7 to 393.3.
const TapCase kTapCases[] = {
    {"InsideA", {}, kOnlyA, kOnlyA, {"A"}},
    {"WhereBCoversA", {}, kOverlap, kOverlap, {"B"}},
    {"Outside", {}, kOutside, kOutside, {}},
    {"PressedInsideReleasedOutside", {}, kOnlyA, kOutside, {}},
    {"PressedOutsideReleasedInside", {}, kOutside, kOnlyA, {}},
    {"PressedOnAReleasedOnB", {}, kOnlyA, kOverlap, {}},
    {"MovedWithinA", {}, kOnlyA, {560, 380}, {"A"}},
    {"ANotInteractable", [](ButtonTest&, Entity&, Button& a, Button&) { a.interactable = false; }, kOnlyA, kOnlyA, {}},
    {"BNotInteractableStillCoversA", [](ButtonTest&, Entity&, Button&, Button& b) { b.interactable = false; },
     kOverlap, kOverlap, {}},
    {"BInactiveUncoversA", [](ButtonTest&, Entity&, Button&, Button& b) { b.entity().SetActive(false); }, kOverlap,
     kOverlap, {"A"}},
    {"ALabelOnAPassesTheTapToA",
     [](ButtonTest& t, Entity&, Button& a, Button&) {
         // The label covers the whole of A and takes the pointer itself, but it is a child of A,
         // so the tap reaches the button above it in the hierarchy.
         Entity& label = t.Widget(a.entity(), "label", {0, 0}, {300, 100});
         label.Add<host::Text>().raycastTarget = true;
     },
     kOnlyA, kOnlyA, {"A"}},
    {"APanelOverASwallowsTheTap",
     [](ButtonTest& t, Entity& canvas, Button&, Button&) {
         // The panel is a child of the canvas, not of A, and is created after both buttons, so it
         // is drawn over them and has no button above it to pass the tap to.
         t.Widget(canvas, "panel", {0, 0}, {1920, 1080}).Add<host::Rectangle>();
     },
     kOnlyA, kOnlyA, {}},
    {"APanelThatIgnoresThePointerDoesNot",
     [](ButtonTest& t, Entity& canvas, Button&, Button&) {
         t.Widget(canvas, "panel", {0, 0}, {1920, 1080}).Add<host::Rectangle>().raycastTarget = false;
     },
     kOnlyA, kOnlyA, {"A"}},
    {"ACanvasDrawnOnTopWins",
     [](ButtonTest& t, Entity&, Button&, Button&) {
         // The higher sorting order puts this canvas above the first one, whose order is 0.
         Entity& top = t.Canvas(1);
         t.ButtonOn(top, "C", {0, 0}, {300, 100});
     },
     kOnlyA, kOnlyA, {"C"}},
};

class ButtonTaps : public ButtonTest, public testing::WithParamInterface<TapCase> {};

TEST_P(ButtonTaps, ATapClicksTheTopmostButtonUnderThePointer) {
    const TapCase& c = GetParam();
    Entity& canvas = Canvas();
    Button& a = ButtonOn(canvas, "A", {0, 0}, {300, 100});
    Button& b = ButtonOn(canvas, "B", {150, 0}, {100, 100});
    // Runs after both buttons exist, so what it adds to the canvas is drawn over them. Calling an
    // empty std::function would throw, hence the test.
    if (c.setUp) c.setUp(*this, canvas, a, b);
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.clicked);
}
INSTANTIATE_TEST_SUITE_P(Pointers, ButtonTaps, testing::ValuesIn(kTapCases),
                         [](const testing::TestParamInfo<TapCase>& p) { return std::string(p.param.name); });

TEST_F(ButtonTest, APressAndReleaseInOneFrameIsATapAndAHeldPressTintsTheButton) {
    Entity& canvas = Canvas();
    Button& a = ButtonOn(canvas, "A", {0, 0}, {300, 100});
    // Both events are queued before the frame runs, so the button meets the press and the release
    // in the same frame.
    input.PointerDown(kOnlyA);
    input.PointerUp(kOnlyA);
    Frames(1);
    EXPECT_THAT(clicks, ElementsAre("A"));

    input.NewFrame();
    input.PointerDown(kOnlyA);
    Frames(1);
    EXPECT_TRUE(a.pressed());
    ASSERT_EQ(backend.calls().size(), 1u);
    EXPECT_EQ(backend.calls()[0].color, a.pressedColor);
    input.NewFrame();
    input.PointerUp(kOutside);
    Frames(1);
    EXPECT_FALSE(a.pressed());
    a.interactable = false;
    Frames(1);
    EXPECT_EQ(backend.calls()[0].color, a.disabledColor);
}

// Counts the clicks that reach a handler other than the button, to show which components of an
// entity are called.
struct ClickCounter : host::Component, host::PointerClickHandler {
    int clicks = 0;
    void OnPointerClick() override { ++clicks; }
};

TEST_F(ButtonTest, SendingAClickRunsEveryActiveClickHandlerOfThatEntityOnly) {
    Entity& canvas = Canvas();
    Button& a = ButtonOn(canvas, "A", {0, 0}, {300, 100});
    Entity& child = scene().CreateEntity("child", &a.entity());
    auto& childCounter = child.Add<ClickCounter>();
    auto& counter = a.entity().Add<ClickCounter>();
    auto& disabled = a.entity().Add<ClickCounter>();
    disabled.SetEnabled(false);

    EXPECT_TRUE(host::SendPointerClick(a.entity()));
    EXPECT_THAT(clicks, ElementsAre("A"));
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(disabled.clicks, 0);
    EXPECT_EQ(childCounter.clicks, 0);

    // Being uninteractable silences only the button's own listeners; the counter beside it is
    // still called and goes to 2.
    a.interactable = false;
    host::SendPointerClick(a.entity());
    EXPECT_THAT(clicks, ElementsAre("A"));
    EXPECT_EQ(counter.clicks, 2);

    Entity& plain = scene().CreateEntity("plain", &canvas);
    EXPECT_FALSE(host::SendPointerClick(plain));
}

struct Launcher : host::Component {
    int launches = 0;
    Launcher() {
        ExposeOperation("EventLaunchShip", [this] { ++launches; });
    }
};

TEST_F(ButtonTest, ListenersBoundByOperationNameCallItAndAMissingOneIsLogged) {
    Entity& canvas = Canvas();
    Button& a = ButtonOn(canvas, "A", {0, 0}, {300, 100});
    Entity& hangar = scene().CreateEntity("Hangar");
    auto& launcher = hangar.Add<Launcher>();
    a.onClick.AddCall(hangar.ref(), "EventLaunchShip");
    a.onClick.AddCall(hangar.ref(), "NoSuchOperation");
    std::vector<std::string> warnings;
    // The sink holds a reference to the local list, so the old one must be put back before this
    // test returns.
    auto old = host::Log::SetSink([&](host::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    Tap(kOnlyA);
    host::Log::SetSink(old);
    EXPECT_EQ(launcher.launches, 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("NoSuchOperation"), std::string::npos);

    scene().Destroy(hangar);
    Frames(1);
    Tap(kOnlyA);  // the bound target is gone: skipped quietly
    EXPECT_THAT(clicks, ElementsAre("A", "A"));
}

TEST_F(ButtonTest, ListenersChangedDuringAClickApplyFromTheNextOne) {
    Entity& canvas = Canvas();
    Button& a = ButtonOn(canvas, "A", {0, 0}, {300, 100});
    // Declared ahead of the listener because the lambda removes itself by this id, which is known
    // only once AddListener has returned.
    host::ClickEvent::Id self = 0;
    self = a.onClick.AddListener([&] {
        clicks.push_back("once");
        a.onClick.RemoveListener(self);
        a.onClick.AddListener([&] { clicks.push_back("added"); });
    });
    host::SendPointerClick(a.entity());
    EXPECT_THAT(clicks, ElementsAre("A", "once"));
    host::SendPointerClick(a.entity());
    EXPECT_THAT(clicks, ElementsAre("A", "once", "A", "added"));
}

TEST_F(ButtonTest, AClickThatUnloadsTheSceneEndsSafely) {
    Entity& canvas = Canvas();
    Button& a = ButtonOn(canvas, "A", {0, 0}, {300, 100});
    // Gives the entity a second click handler after the button, so the scene is unloaded while the
    // click still has a handler to go.
    a.entity().Add<ClickCounter>();
    a.onClick.AddListener([this] { engine.LoadScene("Test"); });  // outside a frame: at once
    EXPECT_TRUE(host::SendPointerClick(a.entity()));
    // The canvas and button references died with the old scene, so only the newly loaded one is
    // asked.
    EXPECT_EQ(scene().EntityCount(), 0u);
}

}  // namespace
