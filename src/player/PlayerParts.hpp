#pragma once
// Asks for a long camera shake (3.5 s) when the state `initializing` is announced. A level run
// starts in `initializing` without announcing it, so in a normal level this does not happen.
#include "core/GameTypes.hpp"
#include "platform/scene/Component.hpp"

class PlayerParts : public host::Component {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    void ChangeBehavior(LevelStates state);
};
