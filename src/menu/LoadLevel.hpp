#pragma once
// A button that loads a scene by name: before its first frame it adds a click listener to the
// button on its own entity that sets the time scale to 1 and then loads `levelName`.
#include "platform/scene/Component.hpp"

#include <string>

class LoadLevel : public host::Component {
public:
    /// The scene to load (set in the scene).
    std::string levelName;

    void OnFirstFrame() override;

    /// Adds that listener to the button on `owner`'s entity (a warning when it has none): a
    /// paused scene must not leave the next one paused. A load the engine refuses (no such
    /// scene: its one warning) leaves everything as it was, a paused level paused.
    static void LoadOnClick(host::Component& owner, std::string sceneName);
};
