#pragma once
// Tells the timeline what the player reads on the screen: the texts of the active interface
// (canvases) as they appear, once they have held still for `settleTime` (so the intro's
// scrambling is skipped and its settled title is told), the texts that go away, and when the
// game is paused and resumed. An engine system; its end-of-frame pass sees the frame as drawn.
#include "platform/engine/Engine.hpp"

#include <string>
#include <vector>

namespace host {
class Canvas;
class ScreenOverlay;
class Text;
}  // namespace host

class Timeline;

class ScreenWatcher : public host::EngineSystem {
public:
    explicit ScreenWatcher(Timeline& timeline) : timeline_(timeline) {}

    /// Seconds of real time a text must stay unchanged before it is told.
    double settleTime = 0.05;
    /// Whether the texts on the screen are told (scenes and pauses always are). Watching them
    /// walks the interface every frame: headless runs want it, windowed play need not pay.
    bool watchTexts = true;

    void EndFrame(host::Engine& engine) override;

private:
    struct Shown {
        const host::Text* widget;  // a key only: never read after its frame
        std::string text;
        double since;  // real time it got this text
        bool told;
    };
    void Collect(const host::Scene& scene, double now);
    const std::vector<host::Canvas*>& Canvases(const host::Scene& scene);

    Timeline& timeline_;
    const host::Scene* scene_ = nullptr;
    std::uint64_t sceneLoads_ = 0;
    std::vector<Shown> shown_;
    // Kept from frame to frame so that a frame in which nothing changes allocates nothing.
    std::vector<Shown> now_;
    std::vector<const host::Text*> texts_;
    std::vector<host::ScreenOverlay*> overlays_;  // the active overlays canvases_ was made for
    std::vector<host::Canvas*> canvases_;         // the active canvases, in the scene's tree order
    std::vector<const std::string*> told_;        // the texts of the line being told
    std::string line_;
    bool paused_ = false;
};
