#pragma once
// "Scene - Boss Test": the boss practice. The level's run, ship, interface and backdrop, with a
// chooser over them that lists the templates registered as bosses (kind kBossKind); the chosen
// one enters once the intro is over, at the stored difficulty. In place of the level's outro a
// result panel closes the fight (time, hits taken), with a retry of the same boss and a way back
// to the chooser; practice pays no mission reward.
#include <string>
#include <string_view>

namespace host {
class Engine;
class Scene;
}  // namespace host

namespace content {
/// The template kind of every boss: register a boss with it and the practice lists it.
inline constexpr std::string_view kBossKind = "Boss";
/// The boss run's scene (`--runs N --boss NAME`).
inline constexpr std::string_view kBossRunScene = "Boss Run";
/// The practice's retry of one boss: this followed by the boss's template name.
inline constexpr std::string_view kPracticeRetryScene = "Boss Practice - ";
}  // namespace content

/// Registers a retry scene (kPracticeRetryScene + name: a boss run of it) for every boss.
void RegisterPracticeRetries(host::Engine& engine);

void BuildBossTestScene(host::Scene& scene);
/// A boss run: the practice with `boss` chosen before the first frame, so the chooser never
/// shows and the boss comes as soon as the intro is over. A real fight: the ship loses its hit
/// points, the boss's death wins the level and the ship's loses it.
void BuildBossRunScene(host::Scene& scene, const std::string& boss);
