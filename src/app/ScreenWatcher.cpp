#include "app/ScreenWatcher.hpp"

#include "app/Timeline.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <span>

namespace {

/// `head` and each of `texts` quoted, into `line` (kept by the caller, so that its room is reused).
void Join(std::string& line, std::string_view head, const std::vector<const std::string*>& texts) {
    line.assign(head);
    for (std::size_t i = 0; i < texts.size(); ++i) line.append(i ? " | \"" : " \"").append(*texts[i]).append("\"");
}

}  // namespace

const std::vector<host::Canvas*>& ScreenWatcher::Canvases(const host::Scene& scene) {
    // Canvases add themselves to the render world's overlays as they become active, so the
    // scene needs walking only when that list changes.
    const host::RenderWorld* world = scene.FindSystem<host::RenderWorld>();
    const std::span<host::ScreenOverlay* const> overlays =
        world ? world->overlays() : std::span<host::ScreenOverlay* const>{};
    if (std::equal(overlays.begin(), overlays.end(), overlays_.begin(), overlays_.end())) return canvases_;
    overlays_.assign(overlays.begin(), overlays.end());
    canvases_.clear();
    for (host::Entity* root : scene.Roots()) root->AppendAllInChildren(canvases_);
    // Only the active ones are kept: each of them is in the overlays, so its going away (even
    // with its entity destroyed) changes the list and this walk runs again.
    std::erase_if(canvases_, [](const host::Canvas* c) { return !c->isActiveAndEnabled(); });
    return canvases_;
}

void ScreenWatcher::Collect(const host::Scene& scene, double now) {
    now_.clear();
    for (host::Canvas* canvas : Canvases(scene)) {
        texts_.clear();
        canvas->entity().AppendAllInChildren(texts_);
        for (const host::Text* text : texts_) {
            if (!text->isActiveAndEnabled() || text->text.empty()) continue;
            auto same = [&](const Shown& s) { return s.widget == text; };
            if (std::any_of(now_.begin(), now_.end(), same)) continue;  // a canvas in a canvas: once
            auto before = std::find_if(shown_.begin(), shown_.end(), same);
            if (before != shown_.end() && before->text == text->text) {
                now_.push_back(std::move(*before));  // unchanged: keeps its age
                before->widget = nullptr;            // carried over, so not gone
            } else {
                now_.push_back({text, text->text, now, false});
            }
        }
    }
}

void ScreenWatcher::EndFrame(host::Engine& engine) {
    if (engine.sceneLoads() != sceneLoads_) {  // a new scene: whatever it shows is new
        sceneLoads_ = engine.sceneLoads();
        scene_ = engine.scene();
        shown_.clear();
        overlays_.clear();
        canvases_.clear();
        if (scene_) timeline_.Say("scene \"", scene_->name(), "\"");
    }
    if (const bool paused = engine.clock().timeScale == 0; paused != paused_) {
        paused_ = paused;
        timeline_.Say(paused ? "game paused" : "game resumed");
    }
    if (!scene_) return;

    if (!watchTexts) return;

    Collect(*scene_, engine.clock().realTime);
    told_.clear();
    for (const Shown& before : shown_)  // what was not carried over went away or changed
        if (before.widget && before.told) told_.push_back(&before.text);
    if (!told_.empty()) {
        Join(line_, "screen hides", told_);
        timeline_.Say(line_);
    }
    std::swap(shown_, now_);

    told_.clear();
    for (Shown& s : shown_)
        if (!s.told && engine.clock().realTime - s.since >= settleTime - 1e-9) {
            s.told = true;
            told_.push_back(&s.text);
        }
    if (!told_.empty()) {
        Join(line_, "screen shows", told_);
        timeline_.Say(line_);
    }
}
