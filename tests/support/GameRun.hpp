#pragma once
// Runs the whole game as the command line says and returns what it printed (its timeline).
#include "app/CommandLine.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

/// Game::Run with its output captured; the exit code goes to `exitCode` when given.
std::string RunGame(const CommandLine& cl, int* exitCode = nullptr);
/// The command line `args` parsed (failing the test on a parse error) and run, failing the test
/// unless it exits with `expectedExit` (the timeline's end is shown then); returns the timeline.
std::string PlayGame(const std::vector<std::string>& args, int expectedExit = 0);
/// All that was written to `file` (read from its start), which is then closed.
std::string ReadAndClose(std::FILE* file);

}  // namespace testing_support
