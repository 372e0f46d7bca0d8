#pragma once
// The practice fight: announces the run's `boss` state and brings a boss into the arena before
// its first frame; the ship takes its hits but keeps its armour. Reports the fight as it goes:
// the entry's end, and for the Gate its phases, its shield and reactors, and its death.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <functional>
#include <string>
#include <string_view>

class Gate;

class BossFightReport : public host::Component {
public:
    /// The boss template to bring in.
    std::string boss;
    std::function<void(std::string_view line)> say;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Say(const std::string& line) const;
    void Damaged(host::Entity* entity, float damage, float healthLeft);
    void WatchGate(const Gate& gate);

    host::EntityRef boss_;
    bool ready_ = false;
    bool over_ = false;
    int phase_ = -1;
    bool shieldUp_ = true;
    bool reactorTopUp_ = true;
    bool reactorBotUp_ = true;
};
