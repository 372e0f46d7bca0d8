/*
 * Runs one timed loop per ship class and, when the boss is due, ends them and creates it. A loop's
 * pass goes from the wait, through the draw of a formation and a ship, to the entry check, and
 * then hands over to the formation's own routine. The loops meet in two shared places: the wave
 * count of the level run, and the list of areas that formations are still entering. The run must
 * be announced and the first frame must have set the ship difficulty before `waves` arrives.
 */
#include "level/EnemySpawner.hpp"

#include "bosses/Boss.hpp"
#include "constants/Tags.hpp"
#include "core/GameRandom.hpp"
#include "core/Level.hpp"
#include "core/LevelEvents.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/EnemyPattern.hpp"
#include "enemies/GentleStart.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/ReadTemplate.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>
#include <functional>


void EnemySpawner::OnActivate() {
    Service<LevelEvents>().OnNewLevelCreate.Subscribe<&EnemySpawner::GetLevel>(this);
    Service<LevelEvents>().OnStateUpdate.Subscribe<&EnemySpawner::StartSpawning>(this);
}

void EnemySpawner::OnDeactivate() {
    Service<LevelEvents>().OnNewLevelCreate.Unsubscribe<&EnemySpawner::GetLevel>(this);
    Service<LevelEvents>().OnStateUpdate.Unsubscribe<&EnemySpawner::StartSpawning>(this);
}

void EnemySpawner::OnFirstFrame() {
    // Taken once and used to unlock ships. The boss choice and the fighters' wait read the stored
    // difficulty at the moment they need it instead.
    gameDifficulty = scene().System<host::PatternManager>().Difficulty();
    gentle_ = GentleStart::Find(scene());
    // Read every template's unlock now, so that no template is built for reading mid-fight.
    for (const auto* ships : {&fighters, &frigates, &cruisers})
        for (const std::string& ship : *ships) UnlockDifficultyOf(ship, false);
    for (const std::string& boss : bosses) UnlockDifficultyOf(boss, true);
}

void EnemySpawner::GetLevel(Level* level) { level_ = level; }

void EnemySpawner::StartSpawning(LevelStates state) {
    if (state == LevelStates::boss) {
        BossSpawn();
        return;
    }
    if (state != LevelStates::waves) {
        StopAllRoutines();
        return;
    }
    if (!level_) {
        host::Log::Warning("enemy spawner: `waves` came before any level run was announced; nothing spawns");
        return;
    }
    // The name returned here is dropped: the call just asks whether the class has an unlocked
    // ship, and each pass picks its own. It still goes through the gameplay generator, so removing
    // it could shift the later draws of a seeded run.
    if (!GetRandomUnlockedShipOfType(fighters).empty()) StartRoutine(FighterSpawner());
    if (!GetRandomUnlockedShipOfType(frigates).empty()) StartRoutine(FrigateSpawner());
    if (!GetRandomUnlockedShipOfType(cruisers).empty()) StartRoutine(CruiserSpawner());
}

host::Routine EnemySpawner::FighterSpawner() { return ClassSpawner(Enemy::Types::Fighter); }
host::Routine EnemySpawner::FrigateSpawner() { return ClassSpawner(Enemy::Types::Frigate); }
host::Routine EnemySpawner::CruiserSpawner() { return ClassSpawner(Enemy::Types::Cruiser); }

