/*
 * Supplies the engine's drawing, sound, input and frame timing in two forms behind the Backends
 * interface. The window form opens real devices and takes each frame's length from a pacer; the
 * offscreen form has silent audio and a fixed step. The two factory functions build the parts that
 * can fail first and return null when one does, so a constructed object always has its renderer.
 */
#include "app/Backends.hpp"

#include "platform/audio/NullAudioBackend.hpp"
#include "platform/audio/SdlMixerAudioBackend.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/render/SdlRenderBackend.hpp"
#include "platform/window/FramePacer.hpp"
#include "platform/window/Window.hpp"

#include <SDL.h>

namespace {

class WindowBackends : public Backends {
public:
    // The pacer reads window_ and render_, not the parameters, which have been moved from by then.
    // That works because members are initialised in the order they are declared, so pacer_ must
    // stay below both.
    WindowBackends(std::unique_ptr<host::Window> window, std::unique_ptr<host::SdlRenderBackend> render, bool paced)
        : window_(std::move(window)), render_(std::move(render)), pacer_(window_->handle(), render_->vsync(), paced) {
        audio_.Open();
        input_.SetWindow(window_->handle());
        // The listener holds this object's address, so the object must not move;
        // MakeWindowBackends builds it on the heap.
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

    bool shown() const override { return pacer_.WindowShown(); }

    float NextFrameDelta(bool drew) override {
        const double elapsed = pacer_.Wait(drew);
        // Refreshed after the wait as well as on a resize event, so the coming frame starts from
        // the current size.
        render_->RefreshScreenSize();
        return static_cast<float>(elapsed);
    }

private:
    // Declared after the window, so the renderer that draws into it is destroyed first.
    std::unique_ptr<host::Window> window_;
    std::unique_ptr<host::SdlRenderBackend> render_;
    host::SdlMixerAudioBackend audio_;
    host::SdlInput input_;
    host::FramePacer pacer_;
};

// Every frame lasts the same game time however long it took to make: with a delta of 0.02, 50
// frames are one second. Runs therefore do not depend on the machine's speed.
class OffscreenBackends : public Backends {
public:
    OffscreenBackends(const host::Engine& engine, std::unique_ptr<host::SdlRenderBackend> render, float frameDelta)
        : render_(std::move(render)), audio_(&engine.clock()), frame_(frameDelta) {}
    host::RenderBackend& render() override { return *render_; }
    host::AudioBackend& audio() override { return audio_; }
    float NextFrameDelta(bool /*drew*/) override { return frame_; }
    bool headless() const override { return true; }

private:
    std::unique_ptr<host::SdlRenderBackend> render_;
    host::NullAudioBackend audio_;
    float frame_;
};

}  // namespace

std::unique_ptr<Backends> MakeWindowBackends(host::ScreenSize size, bool fullscreen, bool paced, std::string& whyNot) {
    host::Window::Options options;
    options.width = size.width;
    options.height = size.height;
    std::unique_ptr<host::Window> window = host::Window::Open(options, whyNot);
    if (!window) return nullptr;
    // The renderer gets only the window's handle, so the window has to outlive it. If it fails,
    // the early return also closes the window.
    std::unique_ptr<host::SdlRenderBackend> render = host::SdlRenderBackend::ForWindow(window->handle(), paced);
    if (!render) {
        whyNot = "no renderer for the window";
        return nullptr;
    }
    // After the renderer, which may make the window anew (SDL does for OpenGL).
    if (fullscreen) window->SetFullscreen(true);
    return std::make_unique<WindowBackends>(std::move(window), std::move(render), paced);
}

// Unlike the window form, this gives no reason for a failure, only null.
std::unique_ptr<Backends> MakeOffscreenBackends(const host::Engine& engine, float frameDelta, host::ScreenSize size) {
    std::unique_ptr<host::SdlRenderBackend> render = host::SdlRenderBackend::Offscreen(size);
    if (!render) return nullptr;
    return std::make_unique<OffscreenBackends>(engine, std::move(render), frameDelta);
}
