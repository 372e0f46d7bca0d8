/*
 * Turns a stream of health reports into hits by comparing each report with the one before it.
 */
#include "presentation/HitRumble.hpp"

#include "core/EventManager.hpp"
#include "core/PrefsManager.hpp"
#include "platform/device/Haptics.hpp"
#include "platform/engine/Engine.hpp"

void HitRumble::OnActivate() {
    // After a reactivation the old level must not count, or a first report below it would rumble.
    heard_ = false;
    Service<EventManager>().OnPlayerHealthChangeEvent.Subscribe<&HitRumble::OnPlayerHealthChange>(this);
}

void HitRumble::OnDeactivate() {
    Service<EventManager>().OnPlayerHealthChangeEvent.Unsubscribe<&HitRumble::OnPlayerHealthChange>(this);
}

void HitRumble::OnPlayerHealthChange(float health) {
    const bool hit = heard_ && health < last_;
    heard_ = true;
    // Stored before the vibration check, so the level stays current while vibration is off.
    last_ = health;
    if (!hit || !Service<PrefsManager>().Vibration()) return;
    host::Haptics* haptics = engine().Find<host::Haptics>();
    if (!haptics) return;
    if (health <= 0)
        haptics->Rumble(deathStrength, deathMilliseconds);
    else
        haptics->Rumble(hitStrength, hitMilliseconds);
}
