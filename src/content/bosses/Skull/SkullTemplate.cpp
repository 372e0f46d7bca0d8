#include "content/bosses/Skull/SkullTemplate.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Skull.hpp"
#include "constants/Layers.hpp"
#include "constants/Tags.hpp"
#include "content/BossTestScene.hpp"
#include "content/Effects.hpp"
#include "content/bosses/BossParts.hpp"
#include "enemies/Score.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/Health.hpp"

#include <string>

namespace {

// The Skull's tuning.
constexpr float kHealth = 110;            // 275 at difficulty 0.15, where it is first chosen
constexpr int kScore = 6000;
constexpr float kUnlockDifficulty = 0.15f;

void BuildSkull(host::Entity& root) {
    root.name = std::string(content::kSkull);
    root.tag = std::string(k::Tags::ENEMY);
    root.layer = k::Layers::ENEMY;
    boss_parts::Art(root, "enemy_skull", {3.6f, 4.0f}, 0);  // the mouth's animation shows its frames here
    // One circle over the cranium and the shut jaw: every hit on the skull hurts it.
    auto& hull = root.Add<host::CircleCollider2D>();
    hull.radius = 1.6f;
    hull.offset = {0, 0.2f};
    auto& health = root.Add<Health>();
    health.health = kHealth;
    health.effectOnDeath = std::string(content::kShipExplosion);
    root.Add<Score>().score = kScore;
    auto& boss = root.Add<Boss>();
    boss.unlockDifficulty = kUnlockDifficulty;
    boss.nameKey = "Boss_Skull";
    skull_parts::BuildMouth(root);
    auto& skull = root.Add<Skull>();
    skull.phase = Skull::Phase::HoldTop;
    skull_parts::BuildCannons(root, skull);
    // Cracks in the bone, shown from the last to the first as the health falls by quarters.
    boss_parts::DamageSpots(root, boss, "enemy_skull_crack", {0.8f, 0.8f}, 1,
                            {{-0.35f, 1.05f, 0}, {0.9f, 0.95f, 0}, {-0.95f, -0.3f, 0}, {0.55f, 1.5f, 0}});
}

}  // namespace

void RegisterSkull(host::Engine& engine) {
    engine.templates().Register(std::string(content::kSkull), BuildSkull, std::string(content::kBossKind));
}
