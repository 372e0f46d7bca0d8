// The small interface components: the back key as a tap, the web-page button, and the damage
// pop-ups with their placement over the world.
#include "core/EventManager.hpp"
#include "menu/PopUpBehavior.hpp"
#include "menu/PopUpsControl.hpp"
#include "menu/UIButtonBack.hpp"
#include "menu/UIButtonGoToUrl.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/device/Device.hpp"
#include "platform/engine/ScopedService.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"
#include "support/InterfaceFixture.hpp"
#include "support/LogCapture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace {

// Puts each test's controls under one canvas, so that they compete for the same taps and back
// presses.
class PopUpsAndButtonsTest : public testing_support::InterfaceFixture {
protected:
    PopUpsAndButtonsTest() {
        canvas = &scene().CreateEntity("Canvas");
        canvas->Add<host::Canvas>();
    }
    // No position is given, so controls made here share one default place and overlap. Without
    // `withButton` the entity has no host::Button, hence nothing for a tap to reach.
    host::Entity& ButtonEntity(const char* name, bool withButton = true) {
        host::Entity& e = scene().CreateEntity(name, canvas);
        e.Add<host::RectTransform>().sizeDelta = {100, 100};
        if (withButton) e.Add<host::Button>();
        return e;
    }
    host::Entity* canvas = nullptr;
};

TEST_F(PopUpsAndButtonsTest, TheBackKeyTapsTheControlThatMeansBackAndOnlyOnce) {
    host::Entity& close = ButtonEntity("Close");
    close.Add<UIButtonBack>();
    host::Entity& next = ButtonEntity("Next window's close");
    next.Add<UIButtonBack>();
    next.SetActive(false);
    host::Entity& plain = ButtonEntity("No handlers", false);  // ignores the key
    plain.Add<UIButtonBack>();
    std::vector<std::string> taps;
    close.Get<host::Button>()->onClick.AddListener([&] {
        taps.push_back("close");
        // The second control becomes able to answer while the first press is still being handled.
        // Were the press passed on after the click, one Back would record both "close" and "next".
        next.SetActive(true);  // opens a window whose close button also answers the key
    });
    next.Get<host::Button>()->onClick.AddListener([&] { taps.push_back("next"); });
    Frames(1);

    Feed(host::InputEvent::Back());
    EXPECT_EQ(taps, std::vector<std::string>{"close"}) << "the press is used up by the first control";
    close.SetActive(false);  // the first window closed: the next one's control answers
    Feed(host::InputEvent::Back());
    EXPECT_EQ(taps, (std::vector<std::string>{"close", "next"}));

    // The count staying at 2 shows that the disabled button runs no listener, though its entity is
    // still active.
    next.Get<host::Button>()->interactable = false;  // a disabled control takes the key and ignores it
    Feed(host::InputEvent::Back());
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(PopUpsAndButtonsTest, AControlCoveredByAWindowLeavesTheBackKeyToTheWindow) {
    host::Entity& under = ButtonEntity("Under");
    under.Add<UIButtonBack>();
    host::Entity& cover = ButtonEntity("Question");  // over it, drawn later
    // At 400 by 400 it covers the 100 by 100 control beneath completely.
    cover.Get<host::RectTransform>()->sizeDelta = {400, 400};
    cover.Add<UIButtonBack>();
    cover.SetActive(false);
    std::vector<std::string> taps;
    under.Get<host::Button>()->onClick.AddListener([&] { taps.push_back("under"); });
    cover.Get<host::Button>()->onClick.AddListener([&] { taps.push_back("question"); });
    // The lower control has a frame to itself before the cover appears, so being there first must
    // not win it the key.
    Frames(1);
    cover.SetActive(true);
    Feed(host::InputEvent::Back());
    cover.SetActive(false);
    Feed(host::InputEvent::Back());
    EXPECT_EQ(taps, (std::vector<std::string>{"question", "under"}));
}

TEST_F(PopUpsAndButtonsTest, TheWebButtonOpensItsAddressAndOnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    host::Device::UrlOpener opener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // Declared after `opener`, so it is destroyed before the function it points to.
    host::ScopedService<host::Device::UrlOpener> openerOn(engine, &opener);
    host::Entity& web = ButtonEntity("Web");
    web.Add<UIButtonGoToUrl>().targetUrl = "https://starwake.example/";
    Frames(1);
    Tap(web);
    EXPECT_EQ(opened, std::vector<std::string>{"https://starwake.example/"});

    testing_support::LogCapture log;
    // Local files, scripts, an option-like word and a scheme with no host after it must all be
    // refused before the opener is called.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "http://"}) {
        EXPECT_FALSE(host::Device::OpenUrl(engine, bad)) << bad;
    }
    // Still 1, from the tap on the button: no refused address reached the opener.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"not a web address", "file:///etc/passwd"}), 1);
    // The scheme is matched whatever its case.
    EXPECT_TRUE(host::Device::OpenUrl(engine, "HTTP://Example.org/page"));
}

