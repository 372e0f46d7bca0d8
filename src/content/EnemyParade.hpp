#pragma once
// The enemy parade: flies enemy templates one after another across the lab's arena, from beyond
// the right edge towards the left, attacking the player's ship, whose guns fire as in a level.
// It tells each ship's story through `say`: visible, build-up, patterns started and ended,
// laser on and off, then destroyed (with the coins it dropped) or escaped. A ship is removed once it is done; the parade
// ends after the last (`loop` starts it over). The player's ship takes its hits (blink, shake,
// report) but gets its hit points back after each, so one parade sees every ship through.
#include "enemies/Enemy.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class EnemyParade : public host::Component {
public:
    /// The templates to fly, in turn.
    std::vector<std::string> templates;
    /// World units per second, to the left: slow enough for a cruiser's whole pattern.
    float speed = 1.6f;
    /// Seconds of game time between one ship's end and the next one's entry.
    float gap = 1.0f;
    bool loop = false;
    /// Where the story goes (the headless timeline); may be empty.
    std::function<void(std::string_view line)> say;

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The ship in flight now, or null between ships.
    host::Entity* current() const { return current_.Get(); }
    /// Ships done (destroyed or escaped) so far.
    int finished() const { return finished_; }
    bool over() const { return next_ >= templates.size() && !current_.Get(); }

private:
    void Step(host::Entity* ship, Enemy::AttackStep step);
    void Destroyed(host::Entity* ship, bool byPlayer);
    void Damaged(host::Entity* entity, float damage, float healthLeft);
    void Launch();
    void Say(const std::string& line);

    host::EntityRef current_;
    std::size_t next_ = 0;
    double nextLaunch_ = 0;
    int finished_ = 0;
};
