/*
 * Builds the hit and death effects as templates whose lifetime is run by an animation. A simple
 * effect is one entity that plays its frames once, with an event at the end switching it off. The
 * boss's explosion is a parent holding a timer and the sound, with child blasts that each wait,
 * play and go blank on their own. Controllers of the simple effects are made once at registration
 * and shared by their copies.
 */
#include "content/Effects.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "content/AudioSources.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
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
    // The end is worked out from the state's own frames and rate, so they must be set before this
    // line. Five frames at 15 fps put the event at a third of a second.
    play.events = {{.time = play.length(), .operation = "SetInactive"}};
    c->states = {std::move(play)};
    return c;
}

// Makes a single-sprite effect, `size` world units square. The controller's first state must have
// at least one frame, since its first picture is read from there.
void Build(host::Entity& root, float size, const std::shared_ptr<const Controller>& animation, std::string_view sound) {
    root.layer = k::Layers::TRANSPARENT_FX;
    auto& sprite = root.Add<host::SpriteRenderer>();
    // Shows the first frame at once rather than leaving the sprite empty until the animator sets
    // one.
    sprite.SetSprite(animation->states.front().frames.front());
    sprite.size = {size, size};
    sprite.SetSortingLayer(k::SortingLayers::AMMO);
    sprite.sortingOrder = 10;
    root.Add<host::Animator>(animation);
    // An empty name means a silent effect, which gets no audio source at all.
    if (!sound.empty()) {
        SoundEffectSource(root, std::string(sound)).playOnActivate = true;
    }
    root.Add<Effect>();
}

/// One blast of the boss's explosion: nothing drawn for `delay` seconds, the explosion's frames
/// at `fps`, then nothing until the whole effect ends.
std::shared_ptr<const Controller> DelayedBlast(float delay, float fps) {
    auto c = std::make_shared<Controller>();
    c->name = "Boss Blast";
    // Leaves only when the whole wait is through. With a delay of 0.45 s at 12 fps the five frames
    // run from 0.45 s to about 0.87 s.
    Controller::State wait{.name = "Wait", .duration = delay, .transitions = {{.to = "Play", .exitTime = 1}}};
    Controller::State play{.name = "Play",
                           .frames = {"fx_explosion_1", "fx_explosion_2", "fx_explosion_3", "fx_explosion_4", "fx_explosion_5"},
                           .frameRate = fps,
                           .transitions = {{.to = "Done", .exitTime = 1}}};
    // Has no frames and no way out, so a finished blast rests here until its parent is switched
    // off.
    Controller::State done{.name = "Done", .loop = true};
    // A blast without a wait starts on its frames.
    c->states = delay > 0 ? std::vector{wait, play, done} : std::vector{play, done};
    return c;
}

// One burst of the boss's explosion; the table below is the place to add or retime them.
struct Blast {
    host::Vec2 offset;  // world units from the boss's centre
    float size;         // world units
    float delay;        // seconds
    float fps;
};

/// The great blast first and largest, then bursts over the hull; the last ends at about 1.1 s.
constexpr Blast kBossBlasts[] = {
    {{0, 0}, 6.0f, 0, 8},          {{-1.3f, 1.7f}, 3.2f, 0.15f, 12}, {{1.1f, -1.5f}, 3.4f, 0.3f, 12},
    {{-0.9f, -2.6f}, 2.8f, 0.45f, 12}, {{0.8f, 2.8f}, 2.8f, 0.6f, 12},  {{0.2f, 0.3f}, 4.2f, 0.7f, 10},
};
constexpr float kBossExplosionTime = 1.2f;  // seconds, past the last blast's end

void BuildBossExplosion(host::Entity& root) {
    root.layer = k::Layers::TRANSPARENT_FX;
    // Counts up from 10 with each blast, so later bursts draw over earlier ones and the great
    // blast lies behind them all.
    int order = 10;
    for (const Blast& b : kBossBlasts) {
        // A child of the root, so switching the root off ends every blast together; the blasts
        // raise no end event themselves.
        host::Entity& blast = root.scene().CreateEntity("Blast", &root);
        blast.layer = k::Layers::TRANSPARENT_FX;
        blast.localPosition = {b.offset.x, b.offset.y, 0};
        auto& sprite = blast.Add<host::SpriteRenderer>();  // no sprite of its own: blank while it waits
        sprite.size = {b.size, b.size};
        sprite.SetSortingLayer(k::SortingLayers::AMMO);
        sprite.sortingOrder = order++;
        blast.Add<host::Animator>(DelayedBlast(b.delay, b.fps));
    }
    // The root draws nothing; its animator serves only as the clock for the whole effect. A blast
    // running past this time would be cut short.
    auto timer = std::make_shared<Controller>();
    timer->name = "Boss Explosion";
    timer->states = {{.name = "Play", .duration = kBossExplosionTime, .events = {{kBossExplosionTime, "SetInactive"}}}};
    root.Add<host::Animator>(timer);
    // One sound on the root covers all the blasts, which carry none.
    SoundEffectSource(root, "sfx_explosion_large").playOnActivate = true;
    root.Add<Effect>();
}

}  // namespace

void RegisterEffects(host::Engine& engine) {
    auto spark = PlayOnce("Hit Spark", {"fx_hit_1", "fx_hit_2", "fx_hit_3"}, 20);
    // Shared by the three ship explosions below, which differ only in size and sound; a change of
    // frames or rate alters them all.
    auto explosion = PlayOnce(
        "Explosion", {"fx_explosion_1", "fx_explosion_2", "fx_explosion_3", "fx_explosion_4", "fx_explosion_5"}, 15);

    // The lambda holds the controller by shared pointer, which keeps it alive after this function
    // returns.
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
    // Unlike the others, this builder makes fresh controllers for each copy it builds.
    engine.templates().Register(std::string(content::kBossExplosion), BuildBossExplosion);
    // Two frames at 6 fps last a third of a second; the graze spark reuses them, smaller and with
    // a sound.
    auto scoreSpark = PlayOnce("Score Spark", {"fx_particle_flare", "fx_hit_1"}, 6);
    engine.templates().Register(std::string(content::kScoreSpark),
                                [scoreSpark](host::Entity& root) { Build(root, 0.36f, scoreSpark, ""); });
    engine.templates().Register(std::string(content::kGrazeSpark),
                                [scoreSpark](host::Entity& root) { Build(root, 0.2f, scoreSpark, "sfx_graze"); });
}
