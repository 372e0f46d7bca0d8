#pragma once
// A game scene for combat tests: bound profile and services, a null renderer (1280x720), input,
// silent audio, a seeded gameplay generator, a journal of hub events and helpers to make pools,
// a main camera and a level run.
#include "content/Content.hpp"
#include "content/LevelScene.hpp"
#include "core/EventManager.hpp"
#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "core/LevelManager.hpp"
#include "combat/Pools.hpp"
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/random/Random.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/NullRenderBackend.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/FirstStart.hpp"
#include "support/GameFixture.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// Hub events as lines: "health 3", "shake 0.5", "score 100", "finish false", "boss died",
/// "destroyed NAME", "state waves"; components may add their own ("effect NAME").
struct Journal {
    std::vector<std::string> lines;
    host::Engine& engine;

    explicit Journal(host::Engine& e) : engine(e) {
        engine.Service<EventManager>().OnPlayerHealthChangeEvent.Subscribe<&Journal::Health>(this);
        engine.Service<EventManager>().OnCameraShakeEvent.Subscribe<&Journal::Shake>(this);
        engine.Service<EventManager>().OnScoreUpdateEvent.Subscribe<&Journal::Score>(this);
        engine.Service<EventManager>().OnObjectDestroyedByPlayer.Subscribe<&Journal::Destroyed>(this);
        engine.Service<LevelEvents>().OnLevelFinish.Subscribe<&Journal::Finish>(this);
        engine.Service<LevelEvents>().OnBossDeath.Subscribe<&Journal::BossDied>(this);
    }
    ~Journal() {
        engine.Service<EventManager>().OnPlayerHealthChangeEvent.Unsubscribe<&Journal::Health>(this);
        engine.Service<EventManager>().OnCameraShakeEvent.Unsubscribe<&Journal::Shake>(this);
        engine.Service<EventManager>().OnScoreUpdateEvent.Unsubscribe<&Journal::Score>(this);
        engine.Service<EventManager>().OnObjectDestroyedByPlayer.Unsubscribe<&Journal::Destroyed>(this);
        engine.Service<LevelEvents>().OnLevelFinish.Unsubscribe<&Journal::Finish>(this);
        engine.Service<LevelEvents>().OnBossDeath.Unsubscribe<&Journal::BossDied>(this);
    }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }
    static std::string Number(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        return buf;
    }
    void Health(float h) { Add("health " + Number(h)); }
    void Shake(float s) { Add("shake " + Number(s)); }
    void Score(int points) { Add("score " + std::to_string(points)); }
    void Destroyed(host::Entity* e, bool byPlayer) { Add("destroyed " + e->name + (byPlayer ? "" : " (escaped)")); }
    void Finish(bool won) { Add(won ? "finish true" : "finish false"); }
    void BossDied() { Add("boss died"); }
};

/// Writes "effect NAME" to the journal whenever its entity becomes active.
struct ActivationNote : host::Component {
    explicit ActivationNote(Journal* j) : journal(j) {}
    Journal* journal;
    void OnActivate() override { journal->Add("effect " + entity().name); }
};

class CombatFixture : public GameFixture {
protected:
    static constexpr float kStep = 0.02f;

    CombatFixture() {
        engine.Provide<host::RenderBackend>(&backend);
        engine.Provide<host::Input>(&input);
        engine.Provide<host::AudioBackend>(&audio);
        engine.Provide<host::Random>(&random);
        // As in the level scene: the upgrade records are seeded before the first reader.
        scene().CreateEntity("FirstStart").Add<FirstStart>();
    }
    void TearDown() override {
        GameFixture::TearDown();
        if (level_) level_->UnsubscribeFromEvents();
    }

    host::PhysicsWorld& physics() { return scene().System<host::PhysicsWorld>(); }

    /// The entity tagged "Pools" with a pool of `size` copies of each template.
    Pools& MakePools(std::vector<std::string> templates, int size = 4) {
        host::Entity& e = scene().CreateEntity("Pools");
        e.tag = "Pools";
        auto& pools = e.Add<Pools>();
        for (std::string& t : templates) pools.prefabsToPool.push_back({std::move(t), size});
        return pools;
    }
    /// An effect template whose copies note their activation in the journal.
    void EffectTemplate(const std::string& name) {
        engine.templates().Register(name, [this](host::Entity& root) { root.Add<ActivationNote>(&journal); });
    }
    /// A camera tagged "MainCamera" at z = -10 that shows 10 world units of height.
    host::Camera& MainCamera() {
        host::Entity& e = scene().CreateEntity("Main Camera");
        e.tag = "MainCamera";
        e.localPosition = {0, 0, -10};
        auto& camera = e.Add<host::Camera>();
        camera.orthographicSize = 5;
        return camera;
    }
    /// The game's templates and the level scene's combat without its interface, loaded and one
    /// frame in (the test moves the run on itself).
    void LoadLevelCombat() {
        RegisterContent(engine);
        engine.RegisterScene("Combat", [](host::Scene& s) {
            s.CreateEntity("LevelManager").Add<LevelManager>();
            s.CreateEntity("FirstStart").Add<FirstStart>();
            BuildLevelCombat(s);
        });
        engine.LoadScene("Combat");
        Frames(1);
    }
    /// A level run, announced as created; it is unsubscribed at the end of the test.
    Level& MakeLevel() {
        level_ = std::make_unique<Level>(engine, 30, 0.01f);
        engine.Service<LevelEvents>().CreateNewLevel(level_.get());
        return *level_;
    }

    host::NullRenderBackend backend;
    host::Input input;
    host::NullAudioBackend audio;
    host::Random random{7};
    Journal journal{engine};

private:
    std::unique_ptr<Level> level_;
};

}  // namespace testing_support
