/*
 * Shows one profile statistic, picked by windowType, and offers the reset of the whole profile as
 * an operation scene data can call. The text is filled on activation and again on each interface
 * update event.
 */
#include "menu/ProfileWindow.hpp"

#include "constants/Scenes.hpp"
#include "core/GUIEvents.hpp"
#include "core/PrefsManager.hpp"
#include "localisation/Localisation.hpp"
#include "menu/LanguageChoice.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/prefs/PrefsStore.hpp"
#include "platform/ui/Text.hpp"

#include <cstdio>

void ProfileWindow::OnCreate() { Expose("ResetProgress", &ProfileWindow::ResetProgress); }

void ProfileWindow::OnActivate() {
    Service<GUIEvents>().UpdateUIEvent.Subscribe<&ProfileWindow::Fill>(this);
    Fill();
}

void ProfileWindow::OnDeactivate() { Service<GUIEvents>().UpdateUIEvent.Unsubscribe<&ProfileWindow::Fill>(this); }

void ProfileWindow::Fill() {
    // Rank gets no text from here, so whatever its field holds is left alone.
    if (windowType == Type::Rank || !textfield) return;
    textfield->text = Statistic(windowType);
}

std::string ProfileWindow::Statistic(Type type) {
    switch (type) {
    case Type::TotalCoins: return std::to_string(Service<PrefsManager>().TotalCoins());
    case Type::Destroyed: return std::to_string(Service<PrefsManager>().Kills());
    case Type::Completed: {
        const float percent = Service<PrefsManager>().Difficulty() * 100.0f;
        char text[32];
        // Seven significant digits without trailing zeros: a difficulty of 0.25 shows as "25%".
        std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(percent));
        return text;
    }
    case Type::Rank: break;
    }
    return {};
}

void ProfileWindow::ResetProgress() {
    if (host::PrefsStore* store = Service<PrefsManager>().Store()) {
        store->DeleteAll();
        Service<PrefsManager>().SaveNow();  // nothing of the old profile stays on disk
        host::Log::Info("progress reset: every key of the profile deleted");
        // The settings go back to their defaults with it; the language is the device's again.
        LanguageChoice::UseStored(Service<PrefsManager>());
        // Follows UseStored, which picks the language to load, and precedes TellPage, which reads
        // its texts from the loaded table.
        Localisation::LoadLanguage();
        LanguageChoice::TellPage();
    } else {
        host::Log::Warning("progress reset: no preferences store is bound, nothing to delete");
    }
    // Runs with or without a store. It comes last because a load can free this component along
    // with its scene.
    engine().LoadScene(k::Scenes::SCENE___SPLASH);
}
