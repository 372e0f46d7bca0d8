#pragma once
// The exit question: `buttonYes` quits the game; `buttonNo` sends a pointer click to the
// window's own entity, so whatever the scene binds to a tap on it (closing the window) runs.
#include "platform/scene/Component.hpp"

namespace host {
class Button;
}

class ExitWindow : public host::Component {
public:
    // Set in the scene; they live as long as this component.
    host::Button* buttonYes = nullptr;
    host::Button* buttonNo = nullptr;

    void OnFirstFrame() override;
};
