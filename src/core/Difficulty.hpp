#pragma once
// Hands the stored difficulty to the bullet-pattern engine, which uses it as the patterns' rank:
// the newest component's `gameDifficulty` while it exists, the stored difficulty itself after.
#include "platform/scene/Component.hpp"

class Difficulty : public host::Component {
public:
    /// The stored difficulty, read when the component is created.
    float gameDifficulty = 0;

    void OnCreate() override;
    void OnDestroy() override;
};
