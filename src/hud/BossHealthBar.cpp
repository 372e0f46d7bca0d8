/*
 * The entry event binds the bar to one boss and resets its state. Each frame then works out the
 * health share, caps it with the entry's rise, lets the trail follow and draws both. The tracking
 * flag gates this work, from the entry until the emptied bar has been hidden.
 */
#include "hud/BossHealthBar.hpp"

#include "bosses/Boss.hpp"
#include "core/LevelEvents.hpp"
#include "localisation/Localisation.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "player/Health.hpp"

#include <algorithm>
#include <cmath>

void BossHealthBar::OnActivate() { LevelEvents::OnBossEnter.Subscribe<&BossHealthBar::BossEntered>(this); }

void BossHealthBar::OnDeactivate() { LevelEvents::OnBossEnter.Unsubscribe<&BossHealthBar::BossEntered>(this); }

void BossHealthBar::BossEntered(host::Entity* boss) {
    if (!boss) return;
    boss_ = boss->ref();
    health_ = boss->Get<Health>();
    const Boss* shared = boss->Get<Boss>();
    // Without a Boss component or a name key, the entity's own name is shown.
    name_ = shared && !shared->nameKey.empty() ? Localisation::GetString(shared->nameKey) : boss->name;
    if (host::Entity* e = nameText.Get())
        if (auto* text = e->Get<host::Text>()) text->text = name_;
    tracking_ = true;
    rise_ = fillTime > 0 ? 0 : 1;
    target_ = Target();
    shown_ = trail_ = std::min(rise_, target_);
    trailWait_ = hideWait_ = 0;
    SetPanel(true);
    Apply();
}

void BossHealthBar::OnFrame() {
    if (!tracking_) return;
    const float dt = clock().deltaTime;
    rise_ = fillTime > 0 ? std::min(1.0f, rise_ + dt / fillTime) : 1;
    target_ = Target();
    // The lower value wins: with a `fillTime` of 1.5, the cap is 0.5 after 0.75 s, and a boss
    // already down to 0.3 shows 0.3.
    const float next = std::min(rise_, target_);
    // A drop starts the trail's wait only when the trail has caught up, so steady fire still
    // lets it run down.
    if (next < shown_ && trail_ <= shown_) trailWait_ = trailDelay;
    shown_ = next;
    if (trail_ <= shown_) {
        trail_ = shown_;  // rising (the entry, a heal): no trail
    } else if (trailWait_ > 0) {
        trailWait_ -= dt;
    } else {
        // With the default settings, a drop from 1 to 0.7 holds for 0.4 s, then takes 0.3 / 0.6 =
        // 0.5 s to run down.
        trail_ = std::max(shown_, trail_ - trailSpeed * dt);
    }
    Apply();
    // This tests the target, not the shown fill, because the fill is also 0 as a healthy boss
    // enters.
    if (target_ > 0 || trail_ > 0) return;
    // Dead and run down: the bar goes after a moment.
    hideWait_ += dt;
    if (hideWait_ < hideDelay) return;
    tracking_ = false;
    boss_ = {};
    health_ = nullptr;
    SetPanel(false);
}

// `health_` is a plain pointer, so it is read only after the boss reference has resolved.
float BossHealthBar::Target() const {
    const host::Entity* boss = boss_.Get();
    if (!boss || !boss->activeInHierarchy()) return 0;  // dead (Health deactivates it) or gone
    if (!health_) return 1;                              // a boss without hit points of its own
    const float maximum = health_->GetHpBasedOnDifficulty();
    // Written as a negation, the test also catches a NaN maximum, and it keeps zero out of the
    // division.
    if (!(maximum > 0) || !std::isfinite(health_->health)) return 0;
    return std::clamp(health_->health / maximum, 0.0f, 1.0f);
}

void BossHealthBar::Apply() const {
    if (host::Entity* e = fill.Get())
        if (auto* image = e->Get<host::Image>()) {
            image->fillAmount = shown_;
            image->color = shown_ < lowFraction ? lowTint : host::Color::White();
        }
    if (host::Entity* e = trail.Get())
        if (auto* image = e->Get<host::Image>()) image->fillAmount = trail_;
}

void BossHealthBar::SetPanel(bool on) const {
    if (host::Entity* e = panel.Get()) e->SetActive(on);
}
