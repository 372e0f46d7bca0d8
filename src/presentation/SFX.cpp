/*
 * Brings the entity's audio source in line with the stored sound settings, at activation and after
 * each change event.
 */
#include "presentation/SFX.hpp"

#include "core/EventManager.hpp"
#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/scene/Entity.hpp"

void SFX::OnActivate() {
    Service<EventManager>().OnSFXstateChange.Subscribe<&SFX::ChangeSFX_State>(this);
    // The subscription reports only later changes, so the current state is applied by hand.
    ChangeSFX_State(Service<PrefsManager>().SFX());
}

void SFX::OnDeactivate() { Service<EventManager>().OnSFXstateChange.Unsubscribe<&SFX::ChangeSFX_State>(this); }

void SFX::ChangeSFX_State(bool newState) {
    if (auto* source = entity().Get<host::AudioSource>()) {
        source->SetMute(!newState);
        // Converts a stored percentage to a fraction: 80 becomes 0.8.
        source->SetLevel(static_cast<float>(Service<PrefsManager>().Option(options::kSoundVolume)) / 100);
    }
}
