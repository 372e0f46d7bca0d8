// Shamash's armour: six plates in a ring round the body, each its own target with its own
// health. The ring leaves a gap in front (the barrel's) and one behind, so shots meet the body
// there; the back plates face the player only when Shamash has turned.
#include "bosses/Shamash.hpp"
#include "bosses/ShamashArmor.hpp"
#include "constants/Layers.hpp"
#include "constants/Tags.hpp"
#include "content/Effects.hpp"
#include "content/bosses/BossParts.hpp"
#include "content/bosses/Shamash/ShamashTemplate.hpp"
#include "combat/Score.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "presentation/Debris.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr int kPlates = 6;
constexpr float kRingRadius = 1.11f;           // world units from the centre to a plate's middle
constexpr float kFirstAngle = 30;              // degrees; one plate every 60 from here
constexpr host::Vec2 kPlateSize{0.64f, 1.0f};  // the art: radial thickness x length along the ring
constexpr host::Vec2 kPlateHitBox{0.5f, 0.85f};
constexpr float kPlateHealth = 1.5f;           // 9 at difficulty 0.5, 16.5 at difficulty 1
constexpr int kPlateScore = 400;

}  // namespace

void shamash_parts::BuildArmour(host::Entity& root, Shamash& shamash) {
    for (int i = 0; i < kPlates; ++i) {
        const float degrees = kFirstAngle + 60.0f * static_cast<float>(i);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        host::Entity& e = root.scene().CreateEntity("Plate_" + std::to_string(i), &root);
        e.tag = std::string(k::Tags::ENEMY);
        e.layer = k::Layers::ENEMY;
        e.localPosition = {kRingRadius * std::cos(radians), kRingRadius * std::sin(radians), 0};
        e.localRotation = degrees;  // the plate's +x points outwards
        boss_parts::Art(e, "enemy_shamash_plate", kPlateSize, 2);
        e.Add<host::BoxCollider2D>().size = kPlateHitBox;
        auto& health = e.Add<Health>();
        health.health = kPlateHealth;
        health.effectOnDeath = std::string(content::kExplosionMedium);
        e.Add<Score>().score = kPlateScore;
        e.Add<ShamashArmor>().debris = std::string(content::kShamashDebris);
        shamash.armorParts.push_back(&e);
    }
}

void shamash_parts::BuildDebris(host::Entity& root) {
    root.layer = k::Layers::TRANSPARENT_FX;
    boss_parts::Art(root, "enemy_shamash_plate", kPlateSize, 2);
    auto& debris = root.Add<Debris>();
    debris.speed = 2.5f;     // outwards, away from the sun
    debris.spin = 200;       // degrees per second
    debris.lifetime = 1.2f;  // seconds, fading out
}
