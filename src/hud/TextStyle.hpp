#pragma once
// Reveals its own text widget with a scrambling effect whenever it is activated: random
// characters type on one per 0.02 s, then 30 decode steps of 0.02 s settle the text from the
// left. A reveal cut short by deactivation puts the real text back, so the next activation
// reveals that text again rather than the scramble it was left with.
#include "platform/scene/Component.hpp"
#include "platform/time/Routine.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace host {
class Text;
}

class TextStyle : public host::Component {
public:
    /// Seconds of game time per type-on and decode step.
    static constexpr double StepTime = 0.02;
    /// Decode steps, whatever the text's length.
    static constexpr int DecodeSteps = 30;

    bool scifishDisplay = true;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Reveals `textLine` in `textField`. The line is copied before anything is shown, so it may
    /// be the widget's own text; the reveal writes into the widget's text in place, so a reveal
    /// after the first allocates nothing.
    host::Routine SciFi(host::Text* textField, std::string_view textLine);

private:
    host::Text* txt_ = nullptr;
    std::string target_;
    std::vector<std::string_view> line_;  // target_'s characters
    bool revealing_ = false;
};
