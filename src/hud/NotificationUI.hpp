#pragma once
// The notice banner: every notification the game raises becomes the banner's text (its own or
// its first child's text widget), in the
// player's language, and plays the banner's "Show" animation. The game raises its notices as
// fixed texts ("Waves left:" and a number, "Final wave!", the power-up names); they are looked
// up here, and any other text is shown as it stands.
#include "platform/scene/Component.hpp"

#include <string>
#include <string_view>

namespace host {
class Animator;
class Text;
}  // namespace host

class NotificationUI : public host::Component {
public:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Update_Text(std::string_view arg);

    /// `notice` in the player's language: a known notice through its string-table key, the
    /// number of "Waves left:" kept; any other text unchanged.
    static std::string Localised(std::string_view notice);

private:
    host::Text* text_ = nullptr;
    host::Animator* animator_ = nullptr;
};
