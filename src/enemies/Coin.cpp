#include "enemies/Coin.hpp"

#include "constants/Tags.hpp"
#include "core/GUIEvents.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "core/Saturating.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"

namespace {

constexpr host::Vec3 kParking{0, 100, 0};
constexpr float kGlideSpeed = 2;    // world units per second
constexpr float kFlightSpeed = 10;  // world units per second, into the ship
constexpr host::Vec2 kDrift{-0.5f, 0};

}  // namespace

void Coin::SetPos(host::Vec3 spawnPosition) { StartRoutine(GoToSpawn(spawnPosition)); }

host::Routine Coin::GoToSpawn(host::Vec3 spawnPosition) {
    while (!player && !spawned_ && !host::Arrived(entity().position(), spawnPosition)) {
        entity().SetPosition(host::MoveTowards(entity().position(), spawnPosition, kGlideSpeed * clock().deltaTime));
        co_await host::NextFrame{};
    }
    spawned_ = true;
}

void Coin::Reset() {
    entity().SetPosition(kParking);
    player = {};
    // Left true, this would end the next glide before its first step.
    spawned_ = false;
    countOnArrival_ = false;
    entity().SetActive(false);
}

void Coin::DroppedFromBoss(host::Entity* ship) {
    spawned_ = true;
    player = ship ? ship->ref() : host::EntityRef{};
    // A coin sent to a ship ignores touches because `player` is already set, so it has to be
    // counted on arrival. An ordinary coin was counted when touched and must not count twice.
    countOnArrival_ = ship != nullptr;
}

void Coin::OnFrame() {
    if (!spawned_) return;
    auto* body = entity().Get<host::Rigidbody2D>();
    if (const host::Entity* ship = player.Get()) {
        const host::Vec3 target = ship->position();
        if (!host::Arrived(entity().position(), target)) {
            if (body) body->velocity = {0, 0};
            entity().SetPosition(host::MoveTowards(entity().position(), target, kFlightSpeed * clock().deltaTime));
        } else {
            if (countOnArrival_) Count();
            Reset();
            return;
        }
    } else if (player != host::EntityRef{}) {
        Reset();  // the ship is gone: nothing left to fly to
        return;
    }
    // A force lasts until the next physics step; none runs while the game is paused, so adding
    // one on a paused tick would pile up and throw the coin when play resumes.
    if (body && clock().deltaTime > 0) body->AddForce(kDrift);
}

void Coin::OnBecameInvisible() { Reset(); }

void Coin::OnTriggerBegin(host::Collider& other) {
    if (other.entity().tag != k::Tags::PLAYER || player) return;
    Count();
    player = other.entity().ref();
    if (auto* audio = entity().Get<host::AudioSource>()) audio->Play();
}

void Coin::Count() {
    Service<LevelEvents>().PickUpCoin(1);
    Service<PrefsManager>().SetCoins(Saturating::Add(Service<PrefsManager>().Coins(), 1));
    Service<GUIEvents>().UpdateCoins();
}
