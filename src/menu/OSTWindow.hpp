#pragma once
// The music switch of the settings: stores "OST" through the profile, which
// announces it to every music source.
#include "core/PrefsManager.hpp"
#include "menu/SwitchWindow.hpp"

class OSTWindow : public SwitchWindow {
protected:
    bool Stored() const override { return PrefsManager::OST(); }
    void Store(bool on) override { PrefsManager::SetOST(on); }
};
