#pragma once
// The vibration switch of the settings: stores "Vibration" through the profile; the
// rumble reads it each time it would shake the device.
#include "core/PrefsManager.hpp"
#include "menu/SwitchWindow.hpp"

class VibrationWindow : public SwitchWindow {
protected:
    bool Stored() const override { return PrefsManager::Vibration(); }
    void Store(bool on) override { PrefsManager::SetVibration(on); }
};
