#include "content/LevelScene.hpp"

#include "constants/Tags.hpp"
#include "content/Asteroids.hpp"
#include "content/Backgrounds.hpp"
#include "content/LevelMusic.hpp"
#include "content/LevelWaves.hpp"
#include "core/Difficulty.hpp"
#include "core/LevelManager.hpp"
#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/GentleStart.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Scene.hpp"
#include "player/FirstStart.hpp"

void BuildLevelScene(host::Scene& scene) {
    scene.engine().SetPace(PlayerOptions::GameSpeed(scene.engine().Service<PrefsManager>()));  // the player's game speed
    // Entities activate, and so subscribe, in creation order. The interface comes first: the
    // outro then hears a finish before the level manager raises the difficulty after a win, so
    // its mission number is the one the intro showed.
    BuildLevelInterface(scene);

    // First-frame steps run in creation order too: the run must exist before the control
    // prompt's step, and the upgrade records must be seeded before the ship reads them.
    host::Entity& manager = scene.CreateEntity("LevelManager");
    manager.tag = k::Tags::GAME_CONTROLLER;
    manager.Add<LevelManager>();
    manager.Add<Difficulty>();
    // A new profile's first minute: formations at half pace for 60 s of waves, and the ships
    // seen in its first 10 s hold their fire.
    auto& gentle = manager.Add<GentleStart>();
    gentle.seconds = 60;
    gentle.pace = 2;
    gentle.holdFire = 10;
    scene.CreateEntity("FirstStart").Add<FirstStart>();

    BuildLevelCombat(scene);
    BuildLevelWaves(scene);
    BuildAsteroidFields(scene);
    BuildBackdrops(scene);  // after the camera, which it gives a collider over the view
    BuildLevelMusic(scene);
    BuildControlPrompt(scene);
}
