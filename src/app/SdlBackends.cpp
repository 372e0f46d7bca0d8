/*
 * Supplies the game with drawing, sound, input and the length of each frame, in two kinds: one
 * tied to a window and real time, one drawing offscreen with a fixed step. Both factories return
 * null when there is no renderer, so a finished object hands out its own without a check. In the
 * window kind, input events pass through a listener to the window and the renderer, and the time
 * of the last frame is kept between calls to pace the next.
 */
#include "app/Backends.hpp"

#include "platform/audio/NullAudioBackend.hpp"
#include "platform/audio/SdlMixerAudioBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/render/SdlRenderBackend.hpp"
#include "platform/window/Window.hpp"

#include <SDL.h>

#include <algorithm>

namespace {

// A frame after a stall (a dragged window, a breakpoint) counts as this long at most, so the
// game does not leap.
constexpr double kLongestFrame = 0.1;
// Without vsync the loop waits to keep to about this rate.
constexpr double kShortestFrame = 1.0 / 60.0;

class WindowBackends : public Backends {
public:
    // The listener set below captures this object's address, so the object must stay where it was
    // built; MakeWindowBackends makes it on the heap and hands out only the pointer.
    WindowBackends(std::unique_ptr<host::Window> window, std::unique_ptr<host::SdlRenderBackend> render)
        : window_(std::move(window)), render_(std::move(render)) {
        audio_.Open();
        input_.SetWindow(window_->handle());
        input_.SetListener([this](const SDL_Event& e) {
            window_->HandleEvent(e);
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) render_->RefreshScreenSize();
        });
        input_.OpenAccelerometer();
        input_.OpenGameControllers();
    }

    host::RenderBackend& render() override { return *render_; }
    host::AudioBackend& audio() override { return audio_; }
    void AddInput(host::InputSystem& input) override { input.AddBackend(&input_); }
    bool headless() const override { return false; }

    // Waits if the last frame was short, then returns the real seconds since the previous call,
    // capped: a stall of 0.25 s is told as 0.1.
    float NextFrameDelta() override {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        auto seconds = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency; };
        // Zero means that no frame was timed yet; there is nothing to measure from, so the first
        // frame counts as 1/60 s.
        if (!last_) {
            last_ = SDL_GetPerformanceCounter();
            return static_cast<float>(kShortestFrame);
        }
        // After 10 ms of work about 6.67 ms remain, which the cast cuts to a wait of 6 ms. A rest
        // of 1 ms or less is not slept.
        if (!render_->vsync())
            if (const double rest = kShortestFrame - seconds(); rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
        // Measured anew after the wait, so that the time slept is part of the frame.
        const double elapsed = seconds();
        last_ = SDL_GetPerformanceCounter();
        render_->RefreshScreenSize();
        return static_cast<float>(std::clamp(elapsed, 0.0, kLongestFrame));
    }

private:
    // Declared after the window, so the renderer that draws into it is destroyed first.
    std::unique_ptr<host::Window> window_;
    std::unique_ptr<host::SdlRenderBackend> render_;
    host::SdlMixerAudioBackend audio_;
    host::SdlInput input_;
    Uint64 last_ = 0;
};

class OffscreenBackends : public Backends {
public:
    OffscreenBackends(const host::Engine& engine, std::unique_ptr<host::SdlRenderBackend> render, float frameDelta)
        : render_(std::move(render)), audio_(&engine.clock()), frame_(frameDelta) {}
    host::RenderBackend& render() override { return *render_; }
    host::AudioBackend& audio() override { return audio_; }
    // Returned without waiting or measuring, so game time takes the same step however fast the
    // machine runs.
    float NextFrameDelta() override { return frame_; }
    bool headless() const override { return true; }

private:
    std::unique_ptr<host::SdlRenderBackend> render_;
    host::NullAudioBackend audio_;
    float frame_;
};

}  // namespace

// On a null result for want of a renderer, the window already opened is closed by its owner here
// on return.
std::unique_ptr<Backends> MakeWindowBackends(bool fullscreen, std::string& whyNot) {
    std::unique_ptr<host::Window> window = host::Window::Open({}, whyNot);
    if (!window) return nullptr;
    std::unique_ptr<host::SdlRenderBackend> render = host::SdlRenderBackend::ForWindow(window->handle());
    if (!render) {
        whyNot = "no renderer for the window";
        return nullptr;
    }
    // After the renderer, which may make the window anew (SDL does for OpenGL).
    if (fullscreen) window->SetFullscreen(true);
    return std::make_unique<WindowBackends>(std::move(window), std::move(render));
}

// Null when the renderer cannot be made; no reason is passed back, unlike for the window.
std::unique_ptr<Backends> MakeOffscreenBackends(const host::Engine& engine, float frameDelta, host::ScreenSize size) {
    std::unique_ptr<host::SdlRenderBackend> render = host::SdlRenderBackend::Offscreen(size);
    if (!render) return nullptr;
    return std::make_unique<OffscreenBackends>(engine, std::move(render), frameDelta);
}
