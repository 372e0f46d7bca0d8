#pragma once
// Prints what the player would see, with game time, to standard output: the headless run's
// account of itself. Subscribes to the hubs while it exists.
#include "core/GameTypes.hpp"
#include "enemies/Enemy.hpp"
#include "platform/math/Vec.hpp"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace host {
struct Clock;
class Engine;
class Entity;
}  // namespace host

class Timeline {
public:
    Timeline(host::Engine& engine, std::FILE* out);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    /// A whole number as a part of a line (the digits std::to_string gives), made without
    /// allocating.
    class Number {
    public:
        explicit Number(long long value) : size_(static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_)) {}
        operator std::string_view() const { return {digits_, size_}; }

    private:
        char digits_[24];
        std::size_t size_;
    };

    /// Prints one line stamped with the current game time, made of `parts` in order (strings
    /// and Numbers). The parts are written as they are: telling a line allocates nothing.
    template <class... Parts>
    void Say(const Parts&... parts) {
        Stamp();
        (Write(std::string_view(parts)), ...);
        EndLine();
    }

    // Hub handlers.
    void LevelCreated(Level* level);
    void ShipLaunched();
    void StateChanged(LevelStates state);
    void LevelFinished(bool completed);
    void ObjectDestroyed(host::Entity* entity, bool byPlayer);
    void ScoreAdded(int points);
    void Notification(std::string_view text);
    void CameraShake(float seconds);
    void PlayerHealth(float health);
    void DropPickedUp(DropType drop);
    /// The upgrade records and the coin balance, after a purchase (GUIEvents.ForceUpdateUI).
    void ShopChanged();
    /// Health's diagnostic tap: a hit, or a death with its effect and the stored kill count.
    void Hit(host::Entity* entity, float damage, float healthLeft);
    /// A boss's account of its fight: "Gate phase ReactorFire".
    void BossEvent(host::Entity* boss, std::string_view what);
    /// The spawner's taps: a formation starts sending ships; the level's boss was created.
    void FormationStarted(Enemy::Types type, host::Entity* formation, std::string_view ship, int count);
    void BossSpawned(host::Entity* boss);
    void WaveNews(bool finished, int groups, int ships);
    void AsteroidSpawned(host::Entity* area, host::Entity* asteroid);

    int finishes() const { return finishes_; }

private:
    /// Subscribes every handler of the hubs (or, with false, unsubscribes them).
    void Listen(bool on);
    void Stamp();
    void Write(std::string_view part);
    void EndLine();

    host::Engine& engine_;
    const host::Clock& clock_;
    std::FILE* out_;
    int finishes_ = 0;
};
