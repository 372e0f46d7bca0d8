/*
 * Hands the menu scene's name to LoadLevel's shared click wiring.
 */
#include "menu/UI_Button_LoadMainMenu.hpp"

#include "constants/Scenes.hpp"
#include "menu/LoadLevel.hpp"

#include <string>

void UI_Button_LoadMainMenu::OnFirstFrame() { LoadLevel::LoadOnClick(*this, std::string(k::Scenes::SCENE___MENU)); }