// Adds a camera, a pop-up template and a layer stretched over the canvas, so that a damage event
// can be followed from world position to text.
class PopUpsTest : public PopUpsAndButtonsTest {
protected:
    PopUpsTest() {
        host::Entity& cam = scene().CreateEntity("Main Camera");
        cam.tag = "MainCamera";
        // Off the origin in x and y, so a conversion that forgot the camera's position would fail
        // the tests.
        cam.localPosition = {3, 1, -10};
        cam.Add<host::Camera>().orthographicSize = 5;
        // The pop-up: a text that ends itself when its animation does.
        using C = host::AnimatorController;
        // The template's lambda holds its own reference, which keeps the controller alive after
        // this constructor returns.
        auto fade = std::make_shared<C>();
        // The event falls at 0.8 s, the very end of the state, so the text is not removed before
        // its animation has run.
        fade->states = {{.name = "Float", .duration = 0.8f, .events = {{0.8f, "DestroyMe"}}}};
        engine.templates().Register("PopUp", [fade](host::Entity& e) {
            e.Add<host::RectTransform>().sizeDelta = {200, 80};
            e.Add<host::Text>();
            e.Add<host::Animator>(fade);
            e.Add<PopUpBehavior>();
        });
        layer = &scene().CreateEntity("PopUps", canvas);
        auto& rect = layer->Add<host::RectTransform>();
        // Anchors at opposite corners with a zero sizeDelta give the layer the canvas's own size.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.sizeDelta = {0, 0};
        popUps = &layer->Add<PopUpsControl>();
        // Must equal the name the template was registered under.
        popUps->_popUp_Damage = "PopUp";
        Frames(1);
    }
    host::Entity* layer = nullptr;
    PopUpsControl* popUps = nullptr;
};

TEST_F(PopUpsTest, AWorldPointMapsToTheLayerMeasuredFromItsCentre) {
    const host::Vec2 size = layer->Get<host::RectTransform>()->size();
    ASSERT_GT(size.x, 0);
    const host::Camera& camera = *host::Camera::Main(scene());
    // The camera stands at (3, 1), so that world point is the middle of the view and maps to zero.
    EXPECT_EQ(popUps->WorldToGuiPoint({3, 1, 0}), host::Vec3(0, 0, 0));
    // Ten units in front of a camera at z -10 is the plane z = 0; the view's lower left corner
    // must land at minus half the layer's size.
    const host::Vec3 corner = popUps->WorldToGuiPoint(camera.ViewportToWorldPoint({0, 0, 10}));
    EXPECT_NEAR(corner.x, -size.x / 2, 1e-2);
    EXPECT_NEAR(corner.y, -size.y / 2, 1e-2);
}

TEST_F(PopUpsTest, DamageOnScreenShowsItsNumberThereUntilTheAnimationEnds) {
    engine.Service<EventManager>().ReceiveDamage(2, {3, 1, 0});
    engine.Service<EventManager>().ReceiveDamage(0.5f, {3, 1, 0});
    // Both texts exist as soon as the events return, with no frame run between.
    ASSERT_EQ(layer->children().size(), 2u);
    EXPECT_EQ(layer->children()[0]->Get<host::Text>()->text, "-2");
    // A fraction keeps its digits, while the whole number above shows no ".0".
    EXPECT_EQ(layer->children()[1]->Get<host::Text>()->text, "-0.5");
    EXPECT_EQ(layer->children()[0]->Get<host::RectTransform>()->anchoredPosition(), host::Vec2(0, 0));
    // One second outlasts the 0.8 s animation, so both pop-ups must be gone.
    RunFor(1);
    EXPECT_TRUE(layer->children().empty());
    layer->SetActive(false);  // no longer listening
    engine.Service<EventManager>().ReceiveDamage(1, {3, 1, 0});
    EXPECT_TRUE(layer->children().empty());
}

}  // namespace
