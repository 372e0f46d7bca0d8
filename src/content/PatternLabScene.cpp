/*
 * Finds the pattern file that a name stands for and builds the scene that plays it. FindLabPattern
 * yields the settings, or nothing when no file matches. BuildPatternLabScene creates the arena,
 * the emitter and the readout before the PatternLab, which keeps plain pointers to the last two
 * and drives them from then on.
 */
#include "content/PatternLabScene.hpp"

#include "content/Backgrounds.hpp"
#include "content/LevelScene.hpp"
#include "content/PatternLab.hpp"
#include "constants/SortingLayers.hpp"
#include "content/UiParts.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/resources/Resources.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Text.hpp"
#include "player/FirstStart.hpp"

#include <system_error>

std::optional<PatternLabSettings> FindLabPattern(std::string_view fileOrName) {
    std::error_code ec;
    const std::filesystem::path given(fileOrName);
    // An existing path wins over a library document of the same name. The error_code overload
    // turns a failed lookup into false instead of an exception.
    if (std::filesystem::is_regular_file(given, ec)) return PatternLabSettings{given, given.string()};
    const std::string resource = "patterns/" + std::string(fileOrName);
    // The extension serves only the file lookup; the document name goes without it. FileOf may
    // yield no path, so that is tested before the dereference.
    if (auto file = host::Resources::FileOf(resource + ".xml"); file && std::filesystem::is_regular_file(*file, ec))
        return PatternLabSettings{*file, resource};
    return std::nullopt;
}

void BuildPatternLabScene(host::Scene& scene, const PatternLabSettings& settings) {
    scene.CreateEntity("FirstStart").Add<FirstStart>();  // seeds the upgrade records the ship reads
    BuildShipArena(scene);
    BuildBackdrops(scene);

    // Where a ship's emitter would be as it enters: on the right, on the ship's line.
    host::Entity& emitter = scene.CreateEntity("Lab Emitter");
    emitter.localPosition = {6, 0, 0};
    auto& source = emitter.Add<host::PatternEmitter>();
    auto& marker = emitter.Add<host::SpriteRenderer>();  // a fighter, so the source is in sight
    marker.SetSprite("enemy_fighter");
    marker.size = {1.0f, 0.6f};
    marker.SetSortingLayer(k::SortingLayers::SHIPS);

    host::Entity& canvas = content::ui::ScreenCanvas(scene, "Canvas_Lab", 0);
    host::Entity& panel =
        content::ui::Element(scene, "Text_Readout", canvas, {0, 1}, {0, 1}, {40, -30}, {1100, 160});
    // Starts empty, as the lab writes the whole text anew each frame.
    host::Text& readout = content::ui::Label(panel, "", 36, false);
    readout.alignment = host::TextAnchor::UpperLeft;

    auto& lab = scene.CreateEntity("Pattern Lab").Add<PatternLab>();
    // These must be set before the lab's first frame, when it loads file under the name in
    // document.
    lab.file = settings.file;
    lab.document = settings.document;
    lab.rank = settings.rank;
    lab.emitter = &source;
    lab.readout = &readout;
}
