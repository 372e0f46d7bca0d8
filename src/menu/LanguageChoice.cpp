/*
 * Keeps the string tables in step with the stored language setting. Choose stores a value, lets
 * UseStored check it and pass it to Localisation, loads the table and updates the browser page.
 * Refresh is a separate call that rewrites the scene's texts, so it has to follow Choose.
 */
#include "menu/LanguageChoice.hpp"

#include "core/GUIEvents.hpp"
#include "core/PrefsManager.hpp"
#include "core/ProfileOptions.hpp"
#include "localisation/Localisation.hpp"
#include "localisation/LocalisedUIText.hpp"
#include "menu/AchievementsWindow.hpp"
#include "menu/SettingRow.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/prefs/DamagedPrefs.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/window/PageTexts.hpp"

#include <algorithm>
#include <vector>

bool LanguageChoice::UseStored(PrefsManager& profile) {
    const int stored = profile.Option(options::kLanguage);
    auto language = static_cast<Languages>(stored);
    // 0 skips the check because it means following the device, not a language without a table.
    if (stored != 0) {
        const std::vector<Languages> known = Localisation::TableLanguages();
        if (std::find(known.begin(), known.end(), language) == known.end()) {
            if (host::PrefsStore* s = profile.Store())
                host::DamagedPrefs::SetAside(*s, options::kLanguage.key, "profile value",
                                             "names no language with a string table", "the device's language is used");
            language = Languages::Undefined;
        }
    }
    Localisation::Choose(language);
    return language != Languages::Undefined;
}

void LanguageChoice::Choose(PrefsManager& profile, int value) {
    profile.SetOption(options::kLanguage, value);
    // Reads the value back from the profile, so the check for unknown languages covers this path
    // too; it must come before the load, which uses the language picked here.
    UseStored(profile);
    Localisation::LoadLanguage();
    TellPage();
}

void LanguageChoice::TellPage() {
    if (!host::HasPage()) return;  // and the table is not loaded before its time
    host::ShowPageTexts(Localisation::GetString("Page_TurnSideways"), Localisation::GetString("Page_PlayAgain"));
}

void LanguageChoice::Refresh(host::Scene& scene) {
    for (host::Entity* root : scene.Roots())
        for (host::Entity* e : root->SelfAndDescendants()) {
            if (auto* text = e->Get<LocalisedUIText>()) text->Localise();
            if (auto* row = e->Get<SettingRow>()) row->Show();
            // Only a visible list is refilled; labels and rows have no such condition.
            if (auto* list = e->Get<AchievementsWindow>(); list && e->activeInHierarchy()) list->Fill();
        }
    // Reaches the readouts that listen for this event, such as HomeStatus and ProfileWindow, which
    // the walk above does not look for.
    scene.engine().Service<GUIEvents>().ForceUpdateUI();
}
