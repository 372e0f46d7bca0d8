#pragma once
// Picks the scene's backdrop: before its first frame it activates one of `backgrounds`, chosen
// uniformly with the visual generator (the look never changes the game); the others keep
// whatever state they have. An empty list or a destroyed entry picks nothing.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <vector>

class BackgroundPicker : public host::Component {
public:
    /// The alternative backdrops, usually all inactive in the scene.
    std::vector<host::EntityRef> backgrounds;

    void OnFirstFrame() override;
};
