#include "app/replay/ReplayOverlay.hpp"

#include "app/replay/FatalHit.hpp"
#include "combat/HurtCore.hpp"
#include "constants/Tags.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr host::Color kShade{0, 0, 0, 0.75f};
/// The marks are sized for a 720-pixel-high screen and scaled with it.
constexpr float kReferenceHeight = 720;
/// World units beyond which a cause is circled where it met the ship rather than whole.
constexpr float kLongestCircled = 2.5f;

}  // namespace

void ReplayOverlay::Ring(host::Vec2 center, float radius, float width, host::Color color) {
    constexpr int kStrokes = 48;
    const float stroke = 2 * std::numbers::pi_v<float> * radius / kStrokes;
    for (int i = 0; i < kStrokes; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kStrokes;
        const host::Vec2 at = center + host::Vec2{std::cos(angle * host::kDegToRad), std::sin(angle * host::kDegToRad)} * radius;
        // Each stroke a little longer than its share, so the ring reads as one line.
        window_.DrawRect({at, {width, stroke * 1.15f + 1}, angle, color});
    }
}

void ReplayOverlay::Label(host::Vec2 circle, float radius, float scale) {
    const std::string& name = fatal_->found()->cause.name;
    const float size = 34 * scale;
    const host::Vec2 text = window_.MeasureText(name, "", size);
    const host::Vec2 pad{12 * scale, 6 * scale};
    const host::ScreenSize screen = window_.screenSize();
    const auto width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    // Above the ring, unless that leaves the screen; kept inside it sideways.
    const float half = text.x * 0.5f + pad.x;
    host::Vec2 at{std::clamp(circle.x, half, std::max(half, width - half)), circle.y + radius + text.y * 0.5f + pad.y * 2};
    if (at.y + text.y * 0.5f + pad.y > height) at.y = circle.y - radius - text.y * 0.5f - pad.y * 2;
    Plate(name, at, text + pad * 2, size, kCauseColor);
}

void ReplayOverlay::Plate(const std::string& text, host::Vec2 at, host::Vec2 plate, float size, host::Color color) {
    window_.DrawRect({at, plate, 0, kShade});
    host::TextDraw draw;
    draw.text = text;
    draw.pixelSize = size;
    draw.color = color;
    draw.position = at;
    window_.DrawText(draw);
}

void ReplayOverlay::Marks(float scale) {
    const host::Scene* scene = game_.scene();
    const host::RenderWorld* world = scene ? scene->FindSystem<host::RenderWorld>() : nullptr;
    const host::Camera* camera = world ? world->MainCamera() : nullptr;
    if (!camera) return;
    const auto screen = [&](host::Vec2 p) { return camera->WorldToScreenPoint({p.x, p.y, 0}).xy(); };
    const auto pixels = [&](float units) { return (screen({units, 0}) - screen({0, 0})).Magnitude(); };
    // Where the core stands, or, once the ship is gone, where it took the fatal hit.
    const host::Entity* core = scene->FindWithTag(k::Tags::PLAYER_CORE);
    std::optional<host::Vec2> coreAt;
    if (core && core->activeInHierarchy()) coreAt = core->position().xy();
    else if (fatal_->found()) coreAt = fatal_->found()->core;
    if (coreAt) {
        const host::Vec2 at = screen(*coreAt);
        const float radius = std::max(pixels(HurtCore::kRadius), 3 * scale);
        window_.DrawRect({at, {radius * 1.5f, radius * 1.5f}, 45, kCoreColor});
        Ring(at, radius + 7 * scale, 5 * scale, kShade);
        Ring(at, radius + 7 * scale, 2.5f * scale, kCoreColor);
    }
    if (const auto& fatal = fatal_->found()) {
        const host::Bounds2D& box = fatal->cause.where;
        // A long cause (a beam across the screen) is circled where it met the ship.
        const bool long_ = std::max(box.size().x, box.size().y) > kLongestCircled;
        const host::Vec2 near{std::clamp(fatal->ship.x, box.min.x, box.max.x), std::clamp(fatal->ship.y, box.min.y, box.max.y)};
        const host::Vec2 at = screen(long_ ? near : box.center());
        const float units = long_ ? kLongestCircled * 0.25f : box.size().Magnitude() * 0.5f;
        const float radius = std::max(pixels(units), 14 * scale) + 12 * scale;
        Ring(at, radius, 9 * scale, kShade);
        Ring(at, radius, 5 * scale, kCauseColor);
        Label(at, radius, scale);
    }
}

void ReplayOverlay::DrawCaption(float scale) {
    const float size = 26 * scale;
    const host::Vec2 text = window_.MeasureText(caption_, "", size);
    const host::Vec2 pad{14 * scale, 6 * scale};
    const host::ScreenSize screen = window_.screenSize();
    // At the foot of the screen (screen y grows upwards), below the play: the HUD keeps to the top.
    const host::Vec2 at{static_cast<float>(screen.width) * 0.5f, text.y * 0.5f + pad.y + 14 * scale};
    Plate(caption_, at, text + pad * 2, size, kCaptionColor);
}

void ReplayOverlay::EndFrame() {
    if (window_.drawsFrames()) {
        const float scale = static_cast<float>(window_.screenSize().height) / kReferenceHeight;
        if (fatal_) Marks(scale);
        if (!caption_.empty()) DrawCaption(scale);
    }
    window_.EndFrame();
}
