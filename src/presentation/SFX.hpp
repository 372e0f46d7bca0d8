#pragma once
// Mutes the sound-effect source on its own entity while the sound switch is off, and sets its
// level to the effects' volume (options::kSoundVolume). It follows EventManager.OnSFXstateChange
// (raised by the switch and by the volume) for as long as it is active, in whichever scene, and
// takes the stored settings on every activation (pooled shots and effects take them each time
// they are used).
#include "platform/scene/Component.hpp"

class SFX : public host::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    /// Mutes the entity's audio source when `newState` is false, unmutes it when true; sets its
    /// level to the stored volume.
    void ChangeSFX_State(bool newState);
};
