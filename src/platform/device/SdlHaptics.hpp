#pragma once
// Rumble through SDL: every game controller the input has opened (their motors), and the first
// haptic device that can rumble (a phone's vibrator, a force-feedback stick). Devices plugged in later are found at the next rumble (looked for
// at most once a second while there is none); a device that goes away is dropped at its first
// failed rumble. No device means silent no-ops.
#include "platform/device/Haptics.hpp"

#include <SDL.h>

namespace host {

class SdlHaptics final : public Haptics {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Rumble(float strength, int milliseconds) override;
    /// True while a rumble device is open.
    bool hasDevice() const { return haptic_ != nullptr; }

private:
    void Open();
    void Close();
    void RumbleControllers(float strength, int milliseconds);

    bool subsystem_ = false;
    SDL_Haptic* haptic_ = nullptr;
    Uint32 lastLook_ = 0;
    bool looked_ = false;
};

}  // namespace host
