#include "content/bosses/Skull/SkullTemplate.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Skull.hpp"
#include "content/BossTestScene.hpp"
#include "content/bosses/BossParts.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <iterator>
#include <string>

namespace {

// The Skull's fight, phase by phase, again from the first after the last: seconds of the move
// (its cannon firing), seconds it fires on after that, seconds of silence closing the phase,
// and what the cannon fires.
//  name           move                 length  more  rest  shots {cannon, document}
const Skull::Phase kPhases[] = {
    {"HoldTop",      &Skull::HoldTop,     8,      3,    0,    {{{Skull::Eyes, "patterns/Skull_1"}}}},
    {"FreeMovement", &Skull::Roam,        8,      0,    2,    {{{Skull::Head, "patterns/Skull_2"}}}},
    {"HoldBot",      &Skull::HoldBottom,  6,      0,    1,    {{{Skull::Jaw, "patterns/Skull_3"}}}},
};

// The Skull's tuning.
constexpr float kHealth = 30;  // 75 at difficulty 0.15, where it is first chosen
constexpr int kScore = 6000;
constexpr float kUnlockDifficulty = 0.15f;

void BuildSkull(host::Entity& root) {
    Boss& boss = boss_parts::Body(root, content::kSkull, kHealth, kScore, kUnlockDifficulty, "Boss_Skull");
    boss_parts::Art(root, "enemy_skull", {3.6f, 4.0f}, 0);  // the mouth's animation shows its frames here
    // One circle over the cranium and the shut jaw: every hit on the skull hurts it.
    auto& hull = root.Add<host::CircleCollider2D>();
    hull.radius = 1.6f;
    hull.offset = {0, 0.2f};
    skull_parts::BuildMouth(root);
    auto& skull = root.Add<Skull>();
    skull.phases.assign(std::begin(kPhases), std::end(kPhases));
    skull_parts::BuildCannons(root, skull);
    // Cracks in the bone, shown from the last to the first as the health falls by quarters.
    boss_parts::DamageSpots(root, boss, "enemy_skull_crack", {0.8f, 0.8f}, 1,
                            {{0.95f, -0.35f, 0}, {-0.75f, 1.25f, 0}, {-0.95f, -0.3f, 0}, {0.55f, 1.5f, 0}});
}

}  // namespace

std::span<const Skull::Phase> skull_parts::Phases() { return kPhases; }

void RegisterSkull(host::Engine& engine) {
    engine.templates().Register(std::string(content::kSkull), BuildSkull, std::string(content::kBossKind));
}
