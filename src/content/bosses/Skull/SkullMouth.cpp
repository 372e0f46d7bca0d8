// The Skull's mouth: an animation of the skull's own sprite, the jaw dropping over two frames
// when the Skull opens its mouth for the jaw attack and rising again when it closes it.
#include "content/bosses/Skull/SkullTemplate.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/scene/Entity.hpp"

#include <memory>

namespace {

using Controller = host::AnimatorController;

std::shared_ptr<const Controller> MouthController() {
    static const std::shared_ptr<const Controller> controller = [] {
        auto c = std::make_shared<Controller>();
        c->name = "Skull mouth";
        c->parameters = {{"OpenMouth", Controller::ParameterType::Trigger},
                         {"CloseMouth", Controller::ParameterType::Trigger}};
        constexpr float kFramesPerSecond = 10;  // the jaw drops or rises in 0.2 s
        c->states = {
            {.name = "Shut", .loop = true, .frames = {"enemy_skull"},
             .transitions = {{.to = "Opening", .conditions = {Controller::Trigger("OpenMouth")}}}},
            {.name = "Opening", .frames = {"enemy_skull_mouth_1", "enemy_skull_mouth_2"}, .frameRate = kFramesPerSecond,
             .transitions = {{.to = "Open", .exitTime = 1}}},
            {.name = "Open", .loop = true, .frames = {"enemy_skull_mouth_2"},
             .transitions = {{.to = "Closing", .conditions = {Controller::Trigger("CloseMouth")}}}},
            {.name = "Closing", .frames = {"enemy_skull_mouth_1", "enemy_skull"}, .frameRate = kFramesPerSecond,
             .transitions = {{.to = "Shut", .exitTime = 1}}},
        };
        return c;
    }();
    return controller;
}

}  // namespace

void skull_parts::BuildMouth(host::Entity& root) { root.Add<host::Animator>(MouthController()); }
