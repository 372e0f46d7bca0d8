#pragma once
// The boss's health bar: shown while a boss fights, with the boss's name in the player's
// language (the string-table key `Boss::nameKey`) over the share of the boss entity's own
// hit points left (its Health over its difficulty-scaled maximum).
//
// It hears Service<LevelEvents>().OnBossEnter, so it never searches the scene: the entering boss's
// entity is the one it shows from then on (a later boss replaces it). As the boss comes in,
// the fill rises from empty to its health over `fillTime`; afterwards the fill follows every
// hit at once while the trail behind it holds for `trailDelay` and then runs down to it at
// `trailSpeed`, so each drop reads as a bright band shrinking away. Below `lowFraction` the
// fill is tinted `lowTint`. Over the bar, a small bar for each of the boss's parts
// (Boss::parts, as many as there are slots) shows that part's share of its hit points: its
// Health over the larger of its difficulty-scaled maximum and the most it has had, 0 while the
// part is destroyed, so a reactor that comes back fills again. When the boss dies (its Health deactivates it) or is destroyed,
// the bar runs down to empty and `panel` hides `hideDelay` seconds later. Times are game time,
// so a pause holds the bar.
#include "platform/render/Color.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <string>
#include <vector>

namespace host {
class Image;
}
class Health;

class BossHealthBar : public host::Component {
public:
    /// The bar's panel, active only while a boss is shown: built inactive, and not this
    /// component's own entity (which must stay active to hear the entry).
    host::EntityRef panel;
    /// Images filled from the left by the health share: the fill, and the trail behind it.
    host::EntityRef fill;
    host::EntityRef trail;
    /// The text widget of the boss's name.
    host::EntityRef nameText;
    /// The part bars' slots, inactive until used: each a UI element whose child "Fill" has an
    /// Image filled from the left. The bar lays the used ones out side by side over
    /// `partsWidth` (UI units) with `partsGap` between them.
    std::vector<host::EntityRef> partSlots;
    float partsWidth = 972;
    float partsGap = 24;

    /// Seconds for the fill to rise from empty as the boss enters.
    float fillTime = 1.5f;
    /// Seconds the trail stays after a drop before it runs down.
    float trailDelay = 0.4f;
    /// How fast the trail runs down, in bar lengths per second.
    float trailSpeed = 0.6f;
    /// Seconds the empty bar stays after the boss's death.
    float hideDelay = 0.6f;
    /// The share below which the fill takes `lowTint`.
    float lowFraction = 0.25f;
    host::Color lowTint{1.0f, 0.55f, 0.5f, 1.0f};

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    /// Handler of LevelEvents.OnBossEnter: shows `boss` from now on.
    void BossEntered(host::Entity* boss);

    /// The boss shown, or null.
    host::Entity* boss() const { return tracking_ ? boss_.Get() : nullptr; }
    /// Whether a bar is up (a boss fights, or its bar is running down).
    bool showing() const { return tracking_; }
    /// The boss's health share now: 0 to 1, 0 once it is dead or gone.
    float healthFraction() const { return target_; }
    /// What the fill and the trail show (0 to 1).
    float shownFraction() const { return shown_; }
    float trailFraction() const { return trail_; }
    /// The name on the bar.
    const std::string& name() const { return name_; }
    /// How many part bars are shown, and what part i's shows (0 to 1).
    int partsShown() const { return static_cast<int>(parts_.size()); }
    float partFraction(int i) const { return parts_[static_cast<std::size_t>(i)].shown; }

private:
    float Target() const;
    void Apply() const;
    void SetPanel(bool on) const;
    void LayOutParts(const std::vector<host::Entity*>& parts);
    void UpdateParts();

    struct Part {
        host::EntityRef entity;
        Health* health = nullptr;
        float most = 0;   // the most hit points seen
        float shown = 0;  // 0 to 1
    };
    std::vector<Part> parts_;

    host::EntityRef boss_;
    Health* health_ = nullptr;
    std::string name_;
    bool tracking_ = false;
    float rise_ = 0;  // the entry's rising cap on the fill, 0 to 1
    float target_ = 0, shown_ = 0, trail_ = 0;
    float trailWait_ = 0, hideWait_ = 0;
};
