#pragma once
// The boss practice's close: counts the fight's time (from the boss's entry to the finish) and
// the hits the ship took meanwhile, and when the run finishes writes the outcome ("Boss
// defeated" or "Ship lost"), the time and the hits into its panel and opens it `panelDelay`
// seconds of game time later. The panel's buttons (retry, back) are the scene's. Practice pays
// no mission reward: this panel stands where a level has its outro.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"
#include "platform/time/Routine.hpp"

namespace host {
class Entity;
class Text;
}  // namespace host

class PracticeResult : public host::Component {
public:
    float panelDelay = 2.0f;
    /// The result panel, activated after the finish (set in the scene).
    host::EntityRef panel;
    /// The outcome title and the value texts (set in the scene; they live as long as this).
    host::Text* textOutcome = nullptr;
    host::Text* textTime = nullptr;
    host::Text* textHits = nullptr;

    void OnActivate() override;
    void OnDeactivate() override;

    void BossEntered(host::Entity* boss);
    void Hit(host::Entity* entity, float damage, float healthLeft);
    void Finished(bool won);

    int hits() const { return hits_; }
    /// Seconds of fight so far (or until the finish).
    double seconds() const;

private:
    host::Routine Open();

    int hits_ = 0;
    double enteredAt_ = -1, finishedAt_ = -1;
};
