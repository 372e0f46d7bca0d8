#include "app/Autopilot.hpp"

#include "constants/Tags.hpp"
#include "content/EnemyBullets.hpp"
#include "content/LevelScene.hpp"
#include "core/LevelEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "core/PrefsManager.hpp"
#include "core/Upgrade.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

/// Notes in `found`, for each name of `names` not yet found, the first active entity under `root`
/// (itself first, then its children in order) of that name whose button (if it has one) can be
/// pressed.
void FindActive(host::Entity& root, const std::vector<std::string>& names, std::vector<host::Entity*>& found) {
    if (!root.activeInHierarchy()) return;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!found[i] && root.name == names[i]) {
            const auto* button = root.Get<host::Button>();
            if (!button || button->interactable) found[i] = &root;
        }
    for (host::Entity* child : root.children()) FindActive(*child, names, found);
}

// Absolute controls fly the ship this far to the right of the finger.
constexpr host::Vec3 kFingerOffset{1, 0, 0};

/// Whether the coins buy the next level of some upgrade.
bool CanBuySomething(PrefsManager& profile) {
    for (Upgrade::Type type : Upgrade::kTypes) {
        Upgrade u(profile, type);
        if (u.InitializeUsingPrefsData() && u.CanUpgrade()) return true;
    }
    return false;
}

}  // namespace

host::Entity* Autopilot::FindButton(const host::Scene& scene) {
    // Buttons live on the interface: only the active canvases are searched, not the scene, in
    // one walk for all the names; each name takes its first find in the first canvas that has it.
    const host::RenderWorld* world = scene.FindSystem<host::RenderWorld>();
    if (!world) return nullptr;
    found_.assign(buttonsToTap.size(), nullptr);
    for (host::ScreenOverlay* overlay : world->overlays())
        if (auto* canvas = dynamic_cast<host::Canvas*>(overlay)) FindActive(canvas->entity(), buttonsToTap, found_);
    for (std::size_t i = 0; i < buttonsToTap.size(); ++i) {
        if (!found_[i]) continue;
        // The shop is entered only to buy; once nothing is affordable it goes back and launches.
        // (Asked only when the button is there: it reads the profile.)
        if (buttonsToTap[i] == "Button_Upgrades" && !CanBuySomething(scene.engine().Service<PrefsManager>())) continue;
        return found_[i];
    }
    return nullptr;
}

Autopilot::Autopilot() {
    // Room for what a level shows at once (the bullets its pools hold, its bodies), so that a
    // look at a screen more crowded than the ones before allocates nothing.
    const int bullets = std::accumulate(content::kBulletPoolSizes.begin(), content::kBulletPoolSizes.end(), 0);
    for (Glance& glance : glances_) glance.Reserve(static_cast<std::size_t>(bullets), content::kLevelBodies);
    reader_.Reserve(content::kLevelBodies);
    enemies_.reserve(content::kLevelBodies);
}

host::Entity* Autopilot::Ship(host::Scene& scene) {
    host::Entity* ship = ship_.Get();
    if (!ship || !ship->activeInHierarchy() || ship->destroyed() || ship->tag != k::Tags::PLAYER) {
        ship = scene.FindWithTag(k::Tags::PLAYER);
        ship_ = ship ? ship->ref() : host::EntityRef();
    }
    return ship;
}

void Autopilot::Feed(host::Engine& engine, host::Input& input) {
    host::Scene* scene = engine.scene();
    if (!scene) return;
    if (engine.sceneLoads() != sceneLoads_) {  // a new scene, even one at the old one's address
        sceneLoads_ = engine.sceneLoads();
        seenButtonAt_ = -1;
        ship_ = {};
        for (Glance& g : glances_) g.Clear();
        reader_.Reset();
        nextGlanceAt_ = -1;
        hasGoal_ = false;
    }
    const double now = engine.clock().realTime;
    if (tapping_) {  // a tap is a press in one frame and a release in the next
        input.PointerUp(input.pointerPosition());
        tapping_ = false;
        return;
    }
    if (host::Entity* button = FindButton(*scene)) {
        if (seenButtonAt_ < 0) seenButtonAt_ = now;
        auto* rect = button->Get<host::RectTransform>();
        if (rect && now - seenButtonAt_ >= reactionTime) {
            if (input.pointerHeld()) input.PointerUp(input.pointerPosition());
            input.PointerDown(rect->ScreenRect().center());
            tapping_ = true;
            seenButtonAt_ = -1;
        }
        return;
    }
    seenButtonAt_ = -1;
    if (!Steer(engine, input) && input.pointerHeld()) input.PointerUp(input.pointerPosition());
}

