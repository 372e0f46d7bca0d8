#pragma once
// Mutes the sound-effect source on its own entity while the sound switch is off. It follows
// EventManager.OnSFXstateChange for as long as it is active, in whichever scene, and takes the
// stored switch on every activation (pooled shots and effects take it each time they are used).
#include "platform/scene/Component.hpp"

class SFX : public host::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    /// Mutes the entity's audio source when `newState` is false, unmutes it when true.
    void ChangeSFX_State(bool newState);
};
