#pragma once
// Loads the level scene when its public operation "CommenceLaunch" is called by scene data (a
// button or an animation event).
#include "platform/scene/Component.hpp"

class LoadTestLevel : public host::Component {
public:
    LoadTestLevel();
    void CommenceLaunch();
};
