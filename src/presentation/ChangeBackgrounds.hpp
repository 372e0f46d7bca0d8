#pragma once
// Cycles the picture of a background entity (its sprite renderer, or its image widget) through
// `images`. Change() shows the next picture, wrapping from the last to the first; the first
// call shows the second picture. No component calls it: a control in the scene does, by name.
#include "platform/render/SpriteId.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <vector>

class ChangeBackgrounds : public host::Component {
public:
    /// The pictures to cycle through.
    std::vector<host::SpriteId> images;
    /// The entity whose sprite is replaced.
    host::EntityRef background;

    ChangeBackgrounds();
    void Change();

private:
    /// The picture shown last.
    int index = 0;
    bool warned_ = false;
};
