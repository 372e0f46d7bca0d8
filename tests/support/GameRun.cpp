/*
 * Runs the game with its output going to a temporary file, then reads that file back as the
 * returned text.
 */
#include "support/GameRun.hpp"

#include "app/Game.hpp"

#include <gtest/gtest.h>

#include <cstdio>

std::string testing_support::RunGame(const CommandLine& cl, int* exitCode) {
    std::FILE* out = std::tmpfile();
    const int code = Game::Run(cl, out);
    if (exitCode) *exitCode = code;
    return ReadAndClose(out);
}

std::string testing_support::ReadAndClose(std::FILE* file) {
    // Writing left the position at the end of the output, so reading has to start over.
    std::rewind(file);
    std::string text;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, file)) text.append(buf, n);
    std::fclose(file);
    return text;
}

std::string testing_support::PlayGame(const std::vector<std::string>& args, int expectedExit) {
    const CommandLine cl = CommandLine::Parse(args);
    EXPECT_EQ(cl.error, "");
    int exitCode = -1;
    std::string text = RunGame(cl, &exitCode);
    // A failure shows at most the last 2000 characters: a text of 5000 is cut from 3000 on.
    EXPECT_EQ(exitCode, expectedExit) << text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
    return text;
}
