#pragma once
// A bot that plays through the real input path: it taps the interface's buttons the way a
// newcomer would (the absolute-control choice of the prompt, the upgrades it can afford, the
// launch, the outro's continue) and steers the ship with the pointer in absolute mode, holding
// the finger ahead of the ship and weaving towards the nearest enemy. Deterministic: it draws no
// random numbers.
#include "platform/input/InputBackend.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/EntityRef.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace host {
class Entity;
class Scene;
}  // namespace host

class Autopilot : public host::InputBackend {
public:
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

    void Feed(host::Engine& engine, host::Input& input) override;

private:
    host::Entity* FindButton(const host::Scene& scene) const;
    bool Steer(host::Engine& engine, host::Input& input);
    host::Entity* Ship(host::Scene& scene);

    bool tapping_ = false;
    double seenButtonAt_ = -1;
    std::uint64_t sceneLoads_ = 0;
    host::EntityRef ship_;                 // found once, looked up again when it goes
    std::vector<host::Entity*> enemies_;  // one buffer for every frame
};
