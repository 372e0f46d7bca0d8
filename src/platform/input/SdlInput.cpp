#include "platform/input/SdlInput.hpp"

#include "platform/log/Log.hpp"

#include <string>

namespace host {

SdlInput::~SdlInput() {
    if (sensor_) SDL_SensorClose(sensor_);
    if (sensorSubsystem_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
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
        if (!sensor_) continue;
        mapper_.SetAccelerometer(SDL_SensorGetInstanceID(sensor_));
        return true;
    }
    Log::Info("no accelerometer: its x reads 0");
    return false;
}

void SdlInput::Feed(Engine& engine, Input& input) {
    if (window_) {
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
        mapper_.SetWindowSize(w, h);
        if (w > 0) mapper_.SetPixelDensity(static_cast<float>(pw) / static_cast<float>(w));
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (listener_) listener_(event);
        effects_.clear();
        mapper_.Map(event, effects_);
        for (const InputEvent& e : effects_) e.ApplyTo(input, engine);
    }
}

}  // namespace host
