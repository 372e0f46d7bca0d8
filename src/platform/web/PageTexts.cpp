/*
 * Puts the game's wording into the web page's own messages, leaving alone those the page lacks.
 */
#include "platform/window/PageTexts.hpp"

#include <emscripten.h>

#include <string>

namespace host {

bool HasPage() { return true; }

void ShowPageTexts(std::string_view turnSideways, std::string_view playAgain) {
    // A string_view need not end in a zero, which UTF8ToString relies on, hence the copies.
    const std::string turn(turnSideways), again(playAgain);
    EM_ASM(
        {
            var say = function(id, text) {
                var line = document.querySelector("#" + id + " p:last-of-type");
                if (line) { line.textContent = text; line.dataset.fromGame = "yes"; }
            };
            say("turn", UTF8ToString($0));
            say("over", UTF8ToString($1));
        },
        turn.c_str(), again.c_str());
}

}  // namespace host
