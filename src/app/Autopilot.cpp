#include "app/Autopilot.hpp"

#include "constants/Tags.hpp"
#include "core/LevelEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "player/Upgrade.hpp"

#include <cmath>
#include <limits>

namespace {

/// The first active entity of that name whose button (if it has one) can be pressed.
host::Entity* FindActive(host::Entity& root, const std::string& name) {
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name == name) {
        const auto* button = root.Get<host::Button>();
        if (!button || button->interactable) return &root;
    }
    for (host::Entity* child : root.children())
        if (host::Entity* found = FindActive(*child, name)) return found;
    return nullptr;
}

/// Whether the coins buy the next level of some upgrade.
bool CanBuySomething() {
    for (Upgrade::Type type : {Upgrade::Type::Armor, Upgrade::Type::MainGun, Upgrade::Type::Defenders,
                               Upgrade::Type::Drones}) {
        Upgrade u(type);
        if (u.InitializeUsingPrefsData() && u.CanUpgrade()) return true;
    }
    return false;
}

}  // namespace

host::Entity* Autopilot::FindButton(const host::Scene& scene) const {
    // Buttons live on the interface: only the active canvases are searched, not the scene.
    const host::RenderWorld* world = scene.FindSystem<host::RenderWorld>();
    if (!world) return nullptr;
    for (const std::string& name : buttonsToTap)
        for (host::ScreenOverlay* overlay : world->overlays())
            if (auto* canvas = dynamic_cast<host::Canvas*>(overlay))
                if (host::Entity* e = FindActive(canvas->entity(), name)) {
                    // The shop is entered only to buy; once nothing is affordable it goes back
                    // and launches. (Asked only when the button is there: it reads the profile.)
                    if (name == "Button_Upgrades" && !CanBuySomething()) break;
                    return e;
                }
    return nullptr;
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

bool Autopilot::Steer(host::Engine& engine, host::Input& input) {
    const LevelStates state = LevelEvents::RequestLevelState();
    if (state != LevelStates::waves && state != LevelStates::boss) return false;
    host::Scene& scene = *engine.scene();
    host::Entity* ship = Ship(scene);
    host::Camera* camera = host::Camera::Main(scene);
    if (!ship || !camera) return false;

    // Stay in the left third and line up with the nearest enemy, weaving a little so the ship
    // does not sit still in a stream of bullets.
    const host::Vec3 shipPos = ship->position();
    float targetY = 0;
    host::Vec3 nearest = shipPos;  // of any enemy, for ramming
    float best = std::numeric_limits<float>::max(), bestAny = best;
    scene.FindAllWithTag(k::Tags::ENEMY, enemies_);
    for (host::Entity* enemy : enemies_) {
        const host::Vec3 p = enemy->position();
        const float d = (p - shipPos).SqrMagnitude();
        if (p.x > shipPos.x && d < best) {
            best = d;
            targetY = p.y;
        }
        if (d < bestAny) {
            bestAny = d;
            nearest = p;
        }
    }
    const double t = engine.clock().time;
    // Ramming: at the nearest enemy, then back to the left for a moment, so the next run at it
    // is a new contact (a hit counts when a contact begins).
    if (ram && std::fmod(t, 3.0) < 1.5 && bestAny < std::numeric_limits<float>::max()) {
        if (!input.pointerHeld())
            input.PointerDown(camera->WorldToScreenPoint(shipPos).xy());
        else
            input.PointerMove(camera->WorldToScreenPoint(nearest).xy());
        return true;
    }
    const host::Vec3 left = camera->ViewportToWorldPoint({0.22f, 0.5f, 0});
    const host::Vec3 target{left.x + 0.6f * static_cast<float>(std::sin(t * 0.7)),
                            targetY + 0.8f * static_cast<float>(std::sin(t * 1.9)), shipPos.z};
    const host::Vec3 screen = camera->WorldToScreenPoint(target);
    if (!input.pointerHeld())
        input.PointerDown(camera->WorldToScreenPoint(shipPos).xy());
    else
        input.PointerMove(screen.xy());
    return true;
}
