#include "app/ScreenWatcher.hpp"

#include "app/Timeline.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace {

std::string Join(const std::string& head, const std::vector<std::string>& texts) {
    std::string line = head;
    for (std::size_t i = 0; i < texts.size(); ++i) line += (i ? " | \"" : " \"") + texts[i] + "\"";
    return line;
}

}  // namespace

void ScreenWatcher::Collect(host::Engine& engine, std::vector<Shown>& out) const {
    const double now = engine.clock().realTime;
    for (host::Entity* root : engine.scene()->Roots()) {
        for (host::Canvas* canvas : root->GetAllInChildren<host::Canvas>()) {
            if (!canvas->isActiveAndEnabled()) continue;
            for (const host::Text* text : canvas->entity().GetAllInChildren<host::Text>()) {
                if (!text->isActiveAndEnabled() || text->text.empty()) continue;
                const bool seen = std::any_of(out.begin(), out.end(), [&](const Shown& s) { return s.widget == text; });
                if (!seen) out.push_back({text, text->text, now, false});  // a canvas in a canvas: once
            }
        }
    }
}

void ScreenWatcher::EndFrame(host::Engine& engine) {
    if (engine.sceneLoads() != sceneLoads_) {  // a new scene: whatever it shows is new
        sceneLoads_ = engine.sceneLoads();
        scene_ = engine.scene();
        shown_.clear();
        if (scene_) timeline_.Say("scene \"" + scene_->name() + "\"");
    }
    if (const bool paused = engine.clock().timeScale == 0; paused != paused_) {
        paused_ = paused;
        timeline_.Say(paused ? "game paused" : "game resumed");
    }
    if (!scene_) return;

    std::vector<Shown> now;
    Collect(engine, now);
    std::vector<std::string> gone;
    for (const Shown& before : shown_) {
        auto still = std::find_if(now.begin(), now.end(), [&](const Shown& s) { return s.widget == before.widget; });
        if (still == now.end() || still->text != before.text) {
            if (before.told) gone.push_back(before.text);
        } else {
            *still = before;  // unchanged: keeps its age
        }
    }
    shown_ = std::move(now);
    if (!gone.empty()) timeline_.Say(Join("screen hides", gone));

    std::vector<std::string> settled;
    for (Shown& s : shown_)
        if (!s.told && engine.clock().realTime - s.since >= settleTime - 1e-9) {
            s.told = true;
            settled.push_back(s.text);
        }
    if (!settled.empty()) timeline_.Say(Join("screen shows", settled));
}
