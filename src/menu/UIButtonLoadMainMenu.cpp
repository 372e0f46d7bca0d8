/*
 * Passes the menu scene's name to the click helper in LoadLevel.
 */
#include "menu/UIButtonLoadMainMenu.hpp"

#include "constants/Scenes.hpp"
#include "menu/LoadLevel.hpp"

#include <string>

void UIButtonLoadMainMenu::OnFirstFrame() { LoadLevel::LoadOnClick(*this, std::string(k::Scenes::SCENE___MENU)); }
