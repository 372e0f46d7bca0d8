/*
 * Both ways of changing a value end in Choose(): a choice button passes its own value, while
 * Step() first works one out from the stored value. Choose() stores it and Show() reads the option
 * back, so the row displays what the profile holds and not what was asked for. The scene's
 * `refresh` runs last.
 */
#include "menu/SettingRow.hpp"

#include "core/PrefsManager.hpp"
#include "localisation/Localisation.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

void SettingRow::OnFirstFrame() {
    Show();
    for (const Choice& c : choices)
        if (c.button) c.button->onClick.AddListener([this, value = c.value] { Choose(value); });
    if (minus) minus->onClick.AddListener([this] { Step(-1); });
    if (plus) plus->onClick.AddListener([this] { Step(1); });
}

int SettingRow::Stored() const { return Service<PrefsManager>().Option(option); }

void SettingRow::Show() {
    const int stored = Stored();
    for (const Choice& c : choices) {
        const bool chosen = c.value == stored;
        if (c.label) c.label->color = chosen ? kChosen : kOther;
        if (c.button) c.button->normalColor = chosen ? host::Color::White() : kOtherButton;
        if (chosen && valueText) valueText->text = localisedChoices ? Localisation::GetString(c.text) : c.text;
    }
    if (choices.empty() && valueText) valueText->text = std::to_string(stored) + unit;
    // An empty range is skipped, as it would divide by zero. A stored 25 in 0..100 gives a share
    // of 0.25.
    if (fill && option.highest > option.lowest) {
        const float share = static_cast<float>(stored - option.lowest) / static_cast<float>(option.highest - option.lowest);
        fill->sizeDelta.x = fillWidth * std::clamp(share, 0.0f, 1.0f);
    }
}

void SettingRow::Choose(int value) {
    if (apply)
        apply(Service<PrefsManager>(), value);
    else
        Service<PrefsManager>().SetOption(option, value);
    Show();
    if (refresh) refresh(scene());
}

void SettingRow::Step(int direction) {
    const int stored = Stored();
    if (choices.empty()) {
        Choose(std::clamp(stored + direction * option.step, option.lowest, option.highest));
        return;
    }
    const auto at = std::find_if(choices.begin(), choices.end(), [stored](const Choice& c) { return c.value == stored; });
    const int count = static_cast<int>(choices.size());
    const int index = at == choices.end() ? 0 : static_cast<int>(at - choices.begin());
    // The added count keeps the index from going negative, since % keeps the sign of its left
    // side: with 3 choices, a step down from 0 gives (-1 % 3 + 3) % 3 = 2. A stored value that
    // matches no choice counts as the first.
    Choose(choices[static_cast<std::size_t>(((index + direction) % count + count) % count)].value);
}
