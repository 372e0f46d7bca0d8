#pragma once
// Tells the timeline what the player reads on the screen: the texts of the active interface
// (canvases) as they appear, once they have held still for `settleTime` (so the intro's
// scrambling is skipped and its settled title is told), the texts that go away, and when the
// game is paused and resumed. An engine system; its end-of-frame pass sees the frame as drawn.
#include "platform/engine/Engine.hpp"

#include <string>
#include <vector>

namespace host {
class Text;
}

class Timeline;

class ScreenWatcher : public host::EngineSystem {
public:
    explicit ScreenWatcher(Timeline& timeline) : timeline_(timeline) {}

    /// Seconds of real time a text must stay unchanged before it is told.
    double settleTime = 0.05;

    void EndFrame(host::Engine& engine) override;

private:
    struct Shown {
        const host::Text* widget;  // a key only: never read after its frame
        std::string text;
        double since;  // real time it got this text
        bool told;
    };
    void Collect(host::Engine& engine, std::vector<Shown>& out) const;

    Timeline& timeline_;
    const host::Scene* scene_ = nullptr;
    std::uint64_t sceneLoads_ = 0;
    std::vector<Shown> shown_;
    bool paused_ = false;
};
