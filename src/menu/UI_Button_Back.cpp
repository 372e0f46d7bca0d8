/*
 * Checks for click handlers before calling TakeBack(), so an entity without them leaves the press
 * untaken.
 */
#include "menu/UI_Button_Back.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/PointerClick.hpp"

void UI_Button_Back::OnFrame() {
    host::Input* input = engine().Find<host::Input>();
    if (input && host::HasPointerClickHandler(entity()) && input->TakeBack()) host::SendPointerClick(entity());
}
