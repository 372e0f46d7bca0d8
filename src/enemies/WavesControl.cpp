/*
 * Turns the difficulty into a list of timed ship records and follows them until the wave is over.
 * BuildWave picks a template per group and CreateShipsGroup appends the group's records; both
 * steps depend on TypeOf, which looks up and caches a template's ship class. Afterwards a driver
 * works on the records through shipsInWave(), DeactivateDeadShip retires them on death events, and
 * WaveIsFinished only reads them.
 */
#include "enemies/WavesControl.hpp"

#include "core/EventManager.hpp"
#include "core/GameRandom.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>


namespace {
// Ships of a group leave their entry point this many seconds apart.
constexpr float kShipSpacing = 0.2f;
}  // namespace

// A death reported while this component is not subscribed leaves its record alive, and
// WaveIsFinished then stays false.
void WavesControl::OnActivate() {
    Service<EventManager>().OnObjectDestroyedByPlayer.Subscribe<&WavesControl::DeactivateDeadShip>(this);
}

void WavesControl::OnDeactivate() {
    Service<EventManager>().OnObjectDestroyedByPlayer.Unsubscribe<&WavesControl::DeactivateDeadShip>(this);
}

// Read once: a wave built earlier uses whatever gameDifficulty held before, and later changes in
// the PatternManager are not followed.
void WavesControl::OnFirstFrame() { gameDifficulty = scene().System<host::PatternManager>().Difficulty(); }

void WavesControl::AnnounceWavesLeft() const {
    if (wavesLeftInThisLevel_ > 1)
        Service<EventManager>().UpdateNotification("Waves left:" + std::to_string(wavesLeftInThisLevel_));
    else
        Service<EventManager>().UpdateNotification("Final wave!");
}

void WavesControl::CreateWave() {
    AnnounceWavesLeft();
    BuildWave();
}

void WavesControl::BuildWave() {
    shipsInWave_.clear();
    // Difficulty 0 gives 8 groups 3 s apart, 0.5 gives 13 groups 2.25 s apart; the cast drops
    // fractions.
    const int groups = static_cast<int>(10.0f * gameDifficulty + 8.0f);
    const float spacing = 3.0f - 1.5f * gameDifficulty;
    float t = 0;
    int made = 0;
    for (int i = 0; i < groups; ++i) {
        const std::string ship = GetRandomAllowedShip();
        if (!ship.empty()) {
            CreateShipsGroup(t, ship);
            ++made;
        }
        // Spacing ignores how long a group takes. At difficulty 1 a fighter group's 15 ships are
        // spread over 3 s but the next group starts after 1.5 s, so records are not sorted by
        // release time and a driver must check them all.
        t += spacing;
    }
    state = WaveStates::InProgress;
    Service<Taps>().OnWaveNews.Raise(false, made, static_cast<int>(shipsInWave_.size()));
}

void WavesControl::CreateShipsGroup(float shipSpawnTimestamp, const std::string& shipToSpawn) {
    const int n = GetGroupSize(shipToSpawn);
    const host::Camera* camera = host::Camera::Main(scene());
    if (!camera) {
        host::Log::Warning("WavesControl on \"" + entity().name + "\": no main camera, so no entry point for a group");
        return;
    }
    host::Random& random = GameRandom(engine());
    host::Vec3 viewport;
    host::Vec2 direction;
    // The view spans 0 to 1, so 1.1 and -0.1 lie a tenth outside it, and the direction points back
    // in. Groups from above or below keep to x 0.4 to 0.9.
    if (random.Range(0, 10) > 5) {
        viewport = {1.1f, random.Range(1.0f, 9.0f) / 10.0f, 0};
        direction = {-1, 0};
    } else {
        const int q = random.Range(0, 10);
        const float x = random.Range(4.0f, 9.0f) / 10.0f;
        if (q > 5) {
            viewport = {x, 1.1f, 0};
            direction = {0, -1};
        } else {
            viewport = {x, -0.1f, 0};
            direction = {0, 1};
        }
    }
    host::Vec3 entry = camera->ViewportToWorldPoint(viewport);
    entry.z = 0;  // on the plane of play, as every ship
    const int group = shipsInWave_.empty() ? 0 : shipsInWave_.back().group + 1;
    for (int i = 0; i < n; ++i) {
        host::Entity* copy = scene().Instantiate(shipToSpawn, entry, entity().rotation(), nullptr, false);
        if (!copy) return;  // an unknown template (logged by the scene)
        const bool attack = WillAttackBasedOnDifficulty();
        // Raised before use, so a group at 0 gets 0.2, 0.4, 0.6 and no record starts out already
        // due.
        shipSpawnTimestamp += kShipSpacing;
        shipsInWave_.emplace_back(*copy, shipSpawnTimestamp, attack, direction).group = group;
    }
}

