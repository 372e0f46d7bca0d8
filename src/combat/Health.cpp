#include "combat/Health.hpp"

#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "core/Saturating.hpp"
#include "combat/ScoreChain.hpp"
#include "combat/Pools.hpp"
#include "combat/Score.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "core/ProfileOptions.hpp"
#include "core/Upgrade.hpp"
#include "services/Achievements.hpp"

#include <algorithm>


namespace {

constexpr float kBlinkTime = 0.05f;
constexpr float kBlinkDensity = 0.5f;
constexpr float kSoftBlinkDensity = 0.15f;  // with reduced flashes: a tint, not a flash
constexpr double kLeastFlashGap = 1.0 / 3;  // seconds between the starts of two hit flashes
constexpr float kPlayerGraceTime = 2.0f;
constexpr float kPlayerHitShake = 0.5f;
constexpr float kDeathShake = 0.3f;
// The least share of its base an enemy keeps however low the difficulty (the share at -0.09):
// below -0.1 the difficulty formula gives no hit points at all.
constexpr float kLeastShareOfBase = 0.1f;

}  // namespace

void Health::OnCreate() {
    baseHealth = health;
    events_ = &Service<EventManager>();
    taps_ = &Service<Taps>();
}

void Health::OnFirstFrame() {
    sprite_ = entity().Get<host::SpriteRenderer>();
    FindPools(false);
    if (entity().tag == k::Tags::PLAYER) {
        Upgrade armor(Service<PrefsManager>(), Upgrade::Type::Armor);
        armor.InitializeUsingPrefsData();
        health = static_cast<float>(armor.currentLevel);
        Service<EventManager>().UpdateHealthBar(health);
    } else if (entity().tag == k::Tags::ENEMY) {
        health = GetHpBasedOnDifficulty();
    }
}

void Health::OnActivate() { Service<LevelEvents>().OnStateUpdate.Subscribe<&Health::CheckForLevelState>(this); }

void Health::OnDeactivate() { Service<LevelEvents>().OnStateUpdate.Unsubscribe<&Health::CheckForLevelState>(this); }

float Health::GetHpBasedOnDifficulty() const {
    return std::max(baseHealth + baseHealth * (Service<PrefsManager>().Difficulty() * 10.0f), baseHealth * kLeastShareOfBase);
}

void Health::TakeDamage(float damage) {
    if (isInvulnerable) return;
    health -= damage;
    const bool player = entity().tag == k::Tags::PLAYER;
    if (entity().activeInHierarchy()) {
        if (player) {
            StartRoutine(Blink(kBlinkTime, host::Color::White(), kBlinkDensity));
        } else if (clock().time - lastFlash_ >= kLeastFlashGap) {
            lastFlash_ = clock().time;
            const bool soft = Service<PrefsManager>().Option(options::kReduceFlashes) != 0;
            StartRoutine(Blink(kBlinkTime, host::Color::White(), soft ? kSoftBlinkDensity : kBlinkDensity));
        }
    }
    if (player) {
        scene().System<ScoreChain>().Hit();
        events_->UpdateHealthBar(health);
        events_->BeginCameraShake(kPlayerHitShake);
    }
    if (health <= 0) Die();
    taps_->OnDamageTaken.Raise(&entity(), damage, health);
}

void Health::Die() {
    host::Entity& self = entity();
    Service<EventManager>().BeginCameraShake(kDeathShake);

    if (!effectOnDeath.empty()) {
        Pools* pools = FindPools(true);
        host::Entity* effect = pools ? pools->GetObjectFromPool(effectOnDeath) : nullptr;
        if (effect) {
            effect->SetPosition(self.position());
            effect->SetActive(true);
        } else if (pools) {
            host::Log::Warning("Health on \"" + self.name + "\": no pool for the death effect \"" + effectOnDeath + "\"");
        }
    }

    // Kills join the chain and score at its multiplier; the ship's own end scores as it is.
    if (Score* score = self.Get<Score>())
        Service<EventManager>().UpdateScore(self.tag == k::Tags::PLAYER ? score->score
                                                                         : scene().System<ScoreChain>().Kill(score->score));

    if (self.tag == k::Tags::PLAYER) {
        playerHit_ = true;
        Service<LevelEvents>().FinishLevel(false);
    } else if (self.tag == k::Tags::ENEMY) {
        if (boss_) Service<LevelEvents>().BossDied();
        Service<EventManager>().ObjectDestroyed(&self, true);
        Service<PrefsManager>().SetKills(Saturating::Add(Service<PrefsManager>().Kills(), 1));
    }

    self.SetActive(false);
}

void Health::CheckForLevelState(LevelStates state) {
    if (entity().tag != k::Tags::PLAYER) return;
    switch (state) {
    case LevelStates::waves:
    case LevelStates::boss: isInvulnerable = false; break;
    case LevelStates::end:
        // The run is decided: a bullet still flying after a boss kill must not turn the win
        // into a loss (the outro would rewrite "Complete" with "Fail" for the raised mission).
        isInvulnerable = true;
        if (!playerHit_) Service<Achievements>().Report(Achievement::ACH_LEVEL_SURVIVED);
        break;
    case LevelStates::initializing:
    case LevelStates::start: isInvulnerable = true; break;
    }
}

host::Routine Health::Blink(float blinkTime, host::Color blinkColor, float density) {
    const bool player = entity().tag == k::Tags::PLAYER;
    host::SpriteRenderer* sprite = Sprite();
    host::Collider* collider = player ? entity().Get<host::Collider>() : nullptr;
    host::Collider* core = nullptr;
    if (player)
        for (host::Entity* child : entity().children())
            if (child->tag == k::Tags::PLAYER_CORE) core = child->Get<host::Collider>();
    if (player) {
        // Two seconds of grace: no contact or bullet can begin while the hull and the core
        // are off.
        if (collider) collider->SetEnabled(false);
        if (core) core->SetEnabled(false);
        blinkTime = kPlayerGraceTime;
        density = 0;
        if (sprite) sprite->color = {1, 1, 1, 0.5f};
    }
    if (sprite) sprite->overlayColor = {blinkColor.r, blinkColor.g, blinkColor.b, density};

    // Undone when the routine ends, and also when deactivation stops it halfway, so that an
    // entity used again does not come back flashed, see-through or without its collider.
    struct Restore {
        host::SpriteRenderer* sprite;
        host::Collider* collider;
        host::Collider* core;
        host::Color flash;
        bool player;
        ~Restore() {
            if (sprite) sprite->overlayColor = {flash.r, flash.g, flash.b, 0};
            if (!player) return;
            if (sprite) sprite->color = host::Color::White();
            if (collider) collider->SetEnabled(true);
            if (core) core->SetEnabled(true);
        }
    } restore{sprite, collider, core, blinkColor, player};

    co_await host::WaitForSeconds{blinkTime};
}

host::SpriteRenderer* Health::Sprite() {
    if (!sprite_) sprite_ = entity().Get<host::SpriteRenderer>();
    return sprite_;
}

Pools* Health::FindPools(bool report) {
    if (pools_) return pools_;
    if (host::Entity* holder = scene().FindWithTag(k::Tags::POOLS)) pools_ = holder->Get<Pools>();
    if (!pools_ && report && !warnedNoPools_) {
        warnedNoPools_ = true;
        host::Log::Warning("Health on \"" + entity().name + "\": no entity tagged \"Pools\" with a Pools component");
    }
    return pools_;
}
