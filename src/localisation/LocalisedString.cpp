/*
 * Swaps a mesh's key for its translation once, then applies the font settings that match the
 * current language.
 */
#include "localisation/LocalisedString.hpp"

#include "localisation/LanguageFontSettings.hpp"
#include "localisation/Localisation.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/scene/Entity.hpp"

void LocalisedString::OnFirstFrame() {
    CurrentTextMesh = entity().Get<host::TextMesh>();
    if (!CurrentTextMesh) {
        host::Log::Warning("LocalisedString on \"" + entity().name + "\" has no text mesh to localise");
        return;
    }
    // The text is both key and result, so this must run only once. The lookup also loads the table
    // if needed, which sets the CurrentLanguage read next.
    CurrentTextMesh->text = Localisation::GetString(CurrentTextMesh->text);
    const TextMeshFont font = LanguageFontSettings::ForTextMesh(AdditionalSettingForLanguages, Localisation::CurrentLanguage);
    if (font.FontSize) CurrentTextMesh->fontSize = static_cast<float>(*font.FontSize);
    // The mesh draws with its font's own material, so setting the font sets both.
    if (font.FontFile) CurrentTextMesh->font = *font.FontFile;
}
