/*
 * Plays each rumble on two kinds of hardware: the opened game controllers, and one haptic device
 * kept in haptic_. Rumble drops empty requests, caps the strength, drives the controllers and then
 * the device. Open fills haptic_ and Close clears it, so a null haptic_ is what lets Rumble search
 * again.
 */
#include "platform/device/SdlHaptics.hpp"

#include "platform/log/Log.hpp"

#include <algorithm>
#include <string>

namespace host {

namespace {
constexpr Uint32 kLookAgainMs = 1000;
}

SdlHaptics::SdlHaptics() {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (subsystem_) Open();
}

SdlHaptics::~SdlHaptics() {
    // The device has to be closed while the haptic subsystem is still running.
    Close();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Open() {
    looked_ = true;
    lastLook_ = SDL_GetTicks();
    const int count = SDL_NumHaptics();
    for (int i = 0; i < count && !haptic_; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            haptic_ = h;
            const char* name = SDL_HapticName(i);
            Log::Info(std::string("vibration: rumble on \"") + (name ? name : "haptic device") + "\"");
        } else {
            SDL_HapticClose(h);
        }
    }
}

void SdlHaptics::Close() {
    if (haptic_) SDL_HapticClose(haptic_);
    haptic_ = nullptr;
}

void SdlHaptics::Rumble(float strength, int milliseconds) {
    // Written as !(strength > 0) so that NaN is refused along with zero and negative values.
    if (milliseconds <= 0 || !(strength > 0)) return;
    strength = std::min(strength, 1.0f);
    RumbleControllers(strength, milliseconds);
    // The controllers have rumbled by now, even if the haptic subsystem failed to start.
    if (!subsystem_) return;
    // Unsigned subtraction keeps the elapsed time right when the tick counter wraps.
    if (!haptic_ && (!looked_ || SDL_GetTicks() - lastLook_ >= kLookAgainMs)) Open();
    if (!haptic_) return;
    if (SDL_HapticRumblePlay(haptic_, strength, static_cast<Uint32>(milliseconds)) != 0) Close();
}

void SdlHaptics::RumbleControllers(float strength, int milliseconds) {
    // Game controllers the input has opened rumble through their own motors; many pads have
    // no haptic device of their own.
    const auto motor = static_cast<Uint16>(strength * 0xffff);
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
            SDL_GameControllerRumble(pad, motor, motor, static_cast<Uint32>(milliseconds));
    }
}

}  // namespace host
