#pragma once
// Saves the preferences store while the game runs, coalescing the changes of play: a change (a
// kill, a picked-up coin) waits at most kInterval seconds of real time before it is written, so
// however often the profile changes, play writes it about once a second and a crash loses at
// most the last second of it. Pausing (the time scale dropping to 0), losing focus and a scene
// change save at once. Changes that must never be lost (a purchase, a setting) are saved at once
// by whoever makes them (PrefsStore::Flush); the application flushes at exit.
//
// Add it as an engine system; it saves at the end of the frame. A failed save is retried at the
// next occasion (the store logs it).
#include "platform/engine/Engine.hpp"
#include "platform/prefs/PrefsStore.hpp"

#include <cstdint>
#include <functional>

namespace host {

class PrefsSaver final : public EngineSystem {
public:
    /// Seconds of real time from any fixed point, never going back.
    using Clock = std::function<double()>;
    static constexpr double kInterval = 1.0;

    /// `store` must outlive the saver; `clock` is the steady system clock when empty.
    explicit PrefsSaver(PrefsStore& store, Clock clock = {});

    void EndFrame(Engine& engine) override;

private:
    void Save(double now);

    PrefsStore& store_;
    Clock clock_;
    double lastSave_;
    std::uint64_t sceneLoads_ = 0;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace host
