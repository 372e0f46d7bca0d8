/*
 * Runs the menu hangar as routines that advance frame by frame: two ambient series that start
 * themselves again after each trip, and three launch routines started together by the launch
 * event. The launch routines wait the same delay and then work on the ship and the main camera
 * independently; MovePlayerShip alone goes on to load the level. Ambient trips use StartTrip to
 * make the copy and Travel to move and destroy it.
 */
#include "menu/Hangar.hpp"

#include "core/MenuEvents.hpp"
#include "constants/Scenes.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"
#include "platform/scene/Scene.hpp"

namespace {

/// Seeds the hangar's own generator where the application provides no visual one (tests).
constexpr std::uint32_t kFallbackSeed = 0x4a4e47u;

}  // namespace

void Hangar::OnActivate() { Service<MenuEvents>().LaunchShipEvent.Subscribe<&Hangar::LaunchShip>(this); }

void Hangar::OnDeactivate() { Service<MenuEvents>().LaunchShipEvent.Unsubscribe<&Hangar::LaunchShip>(this); }

void Hangar::OnFirstFrame() {
    StartRoutine(SilhouetteLifetime());
    StartRoutine(CarLifetime());
}

// Finds the generator on first use and keeps the pointer. The fallback is static, so it outlives
// the component that points to it.
host::Random& Hangar::Draws() {
    if (!random_) random_ = engine().Find<host::VisualRandom>();
    if (!random_) {
        static host::VisualRandom fallback(kFallbackSeed);
        random_ = &fallback;
    }
    return *random_;
}

void Hangar::LaunchShip() {
    launched_ = true;
    StartRoutine(MovePlayerShip());
    StartRoutine(ScalePlayerShip());
    StartRoutine(MoveCamera());
}

host::Routine Hangar::MovePlayerShip() {
    host::Entity* ship = player.Get();
    if (!ship) {
        host::Log::Warning("the hangar has no ship to launch");
        co_return;
    }
    if (auto* animator = ship->Get<host::Animator>()) animator->SetEnabled(false);
    if (!ship->children().empty()) ship->children().front()->SetActive(true);
    co_await host::WaitForSeconds{kLaunchDelay};
    // The ship is resolved again after each wait, since it may be gone by then; a null ends the
    // flight and the load below still runs.
    while ((ship = player.Get()) && !host::Arrived(ship->position(), kShipGoal)) {
        // At 60 frames a second t is about 0.17, so a frame closes a sixth of the remaining way:
        // fast at first, slow near the goal.
        const float t = 10 * clock().deltaTime;
        ship->SetPosition(host::EaseTowards(ship->position(), kShipGoal, t));
        // The zoom has no end test of its own: it stops with the flight, so it may end just short
        // of kCameraGoalSize.
        if (host::Camera* camera = host::Camera::Main(scene()))
            camera->orthographicSize = host::Lerp(camera->orthographicSize, kCameraGoalSize, t);
        co_await host::NextFrame{};
    }
    // The menu stays until the level is ready; the load replaces it, and this routine with it.
    engine().LoadSceneAsync(k::Scenes::SCENE___TEST, [] { host::Log::Info("Loading complete"); });
    for (;;) co_await host::NextFrame{};
}

host::Routine Hangar::ScalePlayerShip() {
    host::Entity* ship = player.Get();
    if (!ship) co_return;
    if (!ship->children().empty()) ship->children().front()->SetActive(true);
    co_await host::WaitForSeconds{kLaunchDelay};
    const host::Vec3 full{1, 1, 1};
    while ((ship = player.Get()) && ship->localScale != full) {
        ship->localScale = host::MoveTowards(ship->localScale, full, clock().deltaTime);
        co_await host::NextFrame{};
    }
}

host::Routine Hangar::MoveCamera() {
    co_await host::WaitForSeconds{kLaunchDelay};
    for (;;) {
        host::Camera* camera = host::Camera::Main(scene());
        if (!camera || host::Arrived(camera->entity().position(), kCameraGoal)) break;
        host::Entity& e = camera->entity();
        e.SetPosition(host::EaseTowards(e.position(), kCameraGoal, 10 * clock().deltaTime));
        co_await host::NextFrame{};
    }
}

host::Entity* Hangar::StartTrip(const std::string& templateName, host::Vec3 start, bool flip) {
    host::Entity* e = scene().Instantiate(templateName, start, entity().rotation());
    if (!e) return nullptr;
    e->SetParent(&entity(), true);
    // Negated rather than set to -1, so a template scale of 0.5 becomes -0.5 and keeps its size.
    if (flip) e->localScale.x = -e->localScale.x;
    return e;
}

// Holds a reference instead of a pointer, so a trip whose copy is destroyed early simply ends.
// From x 5 to -5 at speed 1 takes 10 s.
host::Routine Hangar::Travel(host::EntityRef traveller, host::Vec3 end, float speed) {
    for (host::Entity* e; (e = traveller.Get()) && e->position() != end;) {
        e->SetPosition(host::MoveTowards(e->position(), end, speed * clock().deltaTime));
        co_await host::NextFrame{};
    }
    if (host::Entity* e = traveller.Get()) scene().Destroy(*e);
}

host::Routine Hangar::SilhouetteLifetime() {
    host::Random& random = Draws();
    // The integer draw excludes its upper end and gives 0 to 9; only 6 to 9 pass the test, so 4
    // trips in 10 start on the right.
    const float x = random.Range(0, 10) > 5 ? 5.0f : -5.0f;
    const float y = random.Range(51.0f, 131.0f) / 100;
    const host::Vec3 start{x, y, 100}, end{-x, y, 100};
    // Waiting for Travel makes the pause below count from the end of the trip, so this series has
    // one silhouette in flight at a time.
    if (host::Entity* e = StartTrip(shipSilhouette, start, start.x < end.x))
        co_await StartRoutine(Travel(e->ref(), end, 1));
    co_await host::WaitForSeconds{static_cast<float>(random.Range(2, 10))};
    // The successor is a new routine and this one then ends, so the series stays a single chain.
    StartRoutine(SilhouetteLifetime());
}

host::Routine Hangar::CarLifetime() {
    host::Random& random = Draws();
    const float x = random.Range(0, 10) > 5 ? 5.0f : -5.0f;
    const float y = random.Range(-1.3f, -1.078f);
    const host::Vec3 start{x, y, 0}, end{-x, y, 0};
    if (!hangarCars.empty()) {
        const std::string& car = hangarCars[static_cast<std::size_t>(random.Range(0, static_cast<int>(hangarCars.size())))];
        // Cars are mirrored when they drive left, silhouettes when they fly right.
        if (host::Entity* e = StartTrip(car, start, start.x > end.x)) {
            const float speed = random.Range(1.0f, 3.0f);
            co_await StartRoutine(Travel(e->ref(), end, speed));
        }
    }
    // Reached without a trip too, so an empty template list leaves the series idling at this pace
    // instead of spinning.
    co_await host::WaitForSeconds{static_cast<float>(random.Range(1, 10))};
    StartRoutine(CarLifetime());
}
