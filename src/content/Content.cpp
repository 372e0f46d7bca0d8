/*
 * Fills the engine's registries at start-up: first the templates that scenes create entities from,
 * then the scenes themselves. Scenes go in as builder functions, so nothing is built here. The
 * templates come first because the boss practice's retry scenes are derived from the boss
 * templates already registered.
 */
#include "content/Content.hpp"

#include "constants/Scenes.hpp"
#include "content/Asteroids.hpp"
#include "content/Backgrounds.hpp"
#include "content/BossTestScene.hpp"
#include "content/DamagePopUp.hpp"
#include "content/Effects.hpp"
#include "content/EnemyBullets.hpp"
#include "content/LevelHud.hpp"
#include "content/LevelScene.hpp"
#include "content/MenuScene.hpp"
#include "content/Pickups.hpp"
#include "content/PlayerAmmo.hpp"
#include "content/PlayerShip.hpp"
#include "content/SplashScreen.hpp"
#include "content/EnemyShips.hpp"
#include "content/bosses/Gate/GateTemplate.hpp"
#include "content/bosses/Shamash/ShamashTemplate.hpp"
#include "content/bosses/Skull/SkullTemplate.hpp"
#include "content/bosses/Spinner/SpinnerTemplate.hpp"
#include "content/bosses/Marduk/MardukTemplate.hpp"
#include "platform/engine/Engine.hpp"

#include <string>

void RegisterContent(host::Engine& engine) {
    RegisterBackgrounds(engine);
    RegisterEffects(engine);
    RegisterEnemyBullets(engine);
    RegisterPlayerAmmo(engine);
    RegisterPlayerShip(engine);
    RegisterPickups(engine);
    RegisterLevelHud(engine);
    RegisterGate(engine);
    RegisterSkull(engine);
    RegisterShamash(engine);
    RegisterMarduk(engine);
    RegisterEnemyShips(engine);
    RegisterAsteroids(engine);
    RegisterHangar(engine);
    RegisterDamagePopUp(engine);
    RegisterSpinner(engine);
    // The scene list, in the order of k::Scenes: a scene's index is its place here.
    engine.RegisterScene(std::string(k::Scenes::SCENE___SPLASH), BuildSplashScene);
    engine.RegisterScene(std::string(k::Scenes::SCENE___MENU), BuildMenuScene);
    engine.RegisterScene(std::string(k::Scenes::SCENE___TEST), BuildLevelScene);
    engine.RegisterScene(std::string(k::Scenes::SCENE___BOSS_TEST), BuildBossTestScene);
    // Asks the registry for its boss names once, at this point, so it must follow every boss
    // registration above: a boss registered later would have no retry scene for its Retry button
    // to load. Coming after the four fixed scenes, it also leaves their indexes alone.
    RegisterPracticeRetries(engine);
}
