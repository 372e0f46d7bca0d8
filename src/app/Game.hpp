#pragma once
// The application: wires the back ends, the profile, the game services and the content to the
// engine, then runs the frame loop until the game quits or its time is up.
#include "app/CommandLine.hpp"
#include "platform/engine/FrameLoop.hpp"
#include "platform/render/RenderBackend.hpp"

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Game {
public:
    /// Drives a run's frame loop. The default, host::DriveFrames, runs it to its end; a caller
    /// that plays several runs at once in one process (the two-engines test) steps the loops
    /// itself, one frame of each in turn.
    using Driver = std::function<void(host::FrameLoop& frames)>;

    /// Runs the game as the command line says; returns the process exit code. `drive` drives the
    /// frame loop of a game or lab run (not of --runs or --replay).
    static int Run(const CommandLine& cl, std::FILE* out = stdout, const Driver& drive = {});
    /// The names of the boss templates the game registers, for the help.
    static std::vector<std::string> BossNames();
    /// Each boss template with the difficulty from which the spawner may choose it, lowest first.
    static std::vector<std::pair<std::string, float>> BossUnlocks();

    /// Game time a headless run lasts when --seconds is not given.
    static constexpr double kDefaultHeadlessSeconds = 120.0;
    /// Game time after which a run of --runs counts as unfinished when --seconds is not given.
    static constexpr double kLongestLevel = 1800.0;
    /// Game time of a boss run's fight (from the `boss` state) after which it counts as unfinished.
    static constexpr double kLongestBossFight = 300.0;
    /// Game time a boss run may take to reach its `boss` state (the control prompt, the intro).
    static constexpr double kLongestBossLead = 60.0;
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;
    /// The size of --screenshot pictures and of the window, unless --window-size says otherwise.
    static constexpr host::ScreenSize kScreenshotSize{1280, 720};
};
