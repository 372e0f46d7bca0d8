#include "platform/window/PageTexts.hpp"

namespace host {

void ShowPageTexts(std::string_view /*turnSideways*/, std::string_view /*playAgain*/) {}

}  // namespace host
