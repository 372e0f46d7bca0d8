/*
 * Steers a drone towards the player at a limited turn rate until its lifetime runs out or it
 * touches the player. Each frame ages it, turns heading_ and derives both velocity and rotation
 * from that heading. Either ending goes through Expire, which shows an effect and deactivates the
 * drone, leaving it ready to be launched again.
 */
#include "bosses/MardukDrone.hpp"

#include "constants/Tags.hpp"
#include "combat/Pools.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"

#include <cmath>

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kLaunchHeading = 180;  // straight left, out of the silo
}  // namespace

void MardukDrone::OnFirstFrame() {
    body_ = entity().Get<host::Rigidbody2D>();
    if (host::Entity* ship = scene().FindWithTag(k::Tags::PLAYER)) player_ = ship->ref();
}

void MardukDrone::OnActivate() {
    // Age and heading start over on each activation, since a relaunched drone still holds the
    // values of its last flight.
    age_ = 0;
    heading_ = kLaunchHeading;
    entity().SetRotation(heading_ - 180);
}

void MardukDrone::OnFrame() {
    const float dt = clock().deltaTime;
    age_ += dt;
    if (age_ >= lifetime) {
        Expire();
        return;
    }
    const host::Entity* ship = player_.Get();
    // Without an active player the heading stays as it was and the drone flies straight on.
    if (ship && ship->activeInHierarchy()) {
        const host::Vec3 to = ship->position() - entity().position();
        const float wanted = std::atan2(to.y, to.x) * kRadToDeg;
        // The remainder picks the shorter way round: from heading 170 to a wanted -170 the
        // difference is -340, which becomes a turn of 20.
        float turn = std::remainder(wanted - heading_, 360.0f);
        const float most = turnRate * dt;
        turn = std::fmax(-most, std::fmin(most, turn));
        heading_ = std::remainder(heading_ + turn, 360.0f);
    }
    const float radians = heading_ / kRadToDeg;
    const host::Vec2 velocity{std::cos(radians) * speed, std::sin(radians) * speed};
    if (body_) body_->velocity = velocity;
    entity().SetRotation(heading_ - 180);  // the nose is local -x
}

void MardukDrone::OnTriggerBegin(host::Collider& other) {
    if (other.entity().tag == k::Tags::PLAYER) Expire();
}

void MardukDrone::Expire() {
    // The effect is optional: if the name, the holder, the pool or a pooled object is lacking, the
    // drone still goes inactive below.
    if (!effectOnExpire.empty())
        if (host::Entity* holder = scene().FindWithTag(k::Tags::POOLS))
            if (Pools* pools = holder->Get<Pools>())
                if (host::Entity* effect = pools->GetObjectFromPool(effectOnExpire)) {
                    effect->SetPosition(entity().position());
                    effect->SetActive(true);
                }
    entity().SetActive(false);
}
