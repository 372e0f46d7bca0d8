#pragma once
// A bot that plays through the real input path: it taps the interface's buttons the way a
// newcomer would (the absolute-control choice of the prompt, the upgrades it can afford, the
// launch, the outro's continue) and flies the ship with the pointer in absolute mode the way a
// person does. It looks at the screen every `glanceInterval` (ScreenReader), acts on what it saw
// `reactionDelay` earlier (Steering, scoring moves with the ThreatModel: out of bullets, beams and
// hulls, the guns on an enemy, coins and power-ups fetched when that is safe), and its finger
// moves no faster than Steering::fingerSpeed. Where its own finger, and so its ship, is it knows
// at once, as a player does. Deterministic: it draws no random numbers.
#include "app/autopilot/Glance.hpp"
#include "app/autopilot/ScreenReader.hpp"
#include "app/autopilot/Steering.hpp"
#include "app/autopilot/ThreatModel.hpp"
#include "platform/input/InputBackend.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/EntityRef.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace host {
class Camera;
class Entity;
class Scene;
}  // namespace host

class Autopilot : public host::InputBackend {
public:
    Autopilot();

    /// Entity names of the buttons the bot taps whenever one of them is active and interactable,
    /// in priority order. In the menu it buys what the coins afford before it launches: the
    /// shop's tab while an upgrade is affordable, each buy button it can press, back home.
    std::vector<std::string> buttonsToTap = {"Button_Absolute", "Button_Buy",      "Button_Back",
                                             "Button_Continue", "Button_Upgrades", "Button_Launch"};
    /// Flies into the nearest enemy instead of keeping its distance, so a level ends by the
    /// ship's death (a way to run the whole loop while levels cannot be won).
    bool ram = false;
    /// Seconds of real time the bot looks at a new screen before it taps.
    float reactionTime = 0.6f;
    /// Seconds of game time between a look at the screen and the move made on it (at most
    /// kGlances × glanceInterval).
    float reactionDelay = 0.2f;
    /// Seconds of game time between two looks at the screen (and two decisions).
    float glanceInterval = 0.1f;

    void Feed(host::Engine& engine, host::Input& input) override;

private:
    host::Entity* FindButton(const host::Scene& scene);
    bool Steer(host::Engine& engine, host::Input& input);
    void Ram(const host::Camera& camera, host::Scene& scene, host::Vec3 shipPos, double time, host::Input& input);
    /// Looks at the screen when it is time, and decides on the look that is reactionDelay old.
    void LookAndDecide(host::Scene& scene, const host::Camera& camera, const host::Entity& ship,
                       host::Vec2 steeredTo, double time);
    host::Entity* Ship(host::Scene& scene);

    static constexpr std::size_t kGlances = 8;

    bool tapping_ = false;
    double seenButtonAt_ = -1;
    std::uint64_t sceneLoads_ = 0;
    host::EntityRef ship_;                 // found once, looked up again when it goes
    std::vector<host::Entity*> enemies_;  // one buffer for every frame
    std::vector<host::Entity*> found_;    // FindButton's, one a name of buttonsToTap
    ScreenReader reader_;
    ThreatModel threat_;
    Steering steering_;
    std::array<Glance, kGlances> glances_;  // a ring, the newest at glances_[newest_]
    std::size_t newest_ = 0;
    double nextGlanceAt_ = -1;
    host::Vec2 shipGoal_;
    bool hasGoal_ = false;
};
