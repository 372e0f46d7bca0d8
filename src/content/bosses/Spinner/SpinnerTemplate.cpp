#include "content/bosses/Spinner/SpinnerTemplate.hpp"

#include "bosses/Boss.hpp"
#include "bosses/Spinner.hpp"
#include "content/BossTestScene.hpp"
#include "content/bosses/BossParts.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "presentation/Rotation.hpp"

#include <iterator>
#include <string>

namespace {

// The Spinner's fight, phase by phase, again from the first after the last: seconds of the
// move (cannons firing), seconds it fires on after that, seconds of silence closing the phase,
// and what each cannon fires. At the centre it turns through both stretches, `centreTurns`
// whole turns over the two.
//  name           move                       length  more  rest   shots {cannon, document}
const Spinner::Phase kPhases[] = {
    {"TopDown",      &Spinner::SweepUpAndDown,  8,      0,    2.5f,  {{{Spinner::Top, "patterns/Spinner_TopDown"},
                                                                       {Spinner::Bottom, "patterns/Spinner_TopDown"}}}},
    {"FreeMovement", &Spinner::Roam,            7.5f,   0,    3.5f,  {{{Spinner::Top, "patterns/Spinner_FreeMovement"},
                                                                       {Spinner::Bottom, "patterns/Spinner_FreeMovement"}}}},
    {"HoldCenter",   &Spinner::SpinAtCentre,    4,      3,    0,     {{{Spinner::Top, "patterns/Spinner_HoldCenter_Top"},
                                                                       {Spinner::Bottom, "patterns/Spinner_HoldCenter_Bot"}}}},
};

// The Spinner's tuning.
constexpr float kHealth = 55;  // 220 at difficulty 0.3, where it is first chosen
constexpr int kScore = 7000;
constexpr float kUnlockDifficulty = 0.3f;

void BuildSpinner(host::Entity& root) {
    Boss& boss = boss_parts::Body(root, content::kSpinner, kHealth, kScore, kUnlockDifficulty, "Boss_Spinner");
    // The blade ring turns a full circle a second behind the hub, whatever the phase.
    host::Entity& blades = root.scene().CreateEntity("Blades", &root);
    boss_parts::Art(blades, "enemy_spinner_blades", {3.4f, 3.4f}, 0);
    blades.Add<Rotation>();
    boss_parts::Art(root, "enemy_spinner_hub", {2.2f, 2.2f}, 1);
    // One circle over the hub and the blades: every hit on the disc hurts it.
    root.Add<host::CircleCollider2D>().radius = 1.5f;
    auto& spinner = root.Add<Spinner>();
    spinner.phases.assign(std::begin(kPhases), std::end(kPhases));
    spinner.centreTurns = 2;
    spinner_parts::BuildCannons(root, spinner);
    // Breaches in the hub, shown from the last to the first as the health falls by quarters.
    boss_parts::DamageSpots(root, boss, "enemy_spinner_damage", {0.6f, 0.6f}, 3,
                            {{0.25f, -0.35f, 0}, {-0.5f, 0.45f, 0}, {0.55f, 0.5f, 0}, {-0.45f, -0.55f, 0}});
}

}  // namespace

std::span<const Spinner::Phase> spinner_parts::Phases() { return kPhases; }

void RegisterSpinner(host::Engine& engine) {
    engine.templates().Register(std::string(content::kSpinner), BuildSpinner, std::string(content::kBossKind));
}
