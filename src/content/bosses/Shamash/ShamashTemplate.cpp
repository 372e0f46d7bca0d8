#include "content/bosses/Shamash/ShamashTemplate.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Shamash.hpp"
#include "constants/Layers.hpp"
#include "constants/Tags.hpp"
#include "content/BossTestScene.hpp"
#include "content/Effects.hpp"
#include "content/bosses/BossParts.hpp"
#include "combat/Score.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/scene/Entity.hpp"
#include "combat/Health.hpp"

#include <iterator>
#include <memory>
#include <string>

namespace {

// Shamash's fight, phase by phase, again from the first after the last: seconds of the move
// (cannons firing), seconds it fires on after that, seconds of silence closing the phase, and
// what each cannon fires.
//  name           move               length  more  rest  shots {cannon, document}
const Shamash::Phase kPhases[] = {
    {"FreeMovement", &Shamash::Roam,    12,     2,    0,    {{{Shamash::Core, "patterns/Shamash_1"}}}},
    {"Arkanoid",     &Shamash::Bounce,  10,     0,    2,    {}},
    {"Aiming",       &Shamash::Aim,     8,      0,    1,    {{{Shamash::Barrel, "patterns/Shamash_2"}}}},
};

constexpr float kUnlockDifficulty = 0.5f;
constexpr float kBodyHealth = 12;  // 72 at difficulty 0.5, 132 at difficulty 1
constexpr int kScore = 8000;
constexpr float kBodySize = 3.2f;    // world units across the corona
constexpr float kBodyRadius = 0.85f;  // the sun's disc, which takes the hits

/// The corona's colour follows the phase: amber while it roams, white-hot while it bounces,
/// red while it aims. "NextState" moves it on with the phase.
std::shared_ptr<const host::AnimatorController> Corona() {
    using C = host::AnimatorController;
    auto c = std::make_shared<C>();
    c->name = "Shamash";
    c->parameters = {{"NextState", C::ParameterType::Trigger}};
    const auto state = [](const char* name, const char* frame, const char* next) {
        return C::State{.name = name, .loop = true, .frames = {frame}, .frameRate = 1,
                        .transitions = {{.to = next, .conditions = {C::Trigger("NextState")}}}};
    };
    c->states = {state("Roam", "enemy_shamash_body", "Bounce"), state("Bounce", "enemy_shamash_body_spin", "Aim"),
                 state("Aim", "enemy_shamash_body_aim", "Roam")};
    return c;
}

void BuildShamash(host::Entity& root, const std::shared_ptr<const host::AnimatorController>& corona) {
    root.name = std::string(content::kShamash);
    root.tag = std::string(k::Tags::ENEMY);
    root.layer = k::Layers::ENEMY;
    boss_parts::Art(root, "enemy_shamash_body", {kBodySize, kBodySize}, 0);
    root.Add<host::CircleCollider2D>().radius = kBodyRadius;
    auto& health = root.Add<Health>();
    health.isInvulnerable = true;  // until the last plate falls
    health.health = kBodyHealth;
    health.effectOnDeath = std::string(content::kBossExplosion);
    root.Add<Score>().score = kScore;
    root.Add<host::Animator>(corona);
    root.Add<host::Rigidbody2D>().isKinematic = true;  // the bouncing sets its velocity
    auto& boss = root.Add<Boss>();
    boss.unlockDifficulty = kUnlockDifficulty;
    boss.nameKey = "Boss_Shamash";
    auto& shamash = root.Add<Shamash>();
    shamash.phases.assign(std::begin(kPhases), std::end(kPhases));
    shamash_parts::BuildCannons(root, shamash);
    shamash_parts::BuildArmour(root, shamash);
    boss.parts = shamash.armorParts;  // the plates over the body's bar
    // On the disc, which is all there is to hit once the plates are gone.
    boss_parts::DamageSpots(root, boss, "enemy_shamash_damage", {0.6f, 0.6f}, 1,
                            {{0.1f, 0.05f, 0}, {-0.35f, 0.45f, 0}, {0.4f, -0.4f, 0}, {-0.3f, -0.45f, 0}});
}

}  // namespace

std::span<const Shamash::Phase> shamash_parts::Phases() { return kPhases; }

void RegisterShamash(host::Engine& engine) {
    engine.templates().Register(
        std::string(content::kShamash), [corona = Corona()](host::Entity& root) { BuildShamash(root, corona); },
        std::string(content::kBossKind));
    engine.templates().Register(std::string(content::kShamashDebris), shamash_parts::BuildDebris);
}