void Autopilot::Ram(const host::Camera& camera, host::Scene& scene, host::Vec3 shipPos, double time,
                    host::Input& input) {
    // At the nearest enemy, then back to the left for a moment, so the next run at it is a new
    // contact (a hit counts when a contact begins).
    host::Vec3 nearest = shipPos;
    float best = std::numeric_limits<float>::max();
    scene.FindAllWithTag(k::Tags::ENEMY, enemies_);
    for (host::Entity* enemy : enemies_)
        if (const float d = (enemy->position() - shipPos).SqrMagnitude(); d < best) best = d, nearest = enemy->position();
    const host::Vec3 left = camera.ViewportToWorldPoint({0.22f, 0.5f, 0});
    const host::Vec3 target = std::fmod(time, 3.0) < 1.5 && best < std::numeric_limits<float>::max()
                                  ? nearest
                                  : host::Vec3{left.x, shipPos.y, 0};
    if (!input.pointerHeld())
        input.PointerDown(camera.WorldToScreenPoint(shipPos).xy());
    else
        input.PointerMove(camera.WorldToScreenPoint(target).xy());
}

void Autopilot::LookAndDecide(host::Scene& scene, const host::Camera& camera, const host::Entity& ship,
                              host::Vec2 steeredTo, double time) {
    if (time + 1e-9 < nextGlanceAt_) return;
    nextGlanceAt_ = time + glanceInterval;
    newest_ = (newest_ + 1) % kGlances;
    reader_.Read(scene, camera, ship, time, glances_[newest_]);
    // The newest look that is at least reactionDelay old.
    for (std::size_t back = 0; back < kGlances; ++back) {
        const Glance& seen = glances_[(newest_ + kGlances - back) % kGlances];
        if (seen.time < 0) return;
        if (seen.time <= time - reactionDelay + 1e-6) {
            shipGoal_ = steering_.Choose(seen, static_cast<float>(time - seen.time), ship.position().xy(), steeredTo, threat_);
            hasGoal_ = true;
            return;
        }
    }
}

bool Autopilot::Steer(host::Engine& engine, host::Input& input) {
    // A scene without a level run (the labs, boss practice) answers `waves`: there the ship
    // always follows the pointer. After a won fight (`end`) the ship keeps out of the bullets
    // still flying until the outro; a lost one leaves no ship to fly.
    const LevelStates state = engine.Service<LevelEvents>().OnStateRequest.Invoke(LevelStates::waves);
    if (state != LevelStates::waves && state != LevelStates::boss && state != LevelStates::end) return false;
    host::Scene& scene = *engine.scene();
    host::Entity* ship = Ship(scene);
    host::Camera* camera = host::Camera::Main(scene);
    if (!ship || !camera) return false;
    const host::Vec3 shipPos = ship->position();
    const double time = engine.clock().time;
    if (ram) {
        Ram(*camera, scene, shipPos, time, input);
        return true;
    }

    if (!input.pointerHeld()) {
        input.PointerDown(camera->WorldToScreenPoint(shipPos - kFingerOffset).xy());
        return true;
    }
    const host::Vec2 pointer = input.pointerPosition();
    const host::Vec2 finger = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}).xy();
    LookAndDecide(scene, *camera, *ship, finger + kFingerOffset.xy(), time);
    // The ship flies one unit to the right of the finger (absolute controls).
    const host::Vec2 fingerGoal = (hasGoal_ ? shipGoal_ : shipPos.xy()) - kFingerOffset.xy();
    const host::Vec2 move = fingerGoal - finger;
    const float reach = steering_.fingerSpeed * engine.clock().deltaTime;
    const float length = move.Magnitude();
    host::Vec2 next = length <= reach ? fingerGoal : finger + move * (reach / length);
    // A finger stays on the glass.
    const host::Vec3 low = camera->ViewportToWorldPoint({0, 0, 0}), high = camera->ViewportToWorldPoint({1, 1, 0});
    next = {std::clamp(next.x, low.x, high.x), std::clamp(next.y, low.y, high.y)};
    input.PointerMove(camera->WorldToScreenPoint({next.x, next.y, 0}).xy());
    return true;
}
