#pragma once
// Text-fit checks for the interface: a game fixture that draws offscreen at 1920x1080 (one pixel
// per reference pixel of the canvases) with the real fonts, and a check that lays each text out
// as the renderer does (wrapped at its rectangle's width) and reports any block that leaves its
// rectangle. Set STARWAKE_WINDOW_PNGS to a folder to keep the frames (SaveFrame).
#include "core/PlayerOptions.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/SdlRenderBackend.hpp"
#include "platform/render/VisualRandom.hpp"
#include "support/GameFixture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace host {
class Entity;
}

namespace testing_support {

using TextSize = PlayerOptions::TextSize;
/// Both text sizes, for the checks to run at each.
inline constexpr TextSize kTextSizes[] = {TextSize::Normal, TextSize::Large};
/// "" for the normal size, "-large" for the large one (for frame names).
inline const char* SizeName(TextSize size) { return size == TextSize::Large ? "-large" : ""; }

/// The text scale of the canvas `e` is drawn on (1 outside canvases).
float CanvasTextScale(const host::Entity& e);

/// The names of the languages with a string table among the game's assets.
std::vector<std::string> TableLanguageNames();

class TextFitFixture : public GameFixture {
protected:
    TextFitFixture();
    ~TextFitFixture() override;

    /// Uses `language`'s string table from now on.
    void UseLanguage(const std::string& language);
    /// Adds to `faults` each active, non-empty text under `root` drawn outside its rectangle or
    /// showing a missing key, as "<where> <element> "<text>": <why>".
    void CheckTexts(host::Entity& root, const std::string& where, std::vector<std::string>& faults);
    /// Of the texts checked on a large-text canvas, the share drawn larger than their size must be
    /// at least a half: large text that fits nowhere would pass every check and help no one.
    void ExpectLargeTextEnlarges();
    /// Keeps the last drawn frame as <STARWAKE_WINDOW_PNGS>/<name>.png when the variable is set.
    void SaveFrame(const std::string& name);

    /// Texts CheckTexts saw on large-text canvases, and those of them drawn larger than their size.
    int largeChecked = 0, largeEnlarged = 0;
    std::unique_ptr<host::SdlRenderBackend> backend;
    std::unique_ptr<host::DrawPass> draw;
    host::VisualRandom visualRandom{5};
};

}  // namespace testing_support
