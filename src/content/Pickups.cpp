/*
 * Registers templates for four pick-ups, a coin and three power-ups, under the names from the
 * header. Each builder runs the shared Build for sprite, body, circle and sound, then adds its own
 * component: Coin, or DropControl with a drop type.
 */
#include "content/Pickups.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "content/AudioSources.hpp"
#include "enemies/Coin.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "player/DropControl.hpp"

#include <string>

namespace {

/// Sprite, body and trigger circle shared by coins and power-ups.
void Build(host::Entity& root, std::string_view sprite, float size, float radius, std::string clip) {
    root.layer = k::Layers::POOLED_OBJECTS;
    auto& art = root.Add<host::SpriteRenderer>();
    art.SetSprite(sprite);
    art.size = {size, size};
    art.SetSortingLayer(k::SortingLayers::SHIPS);
    art.sortingOrder = 20;  // over the wrecks it falls from
    root.Add<host::Rigidbody2D>().mass = 1;
    // Given apart from the drawn size: the coin's 0.2 is half of its 0.4, while a power-up's 0.19
    // stays inside its half-size of 0.27.
    root.Add<host::CircleCollider2D>().radius = radius;
    SoundEffectSource(root, std::move(clip));
}

void PowerUp(host::Engine& engine, std::string_view name, std::string_view sprite, DropType type) {
    // The builder can run after this call returns, so it captures by value. `sprite` is still only
    // a view: its text must outlive the template, as the string literals passed below do.
    engine.templates().Register(std::string(name), [sprite, type](host::Entity& root) {
        // Drawn at 0.54 and spun at a scale of 1.3: 0.70 across, the badge's radius 0.25.
        Build(root, sprite, 0.54f, 0.19f, "sfx_powerup");
        root.Add<DropControl>().dropType = type;
    });
}

}  // namespace

void RegisterPickups(host::Engine& engine) {
    engine.templates().Register(std::string(content::kCoin), [](host::Entity& root) {
        Build(root, "coin", 0.4f, 0.2f, "sfx_coin");
        root.Add<Coin>();
    });
    PowerUp(engine, content::kPowerUpPlasmaSpiral, "powerup_plasma_spiral", DropType::PlasmaSpiral);
    PowerUp(engine, content::kPowerUpFireblast, "powerup_fireblast", DropType::Fireblast);
    PowerUp(engine, content::kPowerUpOverdrive, "powerup_overdrive", DropType::Overdrive);
}
