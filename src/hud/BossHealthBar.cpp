/*
 * Turns a boss's hit points into a fill, a trail and part bars. BossEntered() resets all the
 * running values and sets tracking_, without which OnFrame() does nothing. Each frame then reads
 * the health share through Target(), caps it by the entry's rise, moves the trail after it and
 * writes both to the images in Apply(). Once fill and trail are empty and the hide delay has
 * passed, tracking_ is cleared until the next boss enters.
 */
#include "hud/BossHealthBar.hpp"

#include "bosses/Boss.hpp"
#include "core/LevelEvents.hpp"
#include "localisation/Localisation.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "combat/Health.hpp"

#include <algorithm>
#include <cmath>

void BossHealthBar::OnActivate() { Service<LevelEvents>().OnBossEnter.Subscribe<&BossHealthBar::BossEntered>(this); }

void BossHealthBar::OnDeactivate() { Service<LevelEvents>().OnBossEnter.Unsubscribe<&BossHealthBar::BossEntered>(this); }

void BossHealthBar::BossEntered(host::Entity* boss) {
    if (!boss) return;
    boss_ = boss->ref();
    health_ = boss->Get<Health>();
    const Boss* shared = boss->Get<Boss>();
    // A boss without a Boss component or a name key goes by its entity's name.
    name_ = shared && !shared->nameKey.empty() ? Localisation::GetString(shared->nameKey) : boss->name;
    if (host::Entity* e = nameText.Get())
        if (auto* text = e->Get<host::Text>()) text->text = name_;
    tracking_ = true;
    // With no fill time the rise starts complete, which also avoids a division by zero in
    // OnFrame().
    rise_ = fillTime > 0 ? 0 : 1;
    target_ = Target();
    shown_ = trail_ = std::min(rise_, target_);
    trailWait_ = hideWait_ = 0;
    LayOutParts(shared ? shared->parts : std::vector<host::Entity*>{});
    // The parts are laid out and every value is written in this same call, so the panel does not
    // wait for the next frame with an earlier boss's figures.
    SetPanel(true);
    UpdateParts();
    Apply();
}

void BossHealthBar::LayOutParts(const std::vector<host::Entity*>& parts) {
    parts_.clear();
    const std::size_t n = std::min(parts.size(), partSlots.size());
    // The gaps come off before the width is shared: three parts over 972 with gaps of 24 get (972
    // - 48) / 3 = 308 each, placed at 0, 332 and 664, so the last ends at 972.
    const float width = n > 0 ? (partsWidth - partsGap * static_cast<float>(n - 1)) / static_cast<float>(n) : 0;
    for (std::size_t i = 0; i < partSlots.size(); ++i) {
        host::Entity* slot = partSlots[i].Get();
        if (!slot) continue;
        slot->SetActive(i < n);
        if (i >= n) continue;
        if (auto* rect = slot->Get<host::RectTransform>()) {
            rect->sizeDelta.x = width;
            rect->SetAnchoredPosition({(width + partsGap) * static_cast<float>(i), rect->anchoredPosition().y});
        }
        Part part;
        if (parts[i]) {
            part.entity = parts[i]->ref();
            part.health = parts[i]->Get<Health>();
        }
        parts_.push_back(part);
    }
}

void BossHealthBar::UpdateParts() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        Part& part = parts_[i];
        const host::Entity* e = part.entity.Get();
        float share = 0;
        if (e && e->activeInHierarchy() && part.health && std::isfinite(part.health->health)) {
            // `most` only grows, so a part seen with 100 hit points and now at 50 shows half, even
            // if its scaled maximum is 80. It is kept while the part is inactive, ready for its
            // return.
            part.most = std::max({part.most, part.health->health, part.health->GetHpBasedOnDifficulty()});
            share = part.most > 0 ? std::clamp(part.health->health / part.most, 0.0f, 1.0f) : 0;
        }
        part.shown = share;
        if (host::Entity* slot = i < partSlots.size() ? partSlots[i].Get() : nullptr)
            if (host::Entity* fill = slot->FindChild("Fill"))
                if (auto* image = fill->Get<host::Image>()) image->fillAmount = share;
    }
}

void BossHealthBar::OnFrame() {
    if (!tracking_) return;
    const float dt = clock().deltaTime;
    rise_ = fillTime > 0 ? std::min(1.0f, rise_ + dt / fillTime) : 1;
    target_ = Target();
    // The rise is a cap, not a factor: a boss at 0.6 health fills at the usual pace and stops at
    // 0.6, and damage during the entry shows only once it falls below the cap.
    const float next = std::min(rise_, target_);
    // A drop starts the trail's wait only when the trail has caught up, so steady fire still
    // lets it run down.
    if (next < shown_ && trail_ <= shown_) trailWait_ = trailDelay;
    shown_ = next;
    UpdateParts();
    if (trail_ <= shown_) {
        trail_ = shown_;  // rising (the entry, a heal): no trail
    } else if (trailWait_ > 0) {
        trailWait_ -= dt;
    } else {
        // After a drop from 1 to 0.7 the trail has 0.3 to cover, half a second at a speed of 0.6.
        // The max stops it at the fill.
        trail_ = std::max(shown_, trail_ - trailSpeed * dt);
    }
    Apply();
    if (target_ > 0 || trail_ > 0) return;
    // Dead and run down: the bar goes after a moment.
    hideWait_ += dt;
    if (hideWait_ < hideDelay) return;
    tracking_ = false;
    boss_ = {};
    health_ = nullptr;
    parts_.clear();
    SetPanel(false);
}

float BossHealthBar::Target() const {
    const host::Entity* boss = boss_.Get();
    // Tested before health_ is touched: that is a plain pointer into the boss's entity and must
    // not be read once the entity is gone.
    if (!boss || !boss->activeInHierarchy()) return 0;  // dead (Health deactivates it) or gone
    if (!health_) return 1;                              // a boss without hit points of its own
    const float maximum = health_->GetHpBasedOnDifficulty();
    // Written as !(maximum > 0) so that a NaN maximum also gives 0, and no division by zero
    // follows.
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
