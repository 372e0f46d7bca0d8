#include "content/MenuParts.hpp"
#include "content/MenuScene.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "menu/Hangar.hpp"
#include "menu/HangarCamera.hpp"
#include "menu/HangarParallax.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <memory>
#include <string>

// World units; the hangar's art is 100 pixels a unit (docs/art.md). The hangar spans x -10 to 10
// and y -2.3 to 2.3 with its floor at y -1.46; the gantry runs on to x 32, and space beyond.

namespace {

using host::Entity;
using host::Vec2;
using host::Vec3;

// Orders inside the BACKGROUND sorting layer, back to front.
constexpr int kSpaceOrder = 0, kStarsOrder = 1, kSilhouetteOrder = 2, kWallOrder = 3, kCradleOrder = 4, kCarOrder = 5;

constexpr Vec3 kCameraStart{0, 0, -100};
constexpr float kCameraStartSize = 1.75f;  // the home view: 3.5 units high, the ship between the pillars
constexpr float kShipScale = 0.8f;        // grows to full size at the launch

host::SpriteRenderer& Sprite(Entity& e, const char* sprite, Vec2 size, std::string_view layer, int order) {
    auto& r = e.Add<host::SpriteRenderer>();
    r.SetSprite(sprite);
    r.size = size;
    r.SetSortingLayer(layer);
    r.sortingOrder = order;
    return r;
}

/// A parallax layer: a parent at 100 px a unit, so the layer's local position is in art pixels.
Entity& Plane(host::Scene& scene, const char* name, Entity& hangar, Vec3 at, const char* sprite, Vec2 pixels,
              std::string_view layer, int order) {
    Entity& anchor = scene.CreateEntity(std::string(name) + " Anchor", &hangar);
    anchor.localPosition = at;
    anchor.localScale = {0.01f, 0.01f, 1};
    Entity& plane = scene.CreateEntity(name, &anchor);
    plane.layer = k::Layers::BACKGROUND;
    Sprite(plane, sprite, pixels, layer, order);
    return plane;
}

// The backdrop's tiles at half size (10 x 6 units): only the tiles in view are rasterised, and
// a quarter of the pixels makes the menu's first frame much quicker; far away, denser stars read
// right.
void Space(host::Scene& scene) {
    Entity& space = scene.CreateEntity("Space");
    space.localPosition = {0, 0, 100};
    for (int i = 0; i < 6; ++i) {  // x -10 to 50: the hangar, the gantry and the open space
        Entity& tile = scene.CreateEntity("Space " + std::to_string(i + 1), &space);
        tile.localPosition = {-5 + 10.0f * static_cast<float>(i), 0, 0};
        Sprite(tile, "bg_abyss_far", {10, 6}, k::SortingLayers::BACKGROUND, kSpaceOrder);
        Entity& stars = scene.CreateEntity("Stars", &tile);
        Sprite(stars, "bg_abyss_near", {10, 6}, k::SortingLayers::BACKGROUND, kStarsOrder);
    }
}

std::shared_ptr<const host::AnimatorController> ShipIdle() {
    using C = host::AnimatorController;
    auto c = std::make_shared<C>();
    c->name = "Hangar Ship";
    c->states = {{.name = "Idle", .loop = true, .frames = {"player_ship"}}};
    return c;
}

Entity& Ship(host::Scene& scene) {
    Entity& ship = scene.CreateEntity("Player");
    ship.layer = k::Layers::PLAYER;
    ship.localScale = {kShipScale, kShipScale, 1};
    Sprite(ship, "player_ship", {1.2f, 0.6f}, k::SortingLayers::SHIPS, 1);
    ship.Add<host::Animator>(ShipIdle());
    // The first child is what the launch switches on: the engine's glow.
    Entity& glow = scene.CreateEntity("Engine Glow", &ship);
    glow.localPosition = {-0.85f, -0.01f, 0};
    Sprite(glow, "player_engine_glow", {0.64f, 0.32f}, k::SortingLayers::SHIPS, 0);
    glow.SetActive(false);
    return ship;
}

void Traveller(host::Engine& engine, std::string_view name, const char* sprite, Vec2 size, int order) {
    engine.templates().Register(std::string(name), [sprite, size, order](Entity& e) {
        e.layer = k::Layers::BACKGROUND;
        Sprite(e, sprite, size, k::SortingLayers::BACKGROUND, order);
    });
}

}  // namespace

void RegisterHangar(host::Engine& engine) {
    Traveller(engine, content::kHangarSilhouette, "hangar_silhouette", {0.54f, 0.18f}, kSilhouetteOrder);  // far away
    Traveller(engine, content::kHangarTug, "hangar_car_tug", {0.6f, 0.3f}, kCarOrder);
    Traveller(engine, content::kHangarTanker, "hangar_car_tanker", {0.8f, 0.3f}, kCarOrder);
}

void BuildHangar(host::Scene& scene) {
    Entity& camera = scene.CreateEntity("Main Camera");
    camera.tag = std::string(k::Tags::MAIN_CAMERA);
    camera.localPosition = kCameraStart;
    auto& view = camera.Add<host::Camera>();
    view.orthographicSize = kCameraStartSize;
    view.backgroundColor = {0.016f, 0.024f, 0.059f, 1};
    camera.Add<HangarCamera>();

    Space(scene);

    Entity& hangar = scene.CreateEntity("Hangar");
    Entity& wall = Plane(scene, "Wall", hangar, {0, 0, 0}, "hangar_wall", {2000, 460}, k::SortingLayers::BACKGROUND, kWallOrder);
    Entity& tunnel = scene.CreateEntity("Tunnel", &wall);
    tunnel.localPosition = {2100, 0, 0};  // x 10 to 32, past the launch door
    Sprite(tunnel, "hangar_tunnel", {2200, 460}, k::SortingLayers::BACKGROUND, kWallOrder);
    Entity& cradle = Plane(scene, "Cradle", hangar, {0, -0.75f, 0}, "hangar_cradle", {220, 88}, k::SortingLayers::BACKGROUND,
                           kCradleOrder);
    // The frame stands in front of the ship.
    Entity& front = Plane(scene, "Front", hangar, {0, 0, -1}, "hangar_front", {2000, 460}, k::SortingLayers::OBSTACLES, 0);

    Entity& ship = Ship(scene);

    auto& h = hangar.Add<Hangar>();
    h.player = ship.ref();
    h.tunnel = tunnel.ref();
    h.shipSilhouette = std::string(content::kHangarSilhouette);
    h.hangarCars = {std::string(content::kHangarTug), std::string(content::kHangarTanker)};
    hangar.Add<HangarParallax>().hangarPlanes = {wall.ref(), cradle.ref(), front.ref()};
}
