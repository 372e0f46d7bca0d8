/*
 * Keeps a list of pending entries, each with its own id and, for a follower, the id of the entry
 * it waits for. Feed takes out what Due accepts, applies it, and then gives the followers of each
 * fed entry their real frame number. Taps and drags are therefore queued whole, yet play out
 * relative to the frame in which their press was fed.
 */
#include "platform/input/ScriptedInput.hpp"

#include "platform/engine/Engine.hpp"

#include <algorithm>

namespace host {

std::uint64_t ScriptedInput::Add(When when, InputEvent event, std::uint64_t after) {
    // Ids start at 1, which leaves 0 free to mean "waits for nothing".
    const std::uint64_t id = nextId_++;
    entries_.push_back({when, event, after, id});
    return id;
}

void ScriptedInput::At(When when, InputEvent event) { Add(when, event, 0); }

void ScriptedInput::Push(InputEvent event) { Add(Frame(0), event, 0); }

void ScriptedInput::Tap(Vec2 screen, When when) {
    const auto down = Add(when, InputEvent::PointerDown(screen), 0);
    Add(Frame(1), InputEvent::PointerUp(screen), down);
}

void ScriptedInput::Drag(Vec2 from, Vec2 to, When start, int steps) {
    steps = std::max(steps, 1);
    const auto down = Add(start, InputEvent::PointerDown(from), 0);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x = 0 to x = 100 the moves land on 25, 50, 75 and 100; the last factor
        // is exactly 1.
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        Add(Frame(i), InputEvent::PointerMove(from + (to - from) * f), down);
    }
    Add(Frame(steps + 1), InputEvent::PointerUp(to), down);
}

bool ScriptedInput::Due(const Entry& e, const Clock& clock) {
    // A waiting follower's value is a count of frames, not a frame number, so it must not be
    // compared with the clock yet.
    if (e.after != 0) return false;
    switch (e.when.base) {
    case When::Base::Frame: return static_cast<double>(clock.frameCount) >= e.when.value;
    case When::Base::GameTime: return clock.time >= e.when.value - kTimeTolerance;
    case When::Base::RealTime: return clock.realTime >= e.when.value - kTimeTolerance;
    }
    return false;
}

void ScriptedInput::Feed(Engine& engine, Input& input) {
    const Clock& clock = engine.clock();
    // The due entries are taken out first, so followers released by them (a tap's release)
    // wait at least until the next frame.
    std::vector<Entry> due;
    // Entries to keep go to the front and due ones to the back; the stable partition preserves the
    // order of adding in both groups.
    auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                       [&](const Entry& e) { return !Due(e, clock); });
    due.assign(split, entries_.end());
    entries_.erase(split, entries_.end());
    for (const Entry& fed : due) {
        fed.event.ApplyTo(input, engine);
        for (Entry& follower : entries_) {
            if (follower.after != fed.id) continue;
            follower.after = 0;
            // From here on it is an ordinary frame entry: a tap pressed in frame 10 has its
            // release, stored as 1, due in frame 11.
            follower.when = Frame(clock.frameCount + static_cast<std::int64_t>(follower.when.value));
        }
    }
}

}  // namespace host
