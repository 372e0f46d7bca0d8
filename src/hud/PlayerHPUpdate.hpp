#pragma once
// The ship's health as a row of icons, one per whole hit point, children of its own entity. The
// first health event (the ship's starting health) builds the row; every later one leaves as many
// icons as whole points remain, so a hit that takes two points removes two icons.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <string>
#include <vector>

class PlayerHPUpdate : public host::Component {
public:
    /// The template of one icon.
    std::string UI_Life;
    /// The step from one icon to the next along x, in the parent's units (canvas units).
    float iconSpacing = 0;

    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateHealth(float arg);

    /// The icons shown, in creation order.
    const std::vector<host::EntityRef>& lifeNodes() const { return lifeNodes_; }
    float currentHealth() const { return currentHealth_; }

private:
    void Show(int icons);

    std::vector<host::EntityRef> lifeNodes_;
    float currentHealth_ = 0;
};
