#pragma once
// A boss fight for the benchmarks: the level's arena (ship, guns firing, pools, camera) at
// difficulty 1.0 with a null renderer and audio, the ship invulnerable, and optionally one boss
// placed on its fighting position so that its combat starts at once. `setup` runs on the boss
// entity after its first frame (to hold a phase, drop armour, make it immortal, ...); then the
// arena runs `warmup` seconds so the screen is full before the timing starts.
#include "content/Content.hpp"
#include "content/LevelScene.hpp"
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

#include <functional>
#include <string_view>

namespace bench_support {

/// One simulation step.
inline constexpr float kStep = 0.02f;

struct BossArena {
    host::MemoryPrefsStore prefs;
    host::MemoryGameServices services;
    host::NullRenderBackend render;
    host::Input input;
    host::NullAudioBackend audio;
    host::Random random{5};
    host::Engine engine;
    host::Entity* boss = nullptr;

    /// An empty `bossTemplate`: the arena alone.
    BossArena(std::string_view bossTemplate, const std::function<void(host::Entity&)>& setup, float warmup = 10) {
        PrefsManager::Bind(&prefs);
        Achievements::Bind(&services);
        PrefsManager::SetDifficulty(1.0f);
        engine.Provide<host::RenderBackend>(&render);
        engine.Provide<host::Input>(&input);
        engine.Provide<host::AudioBackend>(&audio);
        engine.Provide<host::Random>(&random);
        RegisterContent(engine);
        engine.RegisterScene("Boss Fight", [](host::Scene& s) {
            s.CreateEntity("FirstStart").Add<FirstStart>();
            s.CreateEntity("Difficulty").Add<Difficulty>();
            BuildShipArena(s);
        });
        engine.LoadScene("Boss Fight");
        engine.Frame(kStep);
        LevelEvents::UpdateLevelState(LevelStates::boss);  // the guns fire
        if (host::Entity* player = engine.scene()->FindWithTag("Player")) player->Get<Health>()->isInvulnerable = true;
        if (!bossTemplate.empty()) {
            const host::Vec3 at = host::Camera::Main(*engine.scene())->ViewportToWorldPoint({0.7f, 0.5f, 0});
            boss = engine.scene()->Instantiate(bossTemplate, at);
            engine.Frame(kStep);
            if (setup) setup(*boss);
        }
        for (int i = 0; i < static_cast<int>(warmup / kStep); ++i) engine.Frame(kStep);
    }
    ~BossArena() {
        engine.scene()->Unload();
        PrefsManager::Bind(nullptr);
        Achievements::Bind(nullptr);
    }
    BossArena(const BossArena&) = delete;
    BossArena& operator=(const BossArena&) = delete;

    /// Times one step per iteration; the counter gives the live enemy bullets. With `timed`,
    /// only steps that start while it holds are timed: the others run with the clock paused
    /// (to hold a boss's phase when its cycle moves on).
    void Run(benchmark::State& state, const std::function<bool()>& timed = {}) {
        auto& manager = engine.scene()->System<host::PatternManager>();
        double bullets = 0;
        for (auto _ : state) {
            if (timed && !timed()) {
                state.PauseTiming();
                while (!timed()) engine.Frame(kStep);
                state.ResumeTiming();
            }
            engine.Frame(kStep);
            bullets += manager.alive();
        }
        state.counters["enemy_bullets"] = bullets / static_cast<double>(state.iterations());
    }
};

}  // namespace bench_support
