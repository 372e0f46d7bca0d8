/*
 * Writes a running account of the game as stamped text lines. The constructor subscribes a handler
 * to each hub event of interest and the destructor takes them off again; in between, each event is
 * worded by its handler and passed to Say. Stamp, Write and EndLine put the pieces of a line into
 * the output file. Apart from the count of finishes the handlers keep no history, and what an
 * event does not carry, such as coins or kills, is read from the stored profile at that moment.
 */
#include "app/Timeline.hpp"

#include "bosses/Boss.hpp"
#include "constants/Tags.hpp"
#include "core/EventManager.hpp"
#include "core/GUIEvents.hpp"
#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "core/MenuEvents.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/AsteroidAreaControl.hpp"
#include "level/EnemySpawner.hpp"
#include "enemies/WavesControl.hpp"
#include "combat/Health.hpp"
#include "core/Upgrade.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"

namespace {

// Without a default case, compilers can warn when a new state has no name here; a value outside
// the enum falls through to "?".
const char* StateName(LevelStates s) {
    switch (s) {
    case LevelStates::initializing: return "initializing";
    case LevelStates::start: return "start";
    case LevelStates::waves: return "waves";
    case LevelStates::boss: return "boss";
    case LevelStates::end: return "end";
    }
    return "?";
}

const char* DropName(DropType d) {
    switch (d) {
    case DropType::PlasmaSpiral: return "Plasma_Spiral";
    case DropType::Fireblast: return "Fireblast";
    case DropType::Overdrive: return "Overdrive";
    }
    return "?";
}

}  // namespace

Timeline::Timeline(host::Engine& engine, std::FILE* out) : engine_(engine), clock_(engine.clock()), out_(out) { Listen(true); }

// Must run while the engine and its hubs still exist, since they hold this object's address.
Timeline::~Timeline() { Listen(false); }

// One list serves both directions, so whatever is subscribed is also unsubscribed. A new handler
// belongs here and nowhere else, or its hub would keep calling a destroyed timeline.
void Timeline::Listen(bool on) {
    engine_.Service<LevelEvents>().OnNewLevelCreate.Subscribed<&Timeline::LevelCreated>(this, on);
    engine_.Service<MenuEvents>().LaunchShipEvent.Subscribed<&Timeline::ShipLaunched>(this, on);
    engine_.Service<LevelEvents>().OnStateUpdate.Subscribed<&Timeline::StateChanged>(this, on);
    engine_.Service<LevelEvents>().OnLevelFinish.Subscribed<&Timeline::LevelFinished>(this, on);
    engine_.Service<EventManager>().OnObjectDestroyedByPlayer.Subscribed<&Timeline::ObjectDestroyed>(this, on);
    engine_.Service<EventManager>().OnScoreUpdateEvent.Subscribed<&Timeline::ScoreAdded>(this, on);
    engine_.Service<EventManager>().OnNotificationTextUpdate.Subscribed<&Timeline::Notification>(this, on);
    engine_.Service<EventManager>().OnCameraShakeEvent.Subscribed<&Timeline::CameraShake>(this, on);
    engine_.Service<EventManager>().OnPlayerHealthChangeEvent.Subscribed<&Timeline::PlayerHealth>(this, on);
    engine_.Service<EventManager>().OnDropPickupEvent.Subscribed<&Timeline::DropPickedUp>(this, on);
    engine_.Service<Health::Taps>().OnDamageTaken.Subscribed<&Timeline::Hit>(this, on);
    engine_.Service<Boss::Taps>().OnFightEvent.Subscribed<&Timeline::BossEvent>(this, on);
    engine_.Service<GUIEvents>().UpdateUIEvent.Subscribed<&Timeline::ShopChanged>(this, on);
    engine_.Service<EnemySpawner::Taps>().OnFormationStart.Subscribed<&Timeline::FormationStarted>(this, on);
    engine_.Service<EnemySpawner::Taps>().OnBossSpawned.Subscribed<&Timeline::BossSpawned>(this, on);
    engine_.Service<WavesControl::Taps>().OnWaveNews.Subscribed<&Timeline::WaveNews>(this, on);
    engine_.Service<AsteroidAreaControl::Taps>().OnAsteroidSpawned.Subscribed<&Timeline::AsteroidSpawned>(this, on);
}

void Timeline::Stamp() { std::fprintf(out_, "[%8.2f s] ", clock_.time); }
// Written by length, because a string_view need not end in a null character.
void Timeline::Write(std::string_view part) { std::fwrite(part.data(), 1, part.size(), out_); }

