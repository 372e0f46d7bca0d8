#include "player/Ammo.hpp"

#include "constants/Tags.hpp"
#include "core/GameRandom.hpp"
#include "combat/Pools.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/bulletml/PatternBullet.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"
#include "combat/HurtCore.hpp"

namespace {

constexpr host::Vec3 kParking{0, 100, 0};

}  // namespace

// Registers the method under the name that OnBecameInvisible passes to Invoke.
Ammo::Ammo() { Expose("DeactivateMe", &Ammo::DeactivateMe); }

void Ammo::OnFirstFrame() {
    transform_ = &entity();
    FindPools();
}

bool Ammo::Hits(std::string_view otherTag, std::string_view bulletTag) {
    if (otherTag == k::Tags::ENEMY) return bulletTag == k::Tags::PLAYER_AMMO;
    if (otherTag == k::Tags::OBSTACLE) return true;
    // Enemy fire hurts the player's ship only at its core; the hull collider is for contacts.
    if (otherTag == k::Tags::PLAYER_CORE || otherTag == k::Tags::DEFENDER) return bulletTag == k::Tags::ENEMY_AMMO;
    return false;
}

void Ammo::OnTriggerBegin(host::Collider& other) {
    // Contacts outside the table leave the bullet flying, with its velocity untouched.
    if (!Hits(other.entity().tag, entity().tag)) return;
    DealDamage(ammo_Damage, other.entity());
    if (auto* body = entity().Get<host::Rigidbody2D>()) body->velocity = {0, 0};
}

void Ammo::DealDamage(float /*dmg*/, host::Entity& target) {
    if (Health* health = HurtCore::HealthOf(target)) health->TakeDamage(ammo_Damage);
    if (!hitEffect.empty()) {
        Pools* pools = FindPools();
        if (host::Entity* effect = pools ? pools->GetObjectFromPool(hitEffect) : nullptr) {
            effect->SetPosition(entity().position());
            effect->SetActive(true);
        }
    }
    Spend();
    auto* audio = entity().Get<host::AudioSource>();
    if (audio && !hitSfxs.empty()) {
        audio->clip = hitSfxs[static_cast<std::size_t>(GameRandom(engine()).Range(0, static_cast<int>(hitSfxs.size())))];
        audio->Play();
    }
}

void Ammo::OnBecameInvisible() {
    if (entity().tag != k::Tags::ENEMY_AMMO) {
        Invoke("DeactivateMe", 0);
        return;
    }
    // A pattern bullet may turn back into view: the pattern engine removes it once it is a
    // margin beyond the view.
    auto* bullet = entity().Get<host::PatternBullet>();
    // Only a bullet that no pattern is moving is spent here.
    if (!bullet || !bullet->bound()) Spend();
}

void Ammo::DeactivateMe() {
    entity().SetPosition(kParking);
    if (entity().tag == k::Tags::PLAYER_AMMO) entity().SetActive(false);
}

// Bullets are reused, so the collider is switched back on and a pending DeactivateMe is dropped;
// otherwise it could park the bullet during its next flight.
void Ammo::OnDeactivate() {
    if (auto* collider = entity().Get<host::Collider>()) collider->SetEnabled(true);
    CancelInvoke();
}

// A bullet with neither ammo tag is left as it is.
void Ammo::Spend() {
    const std::string& tag = entity().tag;
    // Enemy bullets belong to the pattern engine: removing one calls its destroy hook, which
    // returns it to its pool (a bullet no pattern moves is just switched off).
    if (tag == k::Tags::ENEMY_AMMO) {
        if (auto* bullet = entity().Get<host::PatternBullet>())
            bullet->Remove();
        else
            entity().SetActive(false);
    } else if (tag == k::Tags::PLAYER_AMMO) {
        entity().SetActive(false);
    }
}

// Caches the pools once found. A failed search is not remembered, so a later call tries again;
// callers must accept null.
Pools* Ammo::FindPools() {
    if (!pools_)
        if (host::Entity* holder = scene().FindWithTag(k::Tags::POOLS)) pools_ = holder->Get<Pools>();
    return pools_;
}
