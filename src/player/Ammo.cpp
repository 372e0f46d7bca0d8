#include "player/Ammo.hpp"

#include "constants/Tags.hpp"
#include "core/GameRandom.hpp"
#include "enemies/Pools.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/Health.hpp"

namespace {

constexpr host::Vec3 kParking{0, 100, 0};

}  // namespace

Ammo::Ammo() { Expose("DeactivateMe", &Ammo::DeactivateMe); }

void Ammo::OnFirstFrame() {
    transform_ = &entity();
    FindPools();
}

bool Ammo::Hits(std::string_view otherTag, std::string_view bulletTag) {
    if (otherTag == k::Tags::ENEMY) return bulletTag == k::Tags::PLAYER_AMMO;
    if (otherTag == k::Tags::OBSTACLE) return true;
    if (otherTag == k::Tags::PLAYER || otherTag == k::Tags::DEFENDER) return bulletTag == k::Tags::ENEMY_AMMO;
    return false;
}

void Ammo::OnTriggerBegin(host::Collider& other) {
    if (!Hits(other.entity().tag, entity().tag)) return;
    DealDamage(ammo_Damage, other.entity());
    if (auto* body = entity().Get<host::Rigidbody2D>()) body->velocity = {0, 0};
}

void Ammo::DealDamage(float /*dmg*/, host::Entity& target) {
    if (Health* health = target.Get<Health>()) health->TakeDamage(ammo_Damage);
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
    if (entity().tag == k::Tags::ENEMY_AMMO)
        Spend();
    else
        Invoke("DeactivateMe", 0);
}

void Ammo::DeactivateMe() {
    entity().SetPosition(kParking);
    if (entity().tag == k::Tags::PLAYER_AMMO) entity().SetActive(false);
}

void Ammo::OnDeactivate() {
    if (auto* collider = entity().Get<host::Collider>()) collider->SetEnabled(true);
    CancelInvoke();
}

void Ammo::Spend() {
    const std::string& tag = entity().tag;
    // Enemy bullets belong to the pattern engine, whose destroy hook returns them to their pool;
    // until that engine hands out bullets, an enemy bullet goes back to its pool here.
    if (tag == k::Tags::PLAYER_AMMO || tag == k::Tags::ENEMY_AMMO) entity().SetActive(false);
}

Pools* Ammo::FindPools() {
    if (!pools_)
        if (host::Entity* holder = scene().FindWithTag(k::Tags::POOLS)) pools_ = holder->Get<Pools>();
    return pools_;
}
