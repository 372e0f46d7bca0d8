#pragma once
// A button that leaves a level for the menu: before its first frame it adds a click listener to
// the button on its own entity that sets the time scale to 1 (a paused level must not leave the
// menu paused) and then loads "Scene - Menu" by name. When that load is refused (no such
// scene) the level stays as it was, paused if it was, with the engine's one warning.
#include "platform/scene/Component.hpp"

class UIButtonLoadMainMenu : public host::Component {
public:
    void OnFirstFrame() override;
};