host::Routine EnemySpawner::ClassSpawner(Enemy::Types type) {
    const bool fighter = type == Enemy::Types::Fighter;
    const std::vector<std::string>& templates = fighter ? fighters : type == Enemy::Types::Frigate ? frigates : cruisers;
    const std::vector<host::Entity*>& patterns =
        fighter ? fighterPatterns : type == Enemy::Types::Frigate ? frigatePatterns : cruisersPatterns;
    // Frigates and cruisers leave the last waves to the fighters, which bring the count to 0.
    const int repeatAbove = fighter ? 0 : 2;
    host::Random& random = GameRandom(engine());
    double late = 0;  // how long the last formation waited for its entry area
    // The count is tested at the end, so a class that starts makes at least one pass. The wave is
    // removed before the wait, whether or not a formation follows. If a frigate pass brings the
    // count from 3 to 2 and no other class changes it, 2 > 2 fails and that pass is the last.
    do {
        level_->RemoveWave();
        // A stored difficulty of 0.5 gives fighters 1.5 s, and a draw of 137 gives the other
        // classes 13.7 s. Above 2 the fighters' value turns negative, which the clamp below raises
        // to 0.
        const float wait = fighter ? 2 - Service<PrefsManager>().Difficulty() : static_cast<float>(random.Range(100, 150)) / 10;
        // A held formation's wait comes off the next one's, so the class keeps its pace.
        co_await host::WaitForSeconds{static_cast<float>(std::max(0.0, wait * Pace() - late))};
        late = 0;
        EnemyPattern* formation = GetRandomPatternFrom(patterns, type);
        const std::string ship = GetRandomUnlockedShipOfType(templates);
        const float speed = fighter ? static_cast<float>(random.Range(2, 4)) : static_cast<float>(random.Range(5, 10)) / 10;
        if (formation && !ship.empty()) {
            const host::Bounds2D area = formation->EntryArea(entryMargin[fighter ? 0 : type == Enemy::Types::Frigate ? 1 : 2]);
            const double from = clock().time;
            while (clock().time - from < maxHold && !EntryClear(area)) co_await host::WaitForSeconds{holdStep};
            late = clock().time - from;
            held_ += static_cast<float>(late);
            Service<Taps>().OnFormationStart.Raise(type, &formation->entity(), ship, static_cast<int>(formation->anchorPoints.size()));
            std::erase_if(sending_, [now = clock().time](const Sending& s) { return s.until <= now; });
            // Recorded before the formation starts, because its later ships do not exist yet and a
            // search for enemy hulls would miss them. Until the time of its last ship, the entry
            // keeps other formations out of the area.
            sending_.push_back({area, clock().time + formation->SendingTime()});
            // Started as a separate routine, not awaited, so the class begins its next pass while
            // these ships are still coming.
            StartRoutine(formation->CreatePattern(ship, speed));
        }
    } while (level_->wavesLeft > repeatAbove);
}

float EnemySpawner::Pace() const { return gentle_ ? gentle_->Pace() : 1.0f; }

bool EnemySpawner::EntryClear(const host::Bounds2D& area) const {
    const double now = clock().time;
    // Expired entries are erased only when a formation is sent, so the time has to be checked here
    // as well.
    for (const Sending& s : sending_)
        if (s.until > now && s.area.Intersects(area)) return false;
    scene().FindAllWithTag(k::Tags::ENEMY, enemies_);
    for (const host::Entity* e : enemies_) {
        // Inactive entities and ones with a disabled collider do not block the entry.
        const auto* collider = e->activeInHierarchy() ? e->Get<host::Collider>() : nullptr;
        if (collider && collider->enabled() && collider->Bounds().Intersects(area)) return false;
    }
    return true;
}

void EnemySpawner::BossSpawn() {
    // Comes before the checks below, so the formations stop even when no boss can be created.
    StopAllRoutines();
    const std::string boss = GetLevelBoss();
    if (boss.empty()) {
        host::Log::Warning("enemy spawner: no boss is unlocked at difficulty " + std::to_string(Service<PrefsManager>().Difficulty()) +
                           " among " + std::to_string(bosses.size()) + " boss templates; none comes");
        return;
    }
    const host::Camera* camera = host::Camera::Main(scene());
    if (!camera) {
        host::Log::Warning("enemy spawner: no main camera to place the boss \"" + boss + "\" by; none comes");
        return;
    }
    // The view spans 0 to 1 in viewport units, so x = 1.5 is half a view width beyond the right
    // edge and y = 0.5 is mid-height.
    host::Vec3 at = camera->ViewportToWorldPoint({1.5f, 0.5f, 0});
    at.z = 0;
    host::Entity* copy = scene().Instantiate(boss, at, entity().rotation());
    if (!copy) return;  // no such template (logged by the scene)
    Service<Taps>().OnBossSpawned.Raise(copy);
    Service<LevelEvents>().SpawnEnemy();
}

