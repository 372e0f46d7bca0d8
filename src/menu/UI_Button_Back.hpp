#pragma once
// Turns the back key (Escape, Android back) into a tap on its own entity: in the frame the key
// goes down, the entity's click handlers run as if it had been tapped. Put it on the one control
// that "back" means on each screen (a window's close button); while that control is inactive
// the key does nothing here, and an entity without click handlers ignores it. The control that
// answers takes the press, so a window it opens does not answer the same press.
#include "platform/scene/Component.hpp"

class UI_Button_Back : public host::Component {
public:
    void OnFrame() override;
};
