#pragma once
// One statistic of the profile in a text widget, filled on activation and again whenever the
// interface is asked to refresh (GUIEvents.ForceUpdateUI, raised after purchases and the
// settings' steppers). Also holds the progress reset, bound to a button in the scene.
#include "platform/scene/Component.hpp"

#include <cstdint>
#include <string>

namespace host {
class Text;
}

class ProfileWindow : public host::Component {
public:
    enum class Type : std::int32_t { Rank = 0, TotalCoins = 1, Destroyed = 2, Completed = 3 };

    Type windowType = Type::Rank;
    /// Set in the scene; lives as long as this component.
    host::Text* textfield = nullptr;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Writes the statistic of `windowType` into `textfield` (Rank leaves the text as it is).
    void Fill();
    /// Deletes every key of the preferences store, settings included, and loads the splash
    /// scene; every profile value then reads its default. Public operation "ResetProgress".
    void ResetProgress();

    /// The text of a statistic: TotalCoins and Kills in decimal, the difficulty x 100 with at
    /// most 7 significant digits and "%" (1% for a new profile).
    std::string Statistic(Type type);
};
