#pragma once
// Keeps a window's frames to the display's refresh rate.
//
// Where the renderer presents with vsync and the display really holds each present back to its
// refresh, the present itself paces the loop. Some drivers report vsync and do not honour it
// (software renderers, some X servers): the pacer keeps watching the presents in runs of
// kPresentsJudged, and once the median time between them is well under a refresh it sleeps
// between frames instead, at the refresh rate the display reports (60 Hz when it reports none). A frame that drew nothing (a hidden or
// minimised window) sleeps until an event arrives or kIdleWait has passed.
// In a browser, whose animation frame paces the loop, it only measures: it never waits.
#include <SDL.h>

#include <array>

namespace host {

class FramePacer {
public:
    /// Frames not drawn wait up to this long for an event (seconds).
    static constexpr double kIdleWait = 0.1;
    /// A frame after a stall (a dragged window, a breakpoint) counts as this long at most.
    static constexpr double kLongestFrame = 0.1;
    /// Presents watched for each judgement of vsync.
    static constexpr int kPresentsJudged = 31;

    /// Without `limit` it never sleeps between drawn frames (to measure a frame's full cost).
    FramePacer(SDL_Window* window, bool vsyncReported, bool limit = true);

    /// Waits for the next frame's turn; `drew` says whether the frame just run was presented.
    /// Returns the real seconds since the previous call (the first call gives one refresh).
    double Wait(bool drew);
    /// The refresh period the pacer keeps to when it sleeps (seconds).
    double period() const { return period_; }
    /// True while the presents are seen to keep to the refresh.
    bool vsyncHonoured() const { return vsync_ == Vsync::Honoured; }
    /// False while the window is hidden or minimised.
    bool WindowShown() const;

private:
    enum class Vsync { Unknown, Honoured, Ignored };
    double Now() const;
    void Judge(double elapsed);

    SDL_Window* window_;
    double period_;
    Vsync vsync_;
    bool limit_;
    double last_ = -1;        // when the previous frame began
    double deadline_ = 0;     // when the limiter lets the next frame begin
    std::array<double, kPresentsJudged> watched_{};  // times between the presents watched
    int judged_ = 0;                                 // presents watched in this run
};

}  // namespace host
