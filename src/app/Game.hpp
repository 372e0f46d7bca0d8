#pragma once
// The application: wires the back ends, the profile, the game services and the content to the
// engine, then runs the frame loop until the game quits or its time is up.
#include "app/CommandLine.hpp"
#include "platform/render/RenderBackend.hpp"

#include <cstdio>
#include <string>
#include <vector>

class Game {
public:
    /// Runs the game as the command line says; returns the process exit code.
    static int Run(const CommandLine& cl, std::FILE* out = stdout);
    /// The names of the boss templates the game registers, for the help.
    static std::vector<std::string> BossNames();

    /// Game time a headless run lasts when --seconds is not given.
    static constexpr double kDefaultHeadlessSeconds = 120.0;
    /// Game time after which a run of --runs counts as unfinished when --seconds is not given.
    static constexpr double kLongestLevel = 1800.0;
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;
    /// The size of --screenshot pictures: the window's default size.
    static constexpr host::ScreenSize kScreenshotSize{1280, 720};
};
