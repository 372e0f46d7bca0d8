/*
 * Looks at the back press first and takes it only when this entity has click handlers and is on
 * top, so that a covered control leaves the press to another.
 */
#include "menu/UIButtonBack.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/PointerClick.hpp"
#include "platform/ui/PointerEvents.hpp"
#include "platform/ui/RectTransform.hpp"

void UIButtonBack::OnFrame() {
    host::Input* input = engine().Find<host::Input>();
    if (!input || !input->backPressed() || !host::HasPointerClickHandler(entity()) || !OnTop()) return;
    input->TakeBack();
    host::SendPointerClick(entity());
}

bool UIButtonBack::OnTop() const {
    if (!entity().Get<host::RectTransform>()) return true;
    const host::Vec2 centre = host::RectTransform::LayoutOf(entity()).rect.center();
    // The tap may land on a child, such as a button's label, so the parents are searched too.
    for (const host::Entity* e = host::PointerEvents::TargetAt(scene(), centre); e; e = e->parent())
        if (e == &entity()) return true;
    return false;
}
