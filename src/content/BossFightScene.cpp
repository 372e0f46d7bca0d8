/*
 * Puts the ship arena, backdrop, boss bar and music into the scene around one BossFightReport,
 * which starts the fight on its first frame.
 */
#include "content/BossFightScene.hpp"

#include "content/Backgrounds.hpp"
#include "content/BossBar.hpp"
#include "content/BossFightReport.hpp"
#include "content/LevelMusic.hpp"
#include "content/LevelScene.hpp"
#include "content/UiParts.hpp"
#include "core/Difficulty.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "player/FirstStart.hpp"

void BuildBossFightScene(host::Scene& scene, const BossFightSettings& settings) {
    scene.CreateEntity("FirstStart").Add<FirstStart>();  // seeds the upgrade records the ship reads
    scene.CreateEntity("Difficulty").Add<Difficulty>();  // the patterns' rank: the stored difficulty
    BuildShipArena(scene);
    BuildBackdrops(scene);
    BuildBossBar(scene, content::ui::ScreenCanvas(scene, "Canvas_HUD", 1));
    BuildLevelMusic(scene, true);
    auto& report = scene.CreateEntity("Boss Fight").Add<BossFightReport>();
    // The report's OnFirstFrame reads the template name, so it must be set before then. With `say`
    // empty the lines go to the log.
    report.boss = settings.boss;
    report.say = settings.say;
}
