#pragma once
// The run's score in its own text widget: the sum of every score event, shown with at least
// seven digits (0000042). Until the first event the widget keeps its text from the scene.
#include "platform/scene/Component.hpp"

#include <string>

namespace host {
class Text;
}

class ScoreTracker : public host::Component {
public:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateScore(int argScore);

    int totalScore() const { return totalScore_; }
    /// `total` with at least seven digits, zero-padded on the left.
    static std::string Format(int total);

private:
    int totalScore_ = 0;
    host::Text* textField_ = nullptr;
};
