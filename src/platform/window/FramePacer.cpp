#include "platform/window/FramePacer.hpp"

#include "platform/compat/HostTraits.hpp"
#include "platform/log/Log.hpp"

#include <algorithm>
#include <string>

namespace host {

namespace {
// The share of a refresh below which the median time between presents means the driver does
// not wait for the refresh.
constexpr double kHonouredShare = 0.9;

double RefreshPeriod(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}
}  // namespace

FramePacer::FramePacer(SDL_Window* window, bool vsyncReported, bool limit)
    : window_(window), period_(RefreshPeriod(window)), vsync_(vsyncReported ? Vsync::Unknown : Vsync::Ignored),
      limit_(limit) {
    if (!limit_)
        Log::Info("frame pacing: none, frames are drawn as fast as they can be");
    else
        Log::Info("frame pacing: " + std::to_string(static_cast<int>(1.0 / period_ + 0.5)) + " Hz" +
                  (vsyncReported ? ", vsync reported" : ", no vsync: a limiter keeps to it"));
}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool FramePacer::WindowShown() const {
    const Uint32 flags = window_ ? SDL_GetWindowFlags(window_) : 0;
    return window_ && !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void FramePacer::Judge(double elapsed) {
    watched_[judged_++] = elapsed;
    if (judged_ < kPresentsJudged) return;
    judged_ = 0;
    // The median, so the long frames of a scene load do not pass for vsync.
    std::nth_element(watched_.begin(), watched_.begin() + kPresentsJudged / 2, watched_.end());
    const double median = watched_[kPresentsJudged / 2];
    if (median >= kHonouredShare * period_) {
        vsync_ = Vsync::Honoured;  // and kept under watch: a driver may stop honouring it
        return;
    }
    vsync_ = Vsync::Ignored;
    Log::Info("frame pacing: presents came every " + std::to_string(median * 1000).substr(0, 4) +
              " ms; vsync is not honoured, a limiter keeps to the refresh");
}

double FramePacer::Wait(bool drew) {
    double now = Now();
    if (last_ < 0) {
        last_ = deadline_ = now;
        return period_;
    }
    if (kHostPacesFrames) {
        // The browser's animation frame paces the loop: measure, never wait.
        const double elapsed = now - last_;
        last_ = now;
        return std::clamp(elapsed, 0.0, kLongestFrame);
    }
    if (drew && vsync_ != Vsync::Ignored && limit_) Judge(now - last_);
    if (!drew) {
        const double until = std::max(deadline_, last_ + kIdleWait) - now;
        if (until > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(until * 1000));
    } else if (vsync_ == Vsync::Ignored && limit_) {
        // Frames begin on a steady grid of refreshes; one that ran late starts the grid anew.
        deadline_ += period_;
        if (deadline_ < now - period_) deadline_ = now;
        if (const double rest = deadline_ - now; rest > 0.0005) SDL_Delay(static_cast<Uint32>(rest * 1000));
    }
    now = Now();
    const double elapsed = now - last_;
    last_ = now;
    if (!drew || vsync_ != Vsync::Ignored) deadline_ = now;
    return std::clamp(elapsed, 0.0, kLongestFrame);
}

}  // namespace host
