#pragma once
// The menu's hangar: its ambient life and the launch.
//
// Before its first frame it starts two endless series of trips: ship silhouettes that pass beyond
// the hangar's window (x from 5 to -5 or back at z 100, 1 unit a second, 2 to 9 s apart) and
// service cars that drive across the floor (1 to 3 units a second, 1 to 9 s apart); each trip is
// a copy of a template made a child of the hangar and destroyed at the far end. The draws come
// from the visual generator, so the hangar's life never changes the game.
//
// On MenuEvents' launch it runs three routines side by side: the ship switches on its first
// child (the engine glow) and, 0.8 s later, flies to (35.5, 0, 0) while the main camera zooms to
// 2.6, grows to its full size (1, 1, 1) at 1 unit a second, and the camera follows to
// (38, 0, -100); all three close 10 x dt of the remaining way each frame. Once the ship has
// arrived the level scene loads in the background and replaces the menu. The launch is one way.
#include "platform/math/Vec.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <string>
#include <vector>

namespace host {
class Random;
}

class Hangar : public host::Component {
public:
    static constexpr float kLaunchDelay = 0.8f;  // seconds from the launch to the flight
    static constexpr host::Vec3 kShipGoal{35.5f, 0, 0};
    static constexpr host::Vec3 kCameraGoal{38, 0, -100};
    static constexpr float kCameraGoalSize = 2.6f;

    /// The ship shown in the hangar; its first child is switched on at the launch.
    host::EntityRef player;
    /// The launch tunnel (scene dressing; nothing moves it).
    host::EntityRef tunnel;
    /// Template of a silhouette that passes in the distance.
    std::string shipSilhouette;
    /// Templates of the service cars; each trip takes one at random.
    std::vector<std::string> hangarCars;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;

    /// Handler of MenuEvents' launch: starts MovePlayerShip, ScalePlayerShip and MoveCamera.
    void LaunchShip();
    /// True once the launch began.
    bool launched() const { return launched_; }

    host::Routine MovePlayerShip();
    host::Routine ScalePlayerShip();
    host::Routine MoveCamera();
    host::Routine SilhouetteLifetime();
    host::Routine CarLifetime();

private:
    host::Random& Draws();
    /// One trip of a copy of `templateName` from `start` to `end` at `speed`; null when there is
    /// no such template. `flip` negates its x scale.
    host::Entity* StartTrip(const std::string& templateName, host::Vec3 start, bool flip);
    host::Routine Travel(host::EntityRef traveller, host::Vec3 end, float speed);

    host::Random* random_ = nullptr;
    bool launched_ = false;
};
