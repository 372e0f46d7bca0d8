/*
 * Matches each pointer release with the press before it and clicks the entity both landed on.
 * BeginFrame reads Input, asks TargetAt for the entity, and keeps it in the scene's PointerPress
 * between frames. The target's Button shows as pressed until the release or a newer press.
 */
#include "platform/ui/PointerEvents.hpp"

#include "platform/input/Input.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneSystem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/PointerClick.hpp"

namespace host {
namespace {

// The press in progress, kept by the scene so that it ends with it.
struct PointerPress : SceneSystem {
    explicit PointerPress(Scene&) {}
    EntityRef target;
};

}  // namespace

void PointerEvents::SetPressed(Entity* e, bool pressed) {
    if (!e) return;
    if (Button* b = e->Get<Button>()) b->pressed_ = pressed;
}

Entity* PointerEvents::TargetAt(const Scene& scene, Vec2 screen) {
    const RenderWorld* world = scene.FindSystem<RenderWorld>();
    if (!world) return nullptr;
    Entity* hit = nullptr;
    const Canvas* hitCanvas = nullptr;
    for (ScreenOverlay* overlay : world->overlays()) {
        const auto* canvas = dynamic_cast<const Canvas*>(overlay);
        if (!canvas) continue;
        // Overlays are listed in activation order, which breaks ties of sortingOrder as drawn.
        if (hitCanvas && canvas->sortingOrder < hitCanvas->sortingOrder) continue;
        // A canvas without a hit leaves the earlier result standing, so a tap passes through its
        // empty areas to canvases below.
        if (Entity* e = canvas->Raycast(screen)) {
            hit = e;
            hitCanvas = canvas;
        }
    }
    // Only the front element's ancestors are searched, up to and including the canvas entity; a
    // handler behind it is not tried.
    for (Entity* e = hit; e; e = e->parent()) {
        if (HasPointerClickHandler(*e)) return e;
        if (e == &hitCanvas->entity()) break;
    }
    return nullptr;
}

void PointerEvents::BeginFrame(Engine& engine) {
    const Input* input = engine.Find<Input>();
    Scene* scene = engine.scene();
    if (!input || !scene) return;
    if (!input->pointerPressed() && !input->pointerReleased()) return;
    PointerPress& press = scene->System<PointerPress>();
    const Vec2 at = input->pointerPosition();
    // Press comes before release, so a tap that begins and ends within one frame still clicks.
    if (input->pointerPressed()) {
        SetPressed(press.target.Get(), false);
        Entity* target = TargetAt(*scene, at);
        press.target = target ? target->ref() : EntityRef{};
        SetPressed(target, true);
    }
    if (input->pointerReleased()) {
        Entity* pressed = press.target.Get();
        // Cleared before the click, because a handler may replace the scene, and the press record
        // goes with it.
        press.target = {};
        SetPressed(pressed, false);
        if (pressed && TargetAt(*scene, at) == pressed) SendPointerClick(*pressed);
    }
}

}  // namespace host
