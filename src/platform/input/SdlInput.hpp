#pragma once
// The SDL input back end: drains SDL's event queue every frame and feeds the mapped effects
// (see SdlEventMapper) into the Input and the engine. SDL's video (or at least events)
// subsystem must be initialised by the application; the accelerometer is opened on request.
#include "platform/input/InputBackend.hpp"
#include "platform/input/SdlEventMapper.hpp"

#include <SDL.h>

#include <functional>
#include <vector>

namespace host {

class SdlInput : public InputBackend {
public:
    /// Sees every SDL event before it is mapped (the renderer wants resizes and device resets).
    using Listener = std::function<void(const SDL_Event&)>;

    SdlInput() = default;
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// The window whose size scales touches and flips y, read again every frame; null for none.
    /// A renderer with a logical size makes SDL report positions in logical units: then set
    /// that size with SetWindowSize instead.
    void SetWindow(SDL_Window* window) { window_ = window; }
    /// A fixed window size (used while no window is set).
    void SetWindowSize(int width, int height) { mapper_.SetWindowSize(width, height); }
    /// Opens the first accelerometer, initialising SDL's sensor subsystem; false (and the
    /// accelerometer's x stays 0) where the device has none.
    bool OpenAccelerometer();
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    SdlEventMapper& mapper() { return mapper_; }

    void Feed(Engine& engine, Input& input) override;

private:
    SdlEventMapper mapper_;
    SDL_Window* window_ = nullptr;
    SDL_Sensor* sensor_ = nullptr;
    bool sensorSubsystem_ = false;
    Listener listener_;
    std::vector<InputEvent> effects_;
};

}  // namespace host
