#pragma once
// The practice fight: announces the run's `boss` state and brings a boss into the arena before
// its first frame; the ship takes its hits but keeps its armour. Reports the entry, its end and
// the boss's death; the boss's own account (phases, parts) comes through Service<Boss::Taps>().OnFightEvent.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <functional>
#include <string>
#include <string_view>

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

    host::EntityRef boss_;
    bool ready_ = false;
    bool over_ = false;
};
