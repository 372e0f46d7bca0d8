#include "app/MenuOpener.hpp"

#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/PointerClick.hpp"

namespace {
/// Taps `e` as a player would; false when it is missing, hidden or no control.
bool TapOn(host::Entity* e) { return e && e->activeInHierarchy() && host::SendPointerClick(*e); }
}  // namespace

MenuOpener::MenuOpener(const std::string& what) {
    const std::size_t slash = what.find('/');
    section_ = what.substr(0, slash);
    if (slash != std::string::npos) button_ = what.substr(slash + 1);
}

void MenuOpener::EndFrame(host::Engine& engine) {
    if (done_ || !engine.scene()) return;
    host::Entity* canvas = engine.scene()->FindRoot("Canvas_Menu");
    if (!canvas) return;  // not the menu yet
    // The scene's first frame (the records seeded, the home laid out) comes before the tap, as
    // it does for a player.
    if (!seen_) {
        seen_ = true;
        return;
    }
    if (!tapped_) {
        tapped_ = true;
        done_ = button_.empty();
        if (!TapOn(canvas->FindChild("Panel_Home/Button_" + section_))) {
            host::Log::Warning("--open: the menu has no section \"" + section_ + "\" to open");
            done_ = true;
        }
        return;
    }
    // The section's window shows once the camera has glided there: the button is tapped as soon
    // as it can be, within kButtonFrames.
    host::Entity* panel = nullptr;
    host::Entity* button = nullptr;
    for (host::Entity* e : canvas->SelfAndDescendants())
        if (e->name == "Panel_" + section_) panel = e;
    if (panel)
        for (host::Entity* e : panel->SelfAndDescendants())
            if (e->name == "Button_" + button_) button = e;
    if (button && button->activeInHierarchy()) {
        done_ = true;
        if (!TapOn(button)) host::Log::Warning("--open: the button \"" + button_ + "\" takes no tap");
    } else if (++waited_ >= kButtonFrames) {
        done_ = true;
        host::Log::Warning("--open: the section \"" + section_ + "\" has no button \"" + button_ + "\"");
    }
}
