#include "content/Effects.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "content/AudioSources.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "presentation/Effect.hpp"

#include <memory>
#include <string>
#include <vector>

namespace {

using Controller = host::AnimatorController;

/// One run through `frames` at `fps`, then the effect switches itself off.
std::shared_ptr<const Controller> PlayOnce(std::string name, std::vector<std::string> frames, float fps) {
    auto c = std::make_shared<Controller>();
    c->name = std::move(name);
    Controller::State play{.name = "Play", .frames = std::move(frames), .frameRate = fps};
    play.events = {{.time = play.length(), .operation = "SetInactive"}};
    c->states = {std::move(play)};
    return c;
}

void Build(host::Entity& root, float size, const std::shared_ptr<const Controller>& animation, std::string_view sound) {
    root.layer = k::Layers::TRANSPARENT_FX;
    auto& sprite = root.Add<host::SpriteRenderer>();
    sprite.SetSprite(animation->states.front().frames.front());
    sprite.size = {size, size};
    sprite.SetSortingLayer(k::SortingLayers::AMMO);
    sprite.sortingOrder = 10;
    root.Add<host::Animator>(animation);
    if (!sound.empty()) {
        SoundEffectSource(root, std::string(sound)).playOnActivate = true;
    }
    root.Add<Effect>();
}

}  // namespace

void RegisterEffects(host::Engine& engine) {
    auto spark = PlayOnce("Hit Spark", {"fx_hit_1", "fx_hit_2", "fx_hit_3"}, 20);
    auto explosion = PlayOnce(
        "Explosion", {"fx_explosion_1", "fx_explosion_2", "fx_explosion_3", "fx_explosion_4", "fx_explosion_5"}, 15);

    engine.templates().Register(std::string(content::kHitSpark), [spark](host::Entity& root) { Build(root, 0.48f, spark, ""); });
    engine.templates().Register(std::string(content::kExplosion), [explosion](host::Entity& root) {
        Build(root, 1.6f, explosion, "sfx_explosion_small");
    });
    engine.templates().Register(std::string(content::kExplosionMedium), [explosion](host::Entity& root) {
        Build(root, 2.0f, explosion, "sfx_explosion_medium");
    });
    engine.templates().Register(std::string(content::kShipExplosion), [explosion](host::Entity& root) {
        Build(root, 2.4f, explosion, "sfx_explosion_large");
    });
}
