/*
 * Parses the arguments without the program name, then reports a bad command line on stderr with
 * exit code 2, prints the usage text, or runs the game.
 */
#include "app/CommandLine.hpp"
#include "app/Game.hpp"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!cl.error.empty()) {
        std::fprintf(stderr, "starwake: %s\n\n%s", cl.error.c_str(), CommandLine::Usage(Game::BossNames()).c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::Usage(Game::BossNames()).c_str(), stdout);
        return 0;
    }
    return Game::Run(cl);
}
