#pragma once
// The floating damage number of the level's pop-up layer.
#include <string_view>

namespace host {
class Engine;
}

namespace content {
inline constexpr std::string_view kDamagePopUp = "PopUp_Damage";
}

void RegisterDamagePopUp(host::Engine& engine);
