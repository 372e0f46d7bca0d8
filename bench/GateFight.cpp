// The Gate's fight at difficulty 1.0, per simulation step of 0.02 s (engine, patterns, physics,
// null renderer, the player's guns firing), with the shield kept down so the core turret fires
// beside the phase's pair and the two body turrets; beside the same arena without a boss. Each
// run starts 10 s into a phase; a long run goes on through the 74 s cycle, so short runs
// (--benchmark_min_time=0.1, about 5000 steps) show the phase itself. Read the ratio of the
// times; the counter gives the live enemy bullets.
#include "bosses/Gate.hpp"
#include "content/Content.hpp"
#include "content/LevelScene.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"
#include "core/Difficulty.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/NullRenderBackend.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "player/FirstStart.hpp"
#include "player/Health.hpp"
#include "services/Achievements.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr float kStep = 0.02f;

struct GateArena {
    host::MemoryPrefsStore prefs;
    host::MemoryGameServices services;
    host::NullRenderBackend render;
    host::Input input;
    host::NullAudioBackend audio;
    host::Random random{5};
    host::Engine engine;

    /// phase < 0: no boss.
    explicit GateArena(int phase) {
        PrefsManager::Bind(&prefs);
        Achievements::Bind(&services);
        PrefsManager::SetDifficulty(1.0f);
        engine.Provide<host::RenderBackend>(&render);
        engine.Provide<host::Input>(&input);
        engine.Provide<host::AudioBackend>(&audio);
        engine.Provide<host::Random>(&random);
        RegisterContent(engine);
        engine.RegisterScene("Gate Fight", [](host::Scene& s) {
            s.CreateEntity("FirstStart").Add<FirstStart>();
            s.CreateEntity("Difficulty").Add<Difficulty>();
            BuildShipArena(s);
        });
        engine.LoadScene("Gate Fight");
        engine.Frame(kStep);
        LevelEvents::UpdateLevelState(LevelStates::boss);  // the guns fire
        if (host::Entity* player = engine.scene()->FindWithTag("Player")) player->Get<Health>()->isInvulnerable = true;
        if (phase >= 0) {
            // On its fighting position, so the combat starts at once.
            const host::Vec3 at = host::Camera::Main(*engine.scene())->ViewportToWorldPoint({0.7f, 0.5f, 0});
            Gate& gate = *engine.scene()->Instantiate(content::kGate, at)->Get<Gate>();
            gate.phase = static_cast<Gate::Phase>(phase);
            gate.shieldDownTime = 1e9f;  // the core fires throughout
            gate.entity().Get<Health>()->health = 1e9f;
            engine.Frame(kStep);
            gate.reactorTopHealth->entity().SetActive(false);
            gate.reactorBotHealth->entity().SetActive(false);
        }
        for (int i = 0; i < 500; ++i) engine.Frame(kStep);  // 10 s into the phase: the screen is full
    }
    ~GateArena() {
        engine.scene()->Unload();
        PrefsManager::Bind(nullptr);
        Achievements::Bind(nullptr);
    }
};

void BM_GateFight(benchmark::State& state) {
    GateArena arena(static_cast<int>(state.range(0)));
    auto& manager = arena.engine.scene()->System<host::PatternManager>();
    double bullets = 0;
    for (auto _ : state) {
        arena.engine.Frame(kStep);
        bullets += manager.alive();
    }
    state.counters["enemy_bullets"] = bullets / static_cast<double>(state.iterations());
}
// -1: the arena alone; starting in 0 TurretFire, 1 ReactorFire, 2 TurretFireAimed.
BENCHMARK(BM_GateFight)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
