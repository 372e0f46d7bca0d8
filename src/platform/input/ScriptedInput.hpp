#pragma once
// A timeline of input events for tests and headless runs, and the feeding API that programmatic
// players build on.
//
//   script.At(ScriptedInput::Frame(3), InputEvent::PointerDown({100, 200}));
//   script.Tap({100, 200}, ScriptedInput::Time(1.5));     // down, then up one frame later
//   script.Push(InputEvent::Back());                      // in the next frame
//
// Each event is due at a frame number (Clock::frameCount), a game time or a real time (seconds
// since the engine started, as the clock shows them in the frame being fed). It is fed in the
// first frame in which it is due; one that is already due when added is fed in the next frame.
// Game time stands still while the time scale is 0, so events meant to arrive during a pause
// (the resume tap) are due at a frame or a real time. Events due in the same frame are fed in
// the order they were added.
#include "platform/input/InputBackend.hpp"
#include "platform/input/InputEvent.hpp"
#include "platform/time/Clock.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

class ScriptedInput : public InputBackend {
public:
    struct When {
        enum class Base { Frame, GameTime, RealTime };
        Base base = Base::Frame;
        double value = 0;
    };
    static When Frame(std::int64_t frame) { return {When::Base::Frame, static_cast<double>(frame)}; }
    static When Time(double seconds) { return {When::Base::GameTime, seconds}; }
    static When RealTime(double seconds) { return {When::Base::RealTime, seconds}; }

    /// Adds one event to the timeline.
    void At(When when, InputEvent event);
    /// Queues an event for the next frame that is fed.
    void Push(InputEvent event);
    /// The pointer goes down at `when` and up at the same place one frame later: a tap.
    void Tap(Vec2 screen, When when);
    /// Down at `from` at `start`, then `steps` even moves to `to`, one per frame, then up at
    /// `to` in the frame after the last move (steps below 1 count as 1).
    void Drag(Vec2 from, Vec2 to, When start, int steps);

    /// Events not fed yet.
    std::size_t pending() const { return entries_.size(); }
    /// Drops every event not fed yet.
    void Clear() { entries_.clear(); }

    void Feed(Engine& engine, Input& input) override;

private:
    struct Entry {
        When when;
        InputEvent event;
        // A follower waits for the entry `after` to be fed, then is due `when.value` frames later.
        std::uint64_t after = 0;
        std::uint64_t id = 0;
    };
    std::uint64_t Add(When when, InputEvent event, std::uint64_t after);
    static bool Due(const Entry& e, const Clock& clock);

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace host
