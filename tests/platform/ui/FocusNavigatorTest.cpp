// Walking a menu with keys: the choice of the next button, and the navigator on a canvas fed
// through the real input path.
#include "platform/input/Input.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FocusNavigation.hpp"
#include "platform/ui/FocusNavigator.hpp"
#include "platform/ui/Image.hpp"
#include "support/InterfaceFixture.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using host::Entity;
using host::InputEvent;
using host::Rect;
using host::Vec2;
using testing::ElementsAre;

namespace {

constexpr Vec2 kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1};

Rect Box(float x, float y, float w = 100, float h = 60) { return Rect::FromCenter({x, y}, {w, h}); }

struct NearestCase {
    const char* name;
    Rect from;
    Vec2 direction;
    std::vector<Rect> candidates;
    int chosen;
};
const std::vector<Rect> kGrid = {Box(300, 500), Box(100, 300), Box(300, 300)};  // from (100, 500)
const NearestCase kNearestCases[] = {
    {"RightAlongTheRow", Box(100, 500), kRight, kGrid, 0},
    {"DownAlongTheColumn", Box(100, 500), kDown, kGrid, 1},
    {"NothingToTheLeft", Box(100, 500), kLeft, kGrid, -1},
    {"NothingAbove", Box(100, 500), kUp, kGrid, -1},
    {"TheNearerOfTwoInTheLane", Box(0, 0), kDown, {Box(0, -400), Box(0, -150)}, 1},
    {"InTheLaneBeatsNearerButOffIt", Box(0, 0), kRight, {Box(120, 200), Box(400, 20)}, 1},
    {"OffEveryLaneDistanceAcrossCountsTwice", Box(0, 0), kRight, {Box(150, 300), Box(500, 100)}, 1},
    {"AButtonLevelWithTheFocusIsNotThatWay", Box(0, 0), kDown, {Box(300, 0)}, -1},
    {"AWideButtonBelowANarrowOneIsInItsLane", Box(0, 0), kDown, {Box(200, -200, 600)}, 0},
    {"NoCandidates", Box(0, 0), kUp, {}, -1},
};

class FocusNavigatorNearest : public testing::TestWithParam<NearestCase> {};

TEST_P(FocusNavigatorNearest, ChoosesTheNearestButtonThatWayKeepingToRowsAndColumns) {
    const NearestCase& c = GetParam();
    EXPECT_EQ(host::FocusNavigator::Nearest(c.from, c.direction, c.candidates), c.chosen);
}
INSTANTIATE_TEST_SUITE_P(Layouts, FocusNavigatorNearest, testing::ValuesIn(kNearestCases),
                         [](const testing::TestParamInfo<NearestCase>& p) { return std::string(p.param.name); });

