#pragma once
// One pop-up's end: its public operation "DestroyMe" (called by the end of the pop-up's
// animation in its template) destroys its own entity.
#include "platform/scene/Component.hpp"

class PopUpBehavior : public host::Component {
public:
    PopUpBehavior();
    void DestroyMe();
};