// With unlocks 0, 1 and 2, a stored 1 returns the second boss without a draw, while 1.5 draws
// between the first two. An exact match further down the list still wins over the candidates
// collected before it.
std::string EnemySpawner::GetLevelBoss() {
    const float d = Service<PrefsManager>().Difficulty();
    std::vector<const std::string*> candidates;
    for (const std::string& boss : bosses) {
        const std::optional<float> unlock = UnlockDifficultyOf(boss, true);
        if (!unlock) continue;
        // Exact on purpose: a boss is reserved for the one stored value that equals its unlock.
        if (std::equal_to<float>{}(*unlock, d)) return boss;
        if (*unlock < d) candidates.push_back(&boss);
    }
    if (candidates.empty()) return {};
    return *GameRandom(engine()).Pick(candidates);
}

std::string EnemySpawner::GetRandomUnlockedShipOfType(const std::vector<std::string>& enemies) {
    std::vector<const std::string*>& candidates = shipCandidates_;
    candidates.clear();
    for (const std::string& ship : enemies) {
        const std::optional<float> unlock = UnlockDifficultyOf(ship, false);
        // Unlike the boss choice, an equal unlock gets no preference: it is one candidate among
        // the others. An empty unlock, from an unreadable template, never qualifies.
        if (unlock && *unlock <= gameDifficulty) candidates.push_back(&ship);
    }
    if (candidates.empty()) return {};
    return *GameRandom(engine()).Pick(candidates);
}

EnemyPattern* EnemySpawner::GetRandomPatternFrom(const std::vector<host::Entity*>& groupType, Enemy::Types type) {
    // A reference to the class's own field, so the assignment at the end is what the next draw of
    // this class will avoid.
    std::string& last = type == Enemy::Types::Fighter   ? lastFighterPattern
                        : type == Enemy::Types::Frigate ? lastFrigatePattern
                                                        : lastCruiserPattern;
    std::vector<EnemyPattern*>& candidates = patternCandidates_;
    std::vector<EnemyPattern*>& all = patterns_;
    candidates.clear(), all.clear();
    for (host::Entity* formation : groupType) {
        EnemyPattern* pattern = formation ? formation->Get<EnemyPattern>() : nullptr;
        if (!pattern) continue;
        all.push_back(pattern);
        // Compared by name, so formations sharing the last one's name are left out together. With
        // two differently named formations the class alternates between them.
        if (formation->name != last) candidates.push_back(pattern);
    }
    if (all.empty()) {
        // The class's enum value picks its bit, so each class is warned of once, however many
        // passes find it empty.
        const unsigned bit = 1u << static_cast<unsigned>(type);
        if (!(warnedEmpty_ & bit))
            host::Log::Warning(std::string("enemy spawner: no ") + std::string(Enemy::TypeName(type)) +
                               " formation to send; its passes send no ships");
        warnedEmpty_ |= bit;
        return nullptr;
    }
    if (candidates.empty()) candidates.swap(all);  // a single formation: it comes again
    EnemyPattern* chosen = GameRandom(engine()).Pick(candidates);
    last = chosen->entity().name;
    return chosen;
}

std::optional<float> EnemySpawner::UnlockDifficultyOf(const std::string& name, bool boss) {
    // The key is the name alone, without the kind, so a name keeps the result of its first
    // reading.
    for (const auto& [known, unlock] : unlocks_)
        if (known == name) return unlock;
    const std::optional<float> unlock =
        boss ? host::ReadTemplate<Boss>(scene(), name, [](const Boss& b) { return b.unlockDifficulty; })
             : host::ReadTemplate<Enemy>(scene(), name, [](const Enemy& e) { return e.unlockDifficulty; });
    if (!unlock)
        host::Log::Warning("enemy spawner: template \"" + name + "\" is missing or has no " + (boss ? "Boss" : "Enemy") +
                           "; it is never chosen");
    // Failed readings are stored too; otherwise each pick would read the template again and repeat
    // the warning.
    unlocks_.emplace_back(name, unlock);
    return unlock;
}
