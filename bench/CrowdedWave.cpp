// A crowded wave: 30 enemy ships of every template on screen, all attacking at once (each
// emitter restarted as soon as its pattern ends, each laser kept burning) while the player's
// guns fire at them and every wreck's coins are scattered again each 2 s, with the HUD on the
// level's canvas, per simulation step of 0.02 s; beside the same arena and HUD without enemies.
// Read the ratio of the two times; the counters give the live bullets and coins.
#include "GameArena.hpp"
#include "support/Smoke.hpp"

#include "content/EnemyShips.hpp"
#include "content/LevelHud.hpp"
#include "content/Pickups.hpp"
#include "content/UiParts.hpp"
#include "core/LevelEvents.hpp"
#include "level/Drop.hpp"
#include "enemies/Enemy.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"
#include "combat/LaserTurretControl.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using bench_support::kStep;

struct Arena : bench_support::GameArena {
    std::vector<Enemy*> ships;
    Drop* drop = nullptr;
    int steps = 0;

    explicit Arena(int enemies)
        : GameArena(0.5f, [](host::Scene& s) { BuildLevelHud(s, content::ui::ScreenCanvas(s, "Canvas_Level", 0)); }) {
        Fight(LevelStates::waves);

        const std::vector<content::EnemyShipEntry> all = content::EnemyShips();
        for (int i = 0; i < enemies; ++i) {
            // Six columns of five over the right half of the screen.
            const host::Vec3 at{1.0f + 1.4f * static_cast<float>(i % 6), -3.6f + 1.8f * static_cast<float>(i / 6), 0};
            host::Entity* ship = engine.scene()->Instantiate(all[static_cast<std::size_t>(i) % all.size()].spec->name, at);
            auto* enemy = ship->Get<Enemy>();
            enemy->InitializeShip(true, {0, 0});
            ship->Get<Health>()->health = 1e9f;  // the guns hit, nobody dies
            ships.push_back(enemy);
        }
        drop = engine.scene()->FindRoot("Drop")->Get<Drop>();
        for (int i = 0; i < 200; ++i) Step();  // 4 s: every ship has built up and is firing
    }
    /// Keeps every ship attacking, then runs one frame of one physics step.
    void Step() {
        for (Enemy* enemy : ships) {
            if (enemy->bulletSource) {
                for (host::PatternEmitter* emitter : *enemy->bulletSource)
                    if (emitter->Ended() && emitter->Fired() > 0) emitter->Restart();
            } else if (auto* laser = enemy->entity().GetInChildren<LaserTurretControl>()) {
                laser->startLaser = true;
            }
        }
        if (steps++ % 100 == 0)
            for (Enemy* enemy : ships) drop->SpawnDrop(&enemy->entity(), true);  // as if each had died
        engine.Frame(kStep);
    }
    int Coins() const {
        int n = 0;
        for (host::Entity* e : engine.scene()->Roots())
            if (e->activeSelf() && e->templateName() == content::kCoin) ++n;
        return n;
    }
};

void BM_CrowdedWave(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    auto& manager = arena.engine.scene()->System<host::PatternManager>();
    double bullets = 0, coins = 0;
    for (auto _ : state) {
        arena.Step();
        bullets += manager.alive();
        state.PauseTiming();
        coins += arena.Coins();
        state.ResumeTiming();
    }
    state.counters["enemy_bullets"] = bullets / static_cast<double>(state.iterations());
    state.counters["coins"] = coins / static_cast<double>(state.iterations());
    state.counters["entities"] = static_cast<double>(arena.engine.scene()->EntityCount());
    if (state.range(0) > 0) bench_support::RequireWork(state, bullets, "enemy bullet in flight");
    bench_support::RequireWork(state, static_cast<double>(arena.engine.scene()->EntityCount()), "entity in the arena");
}
BENCHMARK(BM_CrowdedWave)->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
