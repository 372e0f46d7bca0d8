#include "hud/CanvasTextSize.hpp"

#include "core/PlayerOptions.hpp"
#include "core/PrefsManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/ui/Canvas.hpp"

void CanvasTextSize::OnActivate() {
    canvas_ = entity().Get<host::Canvas>();
    OnFrame();
}

// Drawing only: read every tick, as the settings row stores the choice without telling anyone.
void CanvasTextSize::OnFrame() {
    if (canvas_) canvas_->textScale = PlayerOptions::TextScale(Service<PrefsManager>());
}
