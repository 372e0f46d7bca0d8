#pragma once
// The chain multiplier beside the score: "x2" to "x8" while a chain runs above x1, empty
// otherwise. Reads the scene's ScoreChain each frame; writes the text only when it changes.
#include "platform/scene/Component.hpp"

namespace host {
class Text;
}

class ChainDisplay : public host::Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    host::Text* text_ = nullptr;
    int shown_ = 1;
};
