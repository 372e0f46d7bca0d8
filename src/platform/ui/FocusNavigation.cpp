/*
 * Picks which open menu gets the frame's keys. Navigators report through Opened and Closed into a
 * list kept per scene, and BeginFrame hands the input to the one Top chooses from its end.
 */
#include "platform/ui/FocusNavigation.hpp"

#include "platform/input/Input.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneSystem.hpp"
#include "platform/ui/FocusNavigator.hpp"

#include <algorithm>
#include <vector>

namespace host {
namespace {

// The open navigators of a scene, in the order they opened; ends with the scene.
struct OpenNavigators : SceneSystem {
    explicit OpenNavigators(Scene&) {}
    std::vector<FocusNavigator*> list;
};

}  // namespace

void FocusNavigation::Opened(FocusNavigator& navigator) {
    auto& list = navigator.scene().System<OpenNavigators>().list;
    // Removed before being appended, so a navigator appears once and reopening moves it to the
    // top.
    list.erase(std::remove(list.begin(), list.end(), &navigator), list.end());
    list.push_back(&navigator);
}

void FocusNavigation::Closed(FocusNavigator& navigator) {
    if (auto* open = navigator.scene().FindSystem<OpenNavigators>())
        open->list.erase(std::remove(open->list.begin(), open->list.end(), &navigator), open->list.end());
}

FocusNavigator* FocusNavigation::Top(Scene& scene) {
    auto* open = scene.FindSystem<OpenNavigators>();
    if (!open) return nullptr;
    // Searched from the newest back; one that is listed but not active is passed over, and the
    // menu beneath it gets the keys.
    for (auto it = open->list.rbegin(); it != open->list.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

void FocusNavigation::BeginFrame(Engine& engine) {
    Input* input = engine.Find<Input>();
    Scene* scene = engine.scene();
    if (!input || !scene) return;
    if (FocusNavigator* top = Top(*scene)) top->Handle(*input);
}

}  // namespace host
