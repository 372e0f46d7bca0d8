/*
 * Measures interface texts against their rectangles by laying them out with the offscreen back end
 * at the size they would be drawn. A test picks a language, shows its interface and passes a root
 * entity to CheckTexts, which appends to the caller's fault list and counts large texts in the
 * fixture. ExpectLargeTextEnlarges judges those counts, so it belongs after the checks.
 */
#include "support/TextFit.hpp"

#include "localisation/Localisation.hpp"
#include "platform/device/Device.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace testing_support {

TextFitFixture::TextFitFixture() {
    backend = host::SdlRenderBackend::Offscreen({1920, 1080});
    draw = std::make_unique<host::DrawPass>(*backend);
    engine.Provide<host::RenderBackend>(backend.get());
    engine.Provide<host::VisualRandom>(&visualRandom);
    engine.AddSystem(draw.get());
}

// The engine was given plain pointers to draw and backend, which die with this class before the
// base fixture does, so both are withdrawn here. The scene is unloaded first, while they still
// exist.
TextFitFixture::~TextFitFixture() {
    if (engine.scene()) engine.scene()->Unload();
    engine.RemoveSystem(draw.get());
    engine.Provide<host::RenderBackend>(nullptr);
    host::Device::SetLanguageOverride("");
    Localisation::Unload();
}

float CanvasTextScale(const host::Entity& e) {
    for (const host::Entity* at = &e; at; at = at->parent())
        if (const auto* canvas = at->Get<host::Canvas>()) return canvas->textScale;
    return 1;
}

std::vector<std::string> TableLanguageNames() {
    std::vector<std::string> names;
    for (Languages language : Localisation::TableLanguages()) names.emplace_back(LanguageName(language));
    return names;
}

void TextFitFixture::UseLanguage(const std::string& language) {
    host::Device::SetLanguageOverride(language);
    Localisation::Unload();
}

void TextFitFixture::CheckTexts(host::Entity& root, const std::string& where, std::vector<std::string>& faults) {
    for (host::Entity* e : root.SelfAndDescendants()) {
        const auto* text = e->Get<host::Text>();
        if (!text || !e->activeInHierarchy() || text->text.empty()) continue;
        const std::string what = where + " " + e->name + " \"" + text->text + "\"";
        if (text->text == Localisation::UnknownString) faults.push_back(what + ": key missing");
        const host::RectTransform::Layout layout = host::RectTransform::LayoutOf(*e);
        const float textScale = CanvasTextScale(*e);
        const float pixelSize = text->PixelSize(*backend, layout.rect, layout.unit, textScale);
        // Counted before the fit test, so a text that overflows counts too. The 1% margin ignores
        // tiny differences: at fontSize 30 and unit.y 1 the size must exceed 30.3.
        if (textScale > 1) {
            ++largeChecked;
            if (pixelSize > text->fontSize * layout.unit.y * 1.01f) ++largeEnlarged;
        }
        // The block is laid out at a whole pixel size, then scaled to the exact one. For 30.4,
        // pixels is 30 and scale about 1.0133; a rectangle 300 wide wraps at 297, and a block 290
        // wide measures about 293.9, which fits.
        const int pixels = static_cast<int>(std::lround(pixelSize));
        const float scale = pixelSize / static_cast<float>(pixels);
        const int wrap = static_cast<int>(std::ceil(layout.rect.width() / scale));
        const auto block = backend->texts().Get(text->text, text->font, pixels, wrap, host::TextTextures::Align::Left);
        const float w = static_cast<float>(block.width) * scale, h = static_cast<float>(block.height) * scale;
        if (w > layout.rect.width() + 0.5f || h > layout.rect.height() + 0.5f)
            faults.push_back(what + ": " + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)) +
                             " in " + std::to_string(static_cast<int>(layout.rect.width())) + "x" +
                             std::to_string(static_cast<int>(layout.rect.height())));
    }
}

void TextFitFixture::ExpectLargeTextEnlarges() {
    EXPECT_GT(largeChecked, 0) << "no text was checked at the large size";
    // Doubling avoids integer division: 3 of 5 passes as 6 >= 5, 2 of 5 fails. With nothing
    // checked 0 >= 0 would pass, hence the expectation above.
    EXPECT_GE(2 * largeEnlarged, largeChecked) << largeEnlarged << " of " << largeChecked << " texts drawn larger";
    std::printf("large text: %d of %d texts drawn larger than their size\n", largeEnlarged, largeChecked);
}

void TextFitFixture::SaveFrame(const std::string& name) {
    const char* folder = std::getenv("STARWAKE_WINDOW_PNGS");
    if (!folder) return;
    host::PixelImage image;
    if (backend->ReadPixels(image)) host::PngFile::Save(image, std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace testing_support
