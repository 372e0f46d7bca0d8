#pragma once
// Mutes the music source on its own entity while the music switch is off. It follows
// EventManager.OnOSTstateChange for as long as it is active, in whichever scene, and takes the
// stored switch on every activation (a source activated while music is off starts muted).
#include "platform/scene/Component.hpp"

class OST : public host::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    /// Mutes the entity's audio source when `newState` is false, unmutes it when true.
    void ChangeOST_State(bool newState);
};
