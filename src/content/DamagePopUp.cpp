/*
 * Registers the floating damage number: a text on the UI layer whose timed animation state ends by
 * raising the operation that removes it.
 */
#include "content/DamagePopUp.hpp"

#include "constants/Layers.hpp"
#include "menu/PopUpBehavior.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <memory>
#include <string>

void RegisterDamagePopUp(host::Engine& engine) {
    using C = host::AnimatorController;
    auto show = std::make_shared<C>();
    show->name = "Damage PopUp";
    // The event sits exactly at the state's duration, so changing how long the number shows means
    // changing both values together.
    show->states = {{.name = "Show", .duration = 0.8f, .events = {{0.8f, "DestroyMe"}}}};  // seconds
    // The one controller is captured by shared pointer and serves every pop-up. The text stays
    // unset here, for whoever creates the pop-up to fill in.
    engine.templates().Register(std::string(content::kDamagePopUp), [show](host::Entity& e) {
        e.layer = k::Layers::UI;
        e.Add<host::RectTransform>().sizeDelta = {200, 80};
        auto& text = e.Add<host::Text>();
        text.fontSize = 44;
        text.alignment = host::TextAnchor::MiddleCenter;
        text.color = {1.0f, 0.765f, 0.302f, 1};  // amber: damage taken reads warm
        e.Add<host::Animator>(show);
        e.Add<PopUpBehavior>();
    });
}
