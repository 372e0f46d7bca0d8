/*
 * Applies the stored music settings through one handler, called directly on activation and by the
 * event afterwards.
 */
#include "presentation/OST.hpp"

#include "core/EventManager.hpp"
#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Entity.hpp"

void OST::OnActivate() {
    Service<EventManager>().OnOSTstateChange.Subscribe<&OST::ChangeOST_State>(this);
    ChangeOST_State(Service<PrefsManager>().OST());
}

void OST::OnDeactivate() { Service<EventManager>().OnOSTstateChange.Unsubscribe<&OST::ChangeOST_State>(this); }

void OST::ChangeOST_State(bool newState) {
    if (auto* source = entity().Get<host::AudioSource>()) {
        source->SetMute(!newState);
        // The event carries the switch only, so the volume is read here; a stored 50 becomes a
        // level of 0.5.
        source->SetLevel(static_cast<float>(Service<PrefsManager>().Option(options::kMusicVolume)) / 100);
    }
}