std::string WavesControl::GetRandomAllowedShip() {
    // Holds pointers into `npcs`, valid only until that list changes; hence refilled on each call.
    std::vector<const std::string*>& candidates = candidates_;
    candidates.clear();
    for (const std::string& npc : npcs) {
        Enemy::Types type;
        if (!TypeOf(npc, type)) continue;
        const bool allowed = type == Enemy::Types::Fighter || (type == Enemy::Types::Frigate && gameDifficulty > 0.1f) ||
                             (type == Enemy::Types::Cruiser && gameDifficulty > 0.2f);
        if (allowed) candidates.push_back(&npc);
    }
    if (candidates.empty()) {
        if (!warnedNoCandidates_)
            host::Log::Warning("WavesControl on \"" + entity().name + "\": no ship template of an allowed class in npcs");
        warnedNoCandidates_ = true;
        return {};
    }
    return *GameRandom(engine()).Pick(candidates);
}

int WavesControl::GetGroupSize(const std::string& shipArchetypeToSpawn) {
    Enemy::Types type;
    if (!TypeOf(shipArchetypeToSpawn, type)) return 0;
    const float d = gameDifficulty;
    switch (type) {
        // Fractions are dropped: at 0.5 the sizes are 10, 4 and 2.
        case Enemy::Types::Fighter: return static_cast<int>(10.0f * d + 5.0f);
        case Enemy::Types::Frigate: return static_cast<int>(3.0f * d + 3.0f);
        case Enemy::Types::Cruiser: return static_cast<int>(2.0f * d + 1.0f);
        case Enemy::Types::Turret: return 1;
    }
    return 0;
}

bool WavesControl::WillAttackBasedOnDifficulty() {
    const float w = GameRandom(engine()).Range(0.0f, 1.0f);
    return gameDifficulty <= w / 10.0f;
}

void WavesControl::DeactivateDeadShip(host::Entity* deadShip, bool /*arg*/) {
    // Without this check a null would match every record whose copy was destroyed, as Get() is
    // null there too.
    if (!deadShip) return;
    for (ShipInWave& record : shipsInWave_)
        if (record.prefab.Get() == deadShip) record.Deactivate();
}

bool WavesControl::WaveIsFinished() {
    const bool finished =
        std::all_of(shipsInWave_.begin(), shipsInWave_.end(), [](const ShipInWave& r) { return r.SpawnedAndDied(); });
    // Nothing remembers that the end was reported, so each further call before the next build logs
    // and raises the tap again.
    if (finished) {
        host::Log::Info("Wave is finished");
        Service<Taps>().OnWaveNews.Raise(true, 0, static_cast<int>(shipsInWave_.size()));
    }
    return finished;
}

bool WavesControl::TypeOf(const std::string& templateName, Enemy::Types& type) {
    // On a false answer `type` stays untouched, so callers must test the result before reading it.
    for (const auto& [name, known] : classes_)
        if (name == templateName) {
            if (known) type = *known;
            return known.has_value();
        }
    // Faulty entries are remembered too, so each is reported once.
    std::optional<Enemy::Types> found;
    if (host::Entity* copy = scene().Instantiate(templateName, {}, 0, nullptr, false)) {
        if (const Enemy* enemy = copy->Get<Enemy>()) found = enemy->type;
        else
            host::Log::Warning("WavesControl on \"" + entity().name + "\": the template \"" + templateName + "\" has no Enemy");
        scene().Destroy(*copy);
    }
    classes_.emplace_back(templateName, found);
    if (found) type = *found;
    return found.has_value();
}
