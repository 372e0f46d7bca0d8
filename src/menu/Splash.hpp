#pragma once
// A timed title card: before its first frame it starts OpenNextScreen(), which waits
// `kDelay` seconds of game time and then loads the scene named "Game". The game's own scene list
// has no such scene, so a scene that carries it must be part of a list that does.
#include "platform/scene/Component.hpp"

class Splash : public host::Component {
public:
    static constexpr float kDelay = 7;

    void OnFirstFrame() override;
    host::Routine OpenNextScreen();
};