void Timeline::EndLine() {
    std::fputc('\n', out_);
    // Flushed line by line, so the account is complete up to the last event even if the program
    // then dies.
    std::fflush(out_);
}

void Timeline::BossEvent(host::Entity* boss, std::string_view what) { Say(boss->name, " ", what); }

void Timeline::ShipLaunched() { Say("the ship launches from the hangar"); }

void Timeline::LevelCreated(Level* level) {
    char line[128];
    // snprintf cuts a text that is too long instead of overrunning the buffer; the same holds for
    // the other fixed buffers below.
    std::snprintf(line, sizeof line, "level run created: %d waves at difficulty %.2f", level->wavesLeft,
                  static_cast<double>(level->levelDifficulty));
    Say(line);
}

// Tells the whole shop each time, not just what changed, with the levels read anew from the
// profile. Each upgrade ends in a comma, which leads on to the coins: "shop: A 2/5, B 1/3, coins
// 40".
void Timeline::ShopChanged() {
    std::string line = "shop:";
    for (Upgrade::Type type : Upgrade::kTypes) {
        Upgrade u(engine_.Service<PrefsManager>(), type);
        u.InitializeUsingPrefsData();
        line += " " + u.name + " " + std::to_string(u.currentLevel) + "/" + std::to_string(u.maxLevel) + ",";
    }
    Say(line, " coins ", Number(engine_.Service<PrefsManager>().Coins()));
}

void Timeline::StateChanged(LevelStates state) { Say("level state: ", StateName(state)); }

void Timeline::LevelFinished(bool completed) {
    // Counts wins and losses alike.
    ++finishes_;
    Say(completed ? "level completed" : "level failed");
}

void Timeline::ObjectDestroyed(host::Entity* entity, bool byPlayer) {
    // An event may come without an entity, which is then named "?".
    Say(entity ? std::string_view(entity->name) : "?", byPlayer ? " destroyed by the player" : " escaped");
}

void Timeline::ScoreAdded(int points) { Say("score +", Number(points)); }
void Timeline::Notification(std::string_view text) { Say("notification: ", text); }

void Timeline::CameraShake(float seconds) {
    char line[64];
    std::snprintf(line, sizeof line, "camera shake %.1f s", static_cast<double>(seconds));
    Say(line);
}

void Timeline::PlayerHealth(float health) {
    char line[64];
    std::snprintf(line, sizeof line, "ship health %.1f", static_cast<double>(health));
    Say(line);
}

void Timeline::DropPickedUp(DropType drop) { Say("power-up picked up: ", DropName(drop)); }

// Words a hit in two ways: with health left it gives the numbers, otherwise it tells of the death.
// The entity is used unchecked, so it must not be null.
void Timeline::Hit(host::Entity* entity, float damage, float healthLeft) {
    if (healthLeft > 0) {
        char numbers[64];
        // %g drops needless zeros: damage 1 with 2.5 left reads " hit for 1 (2.5 left)", and
        // damage 0.5 stays 0.5.
        std::snprintf(numbers, sizeof numbers, " hit for %g (%.1f left)", static_cast<double>(damage),
                      static_cast<double>(healthLeft));
        Say(entity->name, numbers);
        return;
    }
    const Health* health = entity->Get<Health>();
    // The view points into the Health component's own string, so it is good only while that
    // component lives; here it is used up before the handler returns. No component and an empty
    // effect both read "none".
    const std::string_view effect = health && !health->effectOnDeath.empty() ? std::string_view(health->effectOnDeath) : "none";
    // Only enemies count as kills; the count is the stored one, read after the death.
    if (entity->tag == k::Tags::ENEMY)
        Say(entity->name, " down (effect ", effect, ", kills stored: ", Number(engine_.Service<PrefsManager>().Kills()), ")");
    else
        Say(entity->name, " down (effect ", effect, ")");
}

void Timeline::FormationStarted(Enemy::Types type, host::Entity* formation, std::string_view ship, int count) {
    Say("formation: ", Enemy::TypeName(type), " \"", formation->name, "\", ", Number(count), " x ", ship);
}

void Timeline::BossSpawned(host::Entity* boss) { Say("boss ", boss->name, " spawned"); }

// The group count is told only when a wave starts; at its end the ships alone are named.
void Timeline::WaveNews(bool finished, int groups, int ships) {
    if (finished)
        Say("wave finished: all ", Number(ships), " ships flown");
    else
        Say("wave: ", Number(groups), " groups, ", Number(ships), " ships");
}

void Timeline::AsteroidSpawned(host::Entity* area, host::Entity* asteroid) {
    Say(asteroid->name, " drifts in from ", area->name);
}
