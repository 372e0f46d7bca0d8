#pragma once
// Turns the back key (Escape, Android back) into a tap on its own entity: in the frame the key
// goes down, the entity's click handlers run as if it had been tapped. Put it on the one control
// that "back" means on each screen (a window's close button, a question's dimmer).
//
// As a tap would, the key reaches only a control that is on top: an interface element answers
// only while a tap on its centre would land on it (or inside it), so a control covered by a
// window or a question stays quiet and the topmost one answers. The control that answers takes
// the press, so a window it opens does not answer the same press. An inactive entity, or one
// without click handlers, ignores the key.
#include "platform/scene/Component.hpp"

class UIButtonBack : public host::Component {
public:
    void OnFrame() override;

    /// Whether a tap would reach this entity now (always, for an entity outside the interface).
    bool OnTop() const;
};
