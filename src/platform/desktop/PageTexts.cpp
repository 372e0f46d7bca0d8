#include "platform/window/PageTexts.hpp"

namespace host {

bool HasPage() { return false; }

void ShowPageTexts(std::string_view /*turnSideways*/, std::string_view /*playAgain*/) {}

}  // namespace host
