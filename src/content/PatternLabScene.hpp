#pragma once
// The pattern lab: one BulletML document played from an emitter on the right at the player's
// ship, which the pointer steers as in a level, with readouts of the pattern's live bullets,
// rank and cost (see PatternLab). Built by `starwake --pattern FILE`.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {
class Scene;
}

namespace content {
inline constexpr std::string_view kPatternLabScene = "Pattern Lab";
}

struct PatternLabSettings {
    /// The file to play and watch, and the document name it runs under.
    std::filesystem::path file;
    std::string document;
    float rank = 0.5f;
};

/// What `--pattern` names: an existing file, or a library document by name ("Cruiser_4" is
/// assets/patterns/Cruiser_4.xml, run as "patterns/Cruiser_4"). Nothing when neither exists.
std::optional<PatternLabSettings> FindLabPattern(std::string_view fileOrName);

void BuildPatternLabScene(host::Scene& scene, const PatternLabSettings& settings);