// Menus on a 1920x1080 canvas on the 1280x720 screen, walked through scripted input.
class FocusNavigatorTest : public testing_support::InterfaceFixture {
protected:
    FocusNavigatorTest() {
        canvas = &scene().CreateEntity("Canvas");
        canvas->Add<host::Canvas>();
    }
    /// A menu panel with buttons at the given canvas positions, named by `names`.
    host::FocusNavigator& Menu(const std::string& name, const std::vector<std::pair<std::string, Vec2>>& buttons) {
        Entity& panel = scene().CreateEntity(name, canvas);
        for (const auto& [button, at] : buttons) {
            Entity& e = scene().CreateEntity(button, &panel);
            auto& rect = e.Add<host::RectTransform>();
            rect.SetAnchoredPosition(at);
            rect.sizeDelta = {300, 100};
            e.Add<host::Image>();
            e.Add<host::Button>().onClick.AddListener([this, button] { clicks.push_back(button); });
        }
        return panel.Add<host::FocusNavigator>();
    }
    std::string Focused(host::FocusNavigator& nav) {
        Entity* f = nav.focused();
        return f ? f->name : "";
    }
    /// Rectangles of the ring's colour in the last frame's drawing.
    int RingBars() const {
        int n = 0;
        for (const auto& call : backend.calls())
            n += call.kind == host::NullRenderBackend::Kind::Rect && call.color == host::FocusNavigator{}.ringColor;
        return n;
    }
    Entity* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FocusNavigatorTest, KeysMoveTheFocusAndConfirmClicksThroughTheClickPath) {
    auto& nav = Menu("Menu", {{"Top", {0, 200}}, {"Middle", {0, 0}}, {"Bottom", {0, -200}}});
    Frames(1);
    EXPECT_EQ(Focused(nav), "Top");  // the top-left one without a `first`
    EXPECT_FALSE(nav.ringShown());
    EXPECT_EQ(RingBars(), 0);

    // The first step after the pointer (or at the start) only shows where the focus is.
    Feed(InputEvent::Navigate(kDown));
    EXPECT_EQ(Focused(nav), "Top");
    EXPECT_TRUE(nav.ringShown());
    EXPECT_EQ(RingBars(), 4);
    Feed(InputEvent::Navigate(kDown));
    EXPECT_EQ(Focused(nav), "Middle");
    // An uninteractable button is passed over.
    Find("Bottom")->Get<host::Button>()->interactable = false;
    Feed(InputEvent::Navigate(kDown));
    EXPECT_EQ(Focused(nav), "Middle");
    Feed(InputEvent::Confirm());
    EXPECT_THAT(clicks, ElementsAre("Middle"));
    Find("Middle")->Get<host::Button>()->interactable = false;
    Feed(InputEvent::Confirm());  // the focus falls back to a button that can take it
    EXPECT_THAT(clicks, ElementsAre("Middle", "Top"));

    // A tap hides the ring; the next step shows it again without moving.
    Tap(*Find("Top"));
    EXPECT_FALSE(nav.ringShown());
    EXPECT_EQ(RingBars(), 0);
    Feed(InputEvent::Navigate(kDown));
    EXPECT_EQ(Focused(nav), "Top");
    EXPECT_TRUE(nav.ringShown());
}

// Reads the back key in its per-frame hook, as the pause button does.
struct BackWatcher : host::Component {
    void OnFrame() override {
        if (engine().Find<host::Input>()->backPressed()) ++seen;
    }
    int seen = 0;
};

TEST_F(FocusNavigatorTest, TheMenuOpenedLastTakesTheKeysAndItsBackButtonTakesTheBackKey) {
    auto& watcher = scene().CreateEntity("Watcher").Add<BackWatcher>();
    auto& lower = Menu("Lower", {{"Lower_A", {-300, 0}}, {"Lower_B", {300, 0}}});
    auto& upper = Menu("Upper", {{"Resume", {0, 100}}, {"Quit", {0, -100}}});
    upper.back = Find("Resume")->ref();
    upper.first = Find("Quit")->ref();
    Find("Resume")->Get<host::Button>()->onClick.AddListener([this] { Find("Upper")->SetActive(false); });
    Frames(1);
    EXPECT_EQ(host::FocusNavigation::Top(scene()), &upper);
    EXPECT_EQ(Focused(upper), "Quit");

    Feed(InputEvent::Back());
    EXPECT_THAT(clicks, ElementsAre("Resume"));
    EXPECT_EQ(watcher.seen, 0);  // the menu took it
    EXPECT_EQ(host::FocusNavigation::Top(scene()), &lower);

    // Without a back button the back key goes on as usual; keys walk the menu below now.
    Feed(InputEvent::Back());
    EXPECT_EQ(watcher.seen, 1);
    Feed(InputEvent::Navigate(kRight));
    Feed(InputEvent::Confirm());
    EXPECT_THAT(clicks, ElementsAre("Resume", "Lower_B"));

    // Opened again, the upper menu starts on its `first` button and takes the keys back.
    Find("Upper")->SetActive(true);
    Feed(InputEvent::Confirm());
    EXPECT_THAT(clicks, ElementsAre("Resume", "Lower_B", "Quit"));
}

}  // namespace
