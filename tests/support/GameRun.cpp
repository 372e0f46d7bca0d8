#include "support/GameRun.hpp"

#include "app/Game.hpp"

#include <cstdio>

std::string testing_support::RunGame(const CommandLine& cl, int* exitCode) {
    std::FILE* out = std::tmpfile();
    const int code = Game::Run(cl, out);
    if (exitCode) *exitCode = code;
    return ReadAndClose(out);
}

std::string testing_support::ReadAndClose(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, file)) text.append(buf, n);
    std::fclose(file);
    return text;
}
