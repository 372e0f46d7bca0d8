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
};
