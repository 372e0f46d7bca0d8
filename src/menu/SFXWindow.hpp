#pragma once
// The sound effects switch of the settings: stores "SFX" through the profile, which
// announces it to every sound-effect source.
#include "core/PrefsManager.hpp"
#include "menu/SwitchWindow.hpp"

class SFXWindow : public SwitchWindow {
protected:
    bool Stored() const override { return PrefsManager::SFX(); }
    void Store(bool on) override { PrefsManager::SetSFX(on); }
};
