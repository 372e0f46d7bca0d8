#pragma once
// Mutes the music source on its own entity while the music switch is off, and sets its level to
// the music's volume (options::kMusicVolume). It follows EventManager.OnOSTstateChange (raised
// by the switch and by the volume) for as long as it is active, in whichever scene, and takes
// the stored settings on every activation (a source activated while music is off starts muted).
#include "platform/scene/Component.hpp"

class OST : public host::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    /// Mutes the entity's audio source when `newState` is false, unmutes it when true; sets its
    /// level to the stored volume.
    void ChangeOST_State(bool newState);
};
