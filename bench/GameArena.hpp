#pragma once
// The level's arena for the benchmarks: a fresh profile at a given difficulty, null renderer and
// audio, the ship with its guns, pools and camera (BuildShipArena), plus whatever `build` adds
// to the scene; loaded and run for one step.
#include "content/Content.hpp"
#include "content/LevelScene.hpp"
#include "core/Difficulty.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/NullRenderBackend.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/services/MemoryGameServices.hpp"
#include "player/FirstStart.hpp"
#include "combat/Health.hpp"
#include "services/Achievements.hpp"

#include <functional>

namespace bench_support {

/// One simulation step.
inline constexpr float kStep = 0.02f;

struct GameArena {
    host::MemoryPrefsStore prefs;
    host::MemoryGameServices services;
    host::NullRenderBackend render;
    host::Input input;
    host::NullAudioBackend audio;
    host::Random random{5};
    host::Engine engine;

    explicit GameArena(float difficulty, const std::function<void(host::Scene&)>& build = {}) {
        engine.Service<PrefsManager>().Bind(&prefs);
        engine.Service<Achievements>().Bind(&services);
        engine.Service<PrefsManager>().SetDifficulty(difficulty);
        engine.Provide<host::RenderBackend>(&render);
        engine.Provide<host::Input>(&input);
        engine.Provide<host::AudioBackend>(&audio);
        engine.Provide<host::Random>(&random);
        RegisterContent(engine);
        engine.RegisterScene("Arena", [build](host::Scene& s) {
            s.CreateEntity("FirstStart").Add<FirstStart>();
            s.CreateEntity("Difficulty").Add<Difficulty>();
            BuildShipArena(s);
            if (build) build(s);
        });
        engine.LoadScene("Arena");
        engine.Frame(kStep);
    }
    ~GameArena() {
        engine.scene()->Unload();
        engine.Service<PrefsManager>().Bind(nullptr);
        engine.Service<Achievements>().Bind(nullptr);
    }
    /// Puts the level in `state` with the ship invulnerable: its guns fire and nothing ends the run.
    void Fight(LevelStates state) {
        engine.Service<LevelEvents>().UpdateLevelState(state);
        if (host::Entity* player = engine.scene()->FindWithTag("Player")) player->Get<Health>()->isInvulnerable = true;
    }
    GameArena(const GameArena&) = delete;
    GameArena& operator=(const GameArena&) = delete;
};

}  // namespace bench_support
