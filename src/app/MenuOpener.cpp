#include "app/MenuOpener.hpp"

#include "platform/log/Log.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/PointerClick.hpp"

void MenuOpener::EndFrame(host::Engine& engine) {
    if (done_ || !engine.scene()) return;
    const host::Entity* canvas = engine.scene()->FindRoot("Canvas_Menu");
    if (!canvas) return;  // not the menu yet
    // The scene's first frame (the records seeded, the home laid out) comes before the tap, as
    // it does for a player.
    if (!seen_) {
        seen_ = true;
        return;
    }
    done_ = true;
    host::Entity* tab = canvas->FindChild("Panel_Home/Button_" + section_);
    if (!tab || !tab->activeInHierarchy() || !host::SendPointerClick(*tab))
        host::Log::Warning("--open: the menu has no section \"" + section_ + "\" to open");
}
