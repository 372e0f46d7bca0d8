/*
 * Empties SDL's event queue once per frame, passing each event to the listener, the controller
 * bookkeeping and the mapper, and applies the resulting effects before the next event is read.
 * Sensors and controllers opened here are owned here. Two flags record which SDL subsystems this
 * object started, so that the destructor shuts down only those.
 */
#include "platform/input/SdlInput.hpp"

#include "platform/log/Log.hpp"

#include <string>

namespace host {

SdlInput::~SdlInput() {
    // Each device is closed before its subsystem is shut down, since its handle must not be used
    // after that.
    if (sensor_) SDL_SensorClose(sensor_);
    if (sensorSubsystem_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlInput::OpenGameControllers() {
    // The subsystem is started once; a second call just scans for controllers again.
    if (!controllerSubsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Info(std::string("no game controllers (") + SDL_GetError() + ")");
            return false;
        }
        controllerSubsystem_ = true;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
    return true;
}

void SdlInput::OpenController(int deviceIndex) {
    if (!controllerSubsystem_ || !SDL_IsGameController(deviceIndex)) return;
    // A device index can shift as devices come and go, while the instance id stays with the
    // device, so duplicates are found by id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* c : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;  // announced twice
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Warning(std::string("cannot open the game controller (") + SDL_GetError() + ")");
        return;
    }
    controllers_.push_back(c);
    const char* name = SDL_GameControllerName(c);
    Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInput::CloseController(SDL_JoystickID instance) {
    for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != instance) continue;
        Log::Info("game controller disconnected");
        SDL_GameControllerClose(*it);
        controllers_.erase(it);
        // The erase has invalidated the iterator, so the loop must not go on. An id that was never
        // opened simply finds no match.
        return;
    }
}

bool SdlInput::OpenAccelerometer() {
    if (sensor_) return true;
    if (!sensorSubsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
            Log::Info(std::string("no sensors (") + SDL_GetError() + "): the accelerometer reads 0");
            return false;
        }
        sensorSubsystem_ = true;
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        sensor_ = SDL_SensorOpen(i);
        // A sensor that will not open is passed over in favour of the next one.
        if (!sensor_) continue;
        // The id also ends the mouse's role as tilt, which the mapper plays only while the id is
        // negative.
        mapper_.SetAccelerometer(SDL_SensorGetInstanceID(sensor_));
        return true;
    }
    Log::Info("no accelerometer: its x reads 0");
    return false;
}

void SdlInput::Feed(Engine& engine, Input& input) {
    // Refreshed before the queue is read, so this frame's positions use the current size. Without
    // a window, the size set by hand stays.
    if (window_) {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
        mapper_.SetWindowSize(w, h);
        // 1600 pixels across 800 window units give 2. At width 0 the previous density is kept.
        if (w > 0) mapper_.SetPixelDensity(static_cast<float>(pw) / static_cast<float>(w));
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (listener_) listener_(event);
        // SDL uses `which` in two ways: a device index when a controller is added, an instance id
        // when it is removed.
        if (event.type == SDL_CONTROLLERDEVICEADDED) OpenController(event.cdevice.which);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED) CloseController(event.cdevice.which);
        // One list is reused for all events to spare allocations; uncleared, it would apply
        // earlier effects again.
        effects_.clear();
        mapper_.Map(event, effects_);
        for (const InputEvent& e : effects_) e.ApplyTo(input, engine);
    }
}

}  // namespace host
