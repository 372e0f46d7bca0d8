/*
 * Remembers the widget's original text as key and its original font, then derives both shown
 * values from them, so Localise can run repeatedly.
 */
#include "localisation/LocalisedUIText.hpp"

#include "localisation/LanguageFontSettings.hpp"
#include "localisation/Localisation.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Text.hpp"

void LocalisedUIText::OnFirstFrame() {
    CurrentText = entity().Get<host::Text>();
    if (!CurrentText) return;
    key_ = CurrentText->text;
    font_ = CurrentText->font;
    Localise();
}

void LocalisedUIText::Localise() {
    if (!CurrentText) return;
    CurrentText->text = Localisation::GetString(key_);
    const auto font = LanguageFontSettings::ForUIText(AdditionalSettingForUIText, Localisation::CurrentLanguage);
    // Falling back to the first font keeps an earlier language's font from lingering.
    CurrentText->font = font ? *font : font_;
}
