#include "hud/NotificationUI.hpp"

#include "core/EventManager.hpp"
#include "localisation/Localisation.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Text.hpp"

#include <array>
#include <utility>

namespace {

constexpr std::string_view kWavesLeft = "Waves left:";

/// The notices the game raises, and their string-table keys.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kNotices{{
    {kWavesLeft, "Notice_WavesLeft"},
    {"Final wave!", "Notice_FinalWave"},
    {"Plasma_Spiral", "Notice_PlasmaSpiral"},
    {"Fireblast", "Notice_Fireblast"},
    {"Overdrive", "Notice_Overdrive"},
}};

/// The key's text, or `fallback` when the table lacks the key.
std::string Lookup(std::string_view key, std::string_view fallback) {
    std::string s = Localisation::GetString(key);
    return s == Localisation::UnknownString ? std::string(fallback) : s;
}

}  // namespace

void NotificationUI::OnCreate() {
    // The text may sit on a child over the banner's picture.
    text_ = entity().GetInChildren<host::Text>(true);
    animator_ = entity().Get<host::Animator>();
}

void NotificationUI::OnActivate() {
    Service<EventManager>().OnNotificationTextUpdate.Subscribe<&NotificationUI::Update_Text>(this);
}

void NotificationUI::OnDeactivate() {
    Service<EventManager>().OnNotificationTextUpdate.Unsubscribe<&NotificationUI::Update_Text>(this);
}

void NotificationUI::Update_Text(std::string_view arg) {
    if (text_) {
        // A text on a child is switched off and on around the change, so a reveal effect on it
        // (TextStyle) plays the new notice.
        host::Entity& holder = text_->entity();
        const bool replay = &holder != &entity() && holder.activeSelf();
        if (replay) holder.SetActive(false);
        text_->text = Localised(arg);
        if (replay) holder.SetActive(true);
    }
    if (animator_) animator_->SetTrigger("Show");
}

std::string NotificationUI::Localised(std::string_view notice) {
    if (notice.starts_with(kWavesLeft)) {
        // The count follows the label directly ("Waves left:3"); the banner puts a space between.
        std::string_view count = notice.substr(kWavesLeft.size());
        std::string label = Lookup(kNotices[0].second, kWavesLeft);
        return count.empty() ? label : label + " " + std::string(count);
    }
    for (const auto& [text, key] : kNotices)
        if (notice == text) return Lookup(key, text);
    return std::string(notice);
}
