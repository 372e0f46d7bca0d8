#pragma once
// The points an entity is worth. Health raises them when the entity dies; StartScoreUpdateEvent
// raises them on request (an animation event can call it by name).
#include "platform/scene/Component.hpp"

class Score : public host::Component {
public:
    int score = 100;

    Score();
    /// Raises Service<EventManager>().UpdateScore(score).
    void StartScoreUpdateEvent();
};
