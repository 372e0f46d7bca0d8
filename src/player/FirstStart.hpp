#pragma once
// Seeds the four upgrade records on a fresh profile, before its first frame (it must run before
// the first reader of an upgrade). A record once written is never seeded again.
#include "core/Upgrade.hpp"
#include "platform/scene/Component.hpp"

class FirstStart : public host::Component {
public:
    void OnFirstFrame() override;
    void NewUpgrade(Upgrade& upgrade, int startLevel, int maxLevel, int startingCost, int costMultiplier);
};
