// Draw-order settings of particles and trails, spinning decorations, the effect switch-off at
// the end of an animation state and the tint of reduced flashes.
#include "core/PrefsManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/prefs/MemoryPrefsStore.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "presentation/Effect.hpp"
#include "presentation/ExplosionBehavior.hpp"
#include "presentation/ParticlesSorting.hpp"
#include "presentation/Rotation.hpp"
#include "presentation/TrailsSorting.hpp"
#include "support/EngineFixture.hpp"


#include <gtest/gtest.h>

using host::Entity;

namespace {

class EffectsTest : public testing_support::EngineFixture {
protected:
    // The seed is fixed, so effects that draw from this generator behave alike in every run.
    EffectsTest() { engine.Provide<host::VisualRandom>(&random); }
    host::VisualRandom random{3};
};

TEST_F(EffectsTest, ParticlesGoToTheShipsLayerAtTheirOrderOnEveryActivation) {
    Entity& e = scene().CreateEntity("Sparks");
    // Inactive while it is put together, so that the order of 4 is set before the first activation
    // applies it.
    e.SetActive(false);
    auto& particles = e.Add<host::ParticleSystem>();
    auto& sorting = e.Add<ParticlesSorting>();
    sorting.orderInLayer = 4;
    e.SetActive(true);
    EXPECT_EQ(particles.sortingLayerName(), "SHIPS");
    EXPECT_EQ(particles.sortingOrder, 4);
    // Undoes the layer by hand; only a second application on reactivation can bring "SHIPS" back.
    particles.SetSortingLayer("DEFAULT");
    e.SetActive(false);
    e.SetActive(true);
    EXPECT_EQ(particles.sortingLayerName(), "SHIPS");
}

TEST_F(EffectsTest, ATrailGoesToTheAmmoLayerAndItsBodyIsPushedBackOnce) {
    Entity& e = scene().CreateEntity("Shot");
    auto& trail = e.Add<host::TrailRenderer>();
    auto& body = e.Add<host::Rigidbody2D>();
    body.mass = 2;
    e.Add<TrailsSorting>();
    // Ten physics steps of 0.02 s. A push repeated in each of them would reach -5 instead of -0.5.
    RunFor(0.2);
    EXPECT_EQ(trail.sortingLayerName(), "AMMO");
    EXPECT_EQ(trail.sortingOrder, 1);
    // A force of 50 for one 0.02 s step on a mass of 2: 0.5 units per second, once.
    EXPECT_NEAR(body.velocity.x, -0.5f, 1e-5f);
    EXPECT_EQ(body.velocity.y, 0);
}

TEST_F(EffectsTest, RotationTurnsOnceASecondOfGameTimeAndStopsWhilePaused) {
    Entity& e = scene().CreateEntity("Spinner");
    e.localRotation = 10;
    e.Add<Rotation>();
    // 15 frames of 0.01 s are 0.15 s, or 54 degrees: the rotation goes from 10 to 64.
    Frames(15, 0.01f);
    EXPECT_NEAR(e.localRotation, 10 + 360 * 0.15f, 1e-3f);
    // With a time scale of 0 game time stands still, so ten more frames must add nothing.
    engine.clock().timeScale = 0;
    Frames(10);
    EXPECT_NEAR(e.localRotation, 10 + 360 * 0.15f, 1e-3f);
}

TEST_F(EffectsTest, ReducedFlashesTintAnExplosionAndItsBlastsOnTheirNextUse) {
    host::MemoryPrefsStore prefs;
    engine.Service<PrefsManager>().Bind(&prefs);
    Entity& boom = scene().CreateEntity("Explosion");
    boom.Add<host::SpriteRenderer>().color = {1, 1, 1, 0.8f};
    Entity& blast = scene().CreateEntity("Blast", &boom);
    blast.Add<host::SpriteRenderer>();
    boom.Add<Effect>();
    Frames(1);
    EXPECT_EQ(boom.Get<host::SpriteRenderer>()->color, (host::Color{1, 1, 1, 0.8f}));
    prefs.SetInt("ReduceFlashes", 1);
    // The preference is looked up on activation, so switching the entity off and on stands for the
    // effect's next use.
    boom.SetActive(false);
    boom.SetActive(true);
    // The tint multiplies the sprite's own colour, so the explosion keeps its 0.8 alpha as a
    // factor.
    EXPECT_EQ(boom.Get<host::SpriteRenderer>()->color, (host::Color{1, 1, 1, 0.8f} * Effect::kSoftTint));
    EXPECT_EQ(blast.Get<host::SpriteRenderer>()->color, Effect::kSoftTint);
    prefs.SetInt("ReduceFlashes", 0);
    boom.SetActive(false);
    boom.SetActive(true);
    // The untinted colour returns exactly, which means a tint must not be applied on top of an
    // earlier one.
    EXPECT_EQ(blast.Get<host::SpriteRenderer>()->color, host::Color::White());
    // The store is local to this test and is gone before the fixture is, so the service must let
    // go of it here.
    engine.Service<PrefsManager>().Bind(nullptr);
}

TEST_F(EffectsTest, LeavingTheStateWithAnExplosionBehaviourSwitchesItsEntityOff) {
    using C = host::AnimatorController;
    auto controller = std::make_shared<C>();
    controller->name = "Explosion";
    C::State boom{.name = "Boom", .duration = 0.1f};
    // An exit time of 1 lets the state play its full length once, so "Boom" is left after 0.1 s.
    boom.transitions = {{.to = "Done", .exitTime = 1}};
    // A factory, not an object: both animators share the controller, yet each needs its own
    // behaviour, as only one of them gets a target.
    boom.behaviours = {[] { return std::make_unique<ExplosionBehavior>(); }};
    controller->states = {boom, C::State{.name = "Done", .duration = 1, .loop = true}};

    Entity& effect = scene().CreateEntity("Explosion");
    auto& animator = effect.Add<host::Animator>(controller);
    animator.GetBehaviour<ExplosionBehavior>()->gameObject = effect.ref();
    Entity& other = scene().CreateEntity("Unset");
    auto& unset = other.Add<host::Animator>(controller);
    // Halfway through "Boom" nothing may have happened yet. The next 0.1 s carries both animators
    // into "Done".
    RunFor(0.05);
    EXPECT_TRUE(effect.activeSelf());
    RunFor(0.1);
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_TRUE(other.activeSelf()) << "an empty reference switches nothing off";
    // Proves that this animator left "Boom" as well, so its behaviour did run, with no target set.
    EXPECT_EQ(unset.currentStateName(), "Done");
}

}  // namespace
