#include "content/LevelHud.hpp"

#include "constants/Layers.hpp"
#include "content/BossBar.hpp"
#include "content/UiParts.hpp"
#include "hud/BannerFade.hpp"
#include "hud/NotificationUI.hpp"
#include "hud/PlayerHPUpdate.hpp"
#include "hud/ChainDisplay.hpp"
#include "hud/ScoreTracker.hpp"
#include "hud/TextStyle.hpp"
#include "hud/UICoins.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <memory>
#include <string>

namespace {

using host::Entity;
using namespace content::ui;

constexpr float kIcon = 64;        // the coin icon (docs/art.md)
// Health icons: a full row of ten ends left of the score on the narrowest play area (4:3).
constexpr float kHealthIconSize = 48;
constexpr float kIconStep = 52;    // from one health icon to the next
constexpr float kScoreWidth = 300;  // seven digits at 64
constexpr float kMargin = 32;      // from the screen's edges, as the pause button
constexpr float kNoticeTime = 2.5f;  // seconds a notice stays, fades included

std::shared_ptr<const host::AnimatorController> BannerController() {
    using C = host::AnimatorController;
    auto c = std::make_shared<C>();
    c->name = "Notification";
    c->parameters = {{"Show", C::ParameterType::Trigger}};
    c->states = {
        {.name = "Hidden", .loop = true},
        {.name = "Show",
         .duration = kNoticeTime,
         .transitions = {{.to = "Hidden", .exitTime = 1}},
         .events = {{0, "FadeIn"}, {kNoticeTime - 0.3f, "FadeOut"}}},
    };
    // A new notice restarts the banner.
    c->anyState = {{.to = "Show", .conditions = {C::Trigger("Show")}}};
    return c;
}

}  // namespace

void RegisterLevelHud(host::Engine& engine) {
    engine.templates().Register(std::string(content::kHealthIcon), [](Entity& root) {
        root.layer = k::Layers::UI;
        auto& rect = root.Add<host::RectTransform>();
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.pivot = {0, 0.5f};
        rect.sizeDelta = {kHealthIconSize, kHealthIconSize};
        Picture(root, "ui_health_icon");
    });
}

void BuildLevelHud(host::Scene& scene, Entity& canvas) {
    Entity& hud = Filling(scene, "Panel_HUD", canvas);

    // Health: one icon per hit point, left to right from the top-left corner.
    Entity& health = Element(scene, "Panel_Health", hud, {0, 1}, {0, 1}, {kMargin, -kMargin}, {kIconStep * 10, kIcon});
    auto& bar = health.Add<PlayerHPUpdate>();
    bar.UI_Life = std::string(content::kHealthIcon);
    bar.iconSpacing = kIconStep;

    // Score: seven digits at the top centre, revealed with the scramble when the HUD appears.
    Entity& score = Element(scene, "Text_Score", hud, {0.5f, 1}, {0.5f, 1}, {0, -24}, {kScoreWidth, 80});
    Label(score, "0000000", 64, false);
    score.Add<ScoreTracker>();
    score.Add<TextStyle>();
    // The chain multiplier, right of the score.
    Entity& chain = Element(scene, "Text_Chain", hud, {0.5f, 1}, {0.5f, 1}, {kScoreWidth / 2 + 70, -36}, {120, 60});
    Label(chain, "", 48, false).alignment = host::TextAnchor::MiddleLeft;
    chain.Add<ChainDisplay>();
    chain.Add<TextStyle>();

    // Coins: the icon, the balance to its right, left of the pause button (96 units wide).
    Entity& coins = Element(scene, "Panel_Coins", hud, {1, 1}, {1, 1}, {-(kMargin + 96 + 40), -(kMargin + 16)}, {280, kIcon});
    Picture(Element(scene, "Icon_Coin", coins, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kIcon, kIcon}), "ui_coin_icon");
    Entity& balance = Element(scene, "Text_Coins", coins, {0, 0.5f}, {0, 0.5f}, {kIcon + 12, 0}, {280 - kIcon - 12, kIcon});
    Label(balance, "", 48, false).alignment = host::TextAnchor::MiddleLeft;
    balance.Add<UICoins>();

    // The notice banner under the score; each notice scrambles in.
    Entity& banner = Element(scene, "Panel_Notification", hud, {0.5f, 1}, {0.5f, 1}, {0, -112}, {900, 110});
    Picture(banner, "ui_notice_banner");
    Entity& notice = Element(scene, "Text_Notification", banner, kCentre, kCentre, {0, 0}, {760, 70});
    Label(notice, "", 48, false);
    notice.Add<TextStyle>();
    banner.Add<host::Animator>(BannerController());
    banner.Add<BannerFade>();
    banner.Add<NotificationUI>();

    BuildBossBar(scene, hud);
}
