#pragma once
// The texts of the page around the game, where there is one (the browser build): the prompt to
// turn the phone sideways and the offer to play again once the game has ended. The page shows
// its own English words until the game gives it these, in the player's language. Elsewhere there
// is no page and this does nothing.
#include <string_view>

namespace host {

/// Whether there is a page around the game to give texts to.
bool HasPage();
void ShowPageTexts(std::string_view turnSideways, std::string_view playAgain);

}  // namespace host
