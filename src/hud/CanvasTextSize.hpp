#pragma once
// Keeps its canvas's text scale at the player's text size (PlayerOptions::TextScale), so a choice
// in the settings shows at once on every canvas of the scene, the settings window's own too.
#include "platform/scene/Component.hpp"

namespace host {
class Canvas;
}

class CanvasTextSize : public host::Component {
public:
    void OnActivate() override;
    void OnFrame() override;

private:
    host::Canvas* canvas_ = nullptr;
};
