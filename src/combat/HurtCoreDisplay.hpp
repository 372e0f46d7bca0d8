#pragma once
// Shows or hides the dot of the ship's hurt core (the sprite on the core's entity) as the player's
// "HurtBox" option says: always, never, or only while an enemy bullet is near it. Only the dot
// changes: the core hurts the same in every mode.
//
// Near means an enemy bullet's centre within `nearDistance` world units of the core; the dot then
// stays up `holdSeconds` of game time after the last such bullet, so it does not flicker as a
// stream passes. The mode is read when the core activates (a run starts with the profile's).
#include "core/PlayerOptions.hpp"
#include "platform/scene/Component.hpp"

namespace host {
class SpriteRenderer;
}

class HurtCoreDisplay : public host::Component {
public:
    /// World units from the core within which an enemy bullet shows the dot.
    float nearDistance = 1.5f;
    /// Seconds of game time the dot stays after the last near bullet.
    float holdSeconds = 0.5f;

    void OnActivate() override;
    void OnFrame() override;

    PlayerOptions::HurtBox mode() const { return mode_; }

private:
    bool BulletNear() const;
    void Show(bool shown);

    PlayerOptions::HurtBox mode_ = PlayerOptions::HurtBox::Always;
    host::SpriteRenderer* dot_ = nullptr;
    double lastNear_ = -1.0e9;
};
