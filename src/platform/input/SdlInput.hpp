#pragma once
// The SDL input back end: drains SDL's event queue every frame and feeds the mapped effects
// (see SdlEventMapper) into the Input and the engine. SDL's video (or at least events)
// subsystem must be initialised by the application; the accelerometer and game controllers
// are opened on request. Controllers are SDL game controllers (SDL's own mapping database):
// those present are opened, and any connected later while running is opened when SDL reports
// it (SDL_CONTROLLERDEVICEADDED) and closed when it goes.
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
    /// Starts SDL's game-controller subsystem and opens every controller there is; false (no
    /// gamepad input) where it cannot start.
    bool OpenGameControllers();
    /// How many controllers are open.
    std::size_t gameControllers() const { return controllers_.size(); }
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    SdlEventMapper& mapper() { return mapper_; }

    void Feed(Engine& engine, Input& input) override;

private:
    SdlEventMapper mapper_;
    SDL_Window* window_ = nullptr;
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);

    SDL_Sensor* sensor_ = nullptr;
    bool sensorSubsystem_ = false;
    bool controllerSubsystem_ = false;
    std::vector<SDL_GameController*> controllers_;
    Listener listener_;
    std::vector<InputEvent> effects_;
};

}  // namespace host
