/*
 * Passes pick-up events to the derived class's volley and supplies the single shot that volleys
 * are built from. The subscription names the virtual LaunchSpiral, so each event reaches the
 * override.
 */
#include "player/PowerUpVolley.hpp"

#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "combat/Pools.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <cmath>
#include <numbers>
#include <string>

void PowerUpVolley::OnActivate() { Service<EventManager>().OnDropPickupEvent.Subscribe<&PowerUpVolley::LaunchSpiral>(this); }

void PowerUpVolley::OnDeactivate() { Service<EventManager>().OnDropPickupEvent.Unsubscribe<&PowerUpVolley::LaunchSpiral>(this); }

void PowerUpVolley::OnFirstFrame() {
    if (!pools)
        if (host::Entity* holder = scene().FindWithTag(k::Tags::POOLS)) pools = holder->Get<Pools>();
}

float PowerUpVolley::Heading(float degrees) {
    // fmod keeps the sign of its argument: -24 stays -24 and becomes 336 below.
    float heading = std::fmod(degrees, 360.0f);
    if (heading < 0) heading += 360;
    // A tiny negative remainder such as -0.000001 rounds to exactly 360 in the addition, which the
    // half-open range excludes.
    return heading >= 360 ? 0 : heading;
}

bool PowerUpVolley::Fire(float degrees, float force) {
    host::Entity* bolt = pools ? pools->GetObjectFromPool(kFireblastAmmo) : nullptr;
    if (!bolt) {
        if (!warned_)
            host::Log::Warning(entity().name + ": no bolt from the pool \"" + std::string(kFireblastAmmo) + "\"");
        warned_ = true;
        return false;
    }
    // Turn and position are set before activation, so activation handlers on the bolt already see
    // its launch pose.
    bolt->localRotation = degrees;
    bolt->SetPosition(entity().position());
    bolt->SetActive(true);
    if (auto* body = bolt->Get<host::Rigidbody2D>()) {
        const float radians = Heading(degrees) * std::numbers::pi_v<float> / 180;
        body->AddForce(host::Vec2{std::cos(radians), std::sin(radians)} * force);
    }
    return true;
}
