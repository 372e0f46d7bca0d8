#pragma once
// Text-fit checks for the interface: a game fixture that draws offscreen at 1920x1080 (one pixel
// per reference pixel of the canvases) with the real fonts, and a check that lays each text out
// as the renderer does (wrapped at its rectangle's width) and reports any block that leaves its
// rectangle. Set STARWAKE_WINDOW_PNGS to a folder to keep the frames (SaveFrame).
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
    /// Keeps the last drawn frame as <STARWAKE_WINDOW_PNGS>/<name>.png when the variable is set.
    void SaveFrame(const std::string& name);

    std::unique_ptr<host::SdlRenderBackend> backend;
    std::unique_ptr<host::DrawPass> draw;
    host::VisualRandom visualRandom{5};
};

}  // namespace testing_support
