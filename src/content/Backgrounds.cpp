#include "content/Backgrounds.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "presentation/BackgroundPicker.hpp"
#include "presentation/BackgroundControl.hpp"

#include <array>

namespace {

constexpr std::array<std::string_view, 3> kSchemes = {"abyss", "amethyst", "aurora"};

struct Layer {
    std::string_view name;
    float speed;  // camera_SPD: nearer layers pass faster
    int order;    // in the BACKGROUND sorting layer
    float z;
};
constexpr std::array<Layer, 3> kLayers = {{{"far", -0.6f, 0, 3}, {"nebula", -1.2f, 1, 2}, {"near", -2, 2, 1}}};

// A tile is 20 x 12 units: the extra unit above and below covers the camera's shake.
constexpr host::Vec2 kTileSize{20, 12};
// The view is 10 units high and at most 21:9 wide (23.4 units); the view trigger covers that,
// so a tile spawns its successor before the strip's end can come into view.
constexpr host::Vec2 kCameraCollider{24, 10};
// The view trigger's layer: it meets the tiles and nothing else, and tiles do not meet tiles.
constexpr int kViewTriggerLayer = k::Layers::IGNORE_RAYCAST;
// The strip starts with its first tile's left edge beyond the widest view's left edge.
constexpr float kFirstTileX = -2;

void BuildTile(host::Entity& root, std::string_view sprite, const Layer& layer) {
    root.tag = std::string(k::Tags::BACKGROUND);
    root.layer = k::Layers::BACKGROUND;
    auto& picture = root.Add<host::SpriteRenderer>();
    picture.SetSprite(sprite);
    picture.size = kTileSize;
    picture.SetSortingLayer(k::SortingLayers::BACKGROUND);
    picture.sortingOrder = layer.order;
    root.Add<host::BoxCollider2D>().size = kTileSize;
    root.Add<BackgroundControl>().camera_SPD = layer.speed;
}

host::Entity* FindMainCamera(const host::Scene& scene) {
    // The scene is still being built, so nothing is active yet and FindWithTag would not see it.
    for (host::Entity* root : scene.Roots())
        for (host::Entity* e : root->SelfAndDescendants())
            if (e->tag == k::Tags::MAIN_CAMERA && e->Get<host::Camera>()) return e;
    return nullptr;
}

}  // namespace

std::string content::BackdropTile(std::string_view scheme, std::string_view layer) {
    return "Background - " + std::string(scheme) + " " + std::string(layer);
}

void RegisterBackgrounds(host::Engine& engine) {
    for (std::string_view scheme : kSchemes)
        for (const Layer& layer : kLayers) {
            const std::string sprite = "bg_" + std::string(scheme) + "_" + std::string(layer.name);
            engine.templates().Register(content::BackdropTile(scheme, layer.name),
                                        [sprite, layer](host::Entity& root) { BuildTile(root, sprite, layer); });
        }
}

void BuildBackdrops(host::Scene& scene) {
    auto& physics = scene.System<host::PhysicsWorld>();
    for (int other = 0; other < host::PhysicsWorld::kLayerCount; ++other) {
        physics.SetLayerCollision(k::Layers::BACKGROUND, other, other == kViewTriggerLayer);
        physics.SetLayerCollision(kViewTriggerLayer, other, other == k::Layers::BACKGROUND);
    }

    // The trigger rides on the camera's rig, which the shake does not move: a shaking camera
    // would end and begin the contacts of a tile at the view's edge, which would then spawn a
    // second successor and remove itself while still in view.
    host::Entity* camera = FindMainCamera(scene);
    if (host::Entity* rig = camera ? camera->parent() : nullptr) {
        rig->layer = kViewTriggerLayer;
        rig->Add<host::BoxCollider2D>().size = kCameraCollider;
    } else {
        host::Log::Warning(std::string("the backdrop found ") + (camera ? "the main camera on no rig" : "no main camera") +
                           ": its tiles will not renew");
    }

    host::Entity& root = scene.CreateEntity("Backgrounds");
    auto& chooser = root.Add<BackgroundPicker>();
    for (std::string_view scheme : kSchemes) {
        host::Entity& backdrop = scene.CreateEntity("Backdrop - " + std::string(scheme), &root);
        backdrop.SetActive(false);
        chooser.backgrounds.push_back(backdrop.ref());
        for (const Layer& layer : kLayers) {
            // Two tiles start the strip; the second spawns the rest.
            const std::string name = content::BackdropTile(scheme, layer.name);
            if (host::Entity* first = scene.Instantiate(name, {kFirstTileX, 0, layer.z}, 0, &backdrop))
                first->Get<BackgroundControl>()->spawnNew = false;
            scene.Instantiate(name, {kFirstTileX + kTileSize.x, 0, layer.z}, 0, &backdrop);
        }
    }
}
