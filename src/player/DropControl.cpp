/*
 * Runs a pick-up in two phases, told apart by whether player_ refers to a ship. The trigger stores
 * the ship it touched, and from then on OnFrame homes in on it until Vanish destroys the entity.
 */
#include "player/DropControl.hpp"

#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"
#include "platform/scene/Scene.hpp"

#include <cmath>

namespace {

constexpr float kPush = 5;         // one step's force to the left
constexpr float kFlightSpeed = 5;  // world units per second, into the ship
constexpr float kSpinScale = 1.3f;

}  // namespace

void DropControl::OnFirstFrame() {
    if (auto* body = entity().Get<host::Rigidbody2D>()) body->AddForce({-kPush, 0});
}

void DropControl::OnFrame() {
    if (const host::Entity* ship = player_.Get()) {
        // At 5 units per second, the 0.241 s before removal allow about 1.2 units of flight.
        host::Vec3 at = host::MoveTowards(entity().position(), ship->position(), kFlightSpeed * clock().deltaTime);
        at.z = 0;
        entity().SetPosition(at);
    }
    // The cosine swings the width between 1.3 and -1.3, mirrored while negative.
    if (spinBonus)
        entity().localScale = {static_cast<float>(std::cos(clock().realTime)) * kSpinScale, kSpinScale, 0};
}

void DropControl::OnTriggerBegin(host::Collider& other) {
    if (isTriggered_ || other.entity().tag != k::Tags::PLAYER) return;
    // Set before the announcement, so another touch during the flight cannot grant the drop twice.
    isTriggered_ = true;
    Service<EventManager>().PickUpDrop(dropType);
    player_ = other.entity().ref();
    if (auto* audio = entity().Get<host::AudioSource>()) audio->Play();
    StartRoutine(Vanish(kVanishDelay));
}

host::Routine DropControl::Vanish(float seconds) {
    entity().localScale = {0, 0, 0};
    co_await host::WaitForSeconds{seconds};
    scene().Destroy(entity());
}
