#pragma once
// One row of the settings window: shows a profile option and changes it. A row either offers a
// button per value (`choices` with buttons: a switch's On and Off, a choice of two) or steps
// through its values with `minus` and `plus` (a choice of more values wraps around; a number
// stops at the option's ends), `valueText` showing the value: a choice's text, or the number
// (a slider's with "%", its `fill` stretched over `fillWidth` units in proportion).
//
// A change goes to `apply`, which stores it and puts it into effect (null: stored as it is),
// then the row shows the value stored. Chosen texts are white and the others grey, the other
// values' buttons dimmed, so the choice reads at a glance. The row shows the stored value
// before its first frame and after its own clicks; a change made elsewhere shows at its next
// click or at Show().
#include "core/ProfileOption.hpp"
#include "platform/render/Color.hpp"
#include "platform/scene/Component.hpp"

#include <string>
#include <vector>

namespace host {
class Button;
class Scene;
class RectTransform;
class Text;
}  // namespace host

class PrefsManager;

class SettingRow : public host::Component {
public:
    static constexpr host::Color kChosen{1, 1, 1, 1};
    static constexpr host::Color kOther{0.5f, 0.5f, 0.5f, 1};
    /// The normal tint of the button of a value not chosen.
    static constexpr host::Color kOtherButton{0.62f, 0.68f, 0.78f, 1};

    struct Choice {
        int value = 0;
        /// The shown text: a string-table key, or the text itself when `localisedChoices` is false.
        std::string text;
        // Set in the scene for a row of buttons, null for a stepped row.
        host::Button* button = nullptr;
        host::Text* label = nullptr;
    };

    ProfileOption option;
    /// Stores a new value and puts it into effect; null: PrefsManager::SetOption.
    void (*apply)(PrefsManager& profile, int value) = nullptr;
    /// After a change, brings what the scene shows up to date with it (null: nothing to do).
    void (*refresh)(host::Scene& scene) = nullptr;
    std::vector<Choice> choices;
    bool localisedChoices = true;
    /// Appended to a number ("%" for a slider).
    std::string unit;

    // Set in the scene for a stepped row; they live as long as this component.
    host::Button* minus = nullptr;
    host::Button* plus = nullptr;
    host::Text* valueText = nullptr;
    host::RectTransform* fill = nullptr;
    float fillWidth = 0;

    void OnFirstFrame() override;
    /// Shows the stored value.
    void Show();
    /// Stores `value` through `apply`, then shows what is stored.
    void Choose(int value);
    /// One step up (`direction` 1) or down (-1) from the stored value.
    void Step(int direction);

private:
    int Stored() const;
};
