#pragma once
// The replays of the run just played, as the outro offers them: the death recap (the last
// seconds before the fatal hit, slowed down, its cause circled and named) and the whole run
// watched in the game's window. The application provides one as an engine service
// (engine.Provide<RunReplays>); without one, the outro offers neither.
class RunReplays {
public:
    enum class Show { Recap, Watch };

    virtual ~RunReplays() = default;
    /// Whether the run being played is recorded, so that it can be shown; says why not in the log.
    virtual bool Available() = 0;
    /// Shows the run after the current frame; the game waits meanwhile and goes on where it was.
    /// False (after an error in the log) when it cannot be shown.
    virtual bool Request(Show what) = 0;
};
