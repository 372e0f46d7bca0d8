#include "platform/engine/PrefsSaver.hpp"

#include <chrono>
#include <limits>

namespace host {

PrefsSaver::PrefsSaver(PrefsStore& store, Clock clock)
    : store_(store), clock_(std::move(clock)), lastSave_(-std::numeric_limits<double>::infinity()) {
    if (!clock_)
        clock_ = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
}

void PrefsSaver::EndFrame(Engine& engine) {
    const double now = clock_();
    const bool paused = engine.clock().timeScale == 0;
    const bool sceneChanged = engine.sceneLoads() != sceneLoads_;
    const bool focusLost = focused_ && !engine.focused();
    const bool pausedNow = paused && !paused_;
    sceneLoads_ = engine.sceneLoads();
    focused_ = engine.focused();
    paused_ = paused;
    if (sceneChanged || focusLost || pausedNow || now - lastSave_ >= kInterval) Save(now);
}

void PrefsSaver::Save(double now) {
    // A store with nothing pending writes nothing; the interval still starts again, so a change
    // waits at most one interval either way.
    store_.Flush();
    lastSave_ = now;
}

}  // namespace host
