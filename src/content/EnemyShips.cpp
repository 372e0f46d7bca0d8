/*
 * Turns the rows of the four family tables into engine templates, and adds the build-up effect and
 * beam pieces that the ships refer to by name. EnemyShips gathers pointers to the rows,
 * RegisterEnemyShips hands each to a builder lambda, and BuildShip fills the entity when the
 * engine runs that lambda. The first gun's pattern decides whether a ship gets a laser turret or
 * bullet emitters.
 */
#include "content/EnemyShips.hpp"

#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "content/AudioSources.hpp"
#include "content/Effects.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/bulletml/PatternManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Score.hpp"
#include "combat/Health.hpp"
#include "combat/LaserControl.hpp"
#include "combat/LaserTurretControl.hpp"
#include "presentation/Effect.hpp"

#include <memory>
#include <string>

namespace content {

// The entries point into the families' tables and copy no row, so each table must outlive every
// use of them, as a namespace-scope array does. A span over a temporary would leave the registered
// builders with dangling pointers.
std::vector<EnemyShipEntry> EnemyShips() {
    std::vector<EnemyShipEntry> out;
    auto add = [&out](Enemy::Types type, std::span<const EnemyShipSpec> table) {
        for (const EnemyShipSpec& spec : table) out.push_back({type, &spec});
    };
    add(Enemy::Types::Fighter, FighterShips());
    add(Enemy::Types::Frigate, FrigateShips());
    add(Enemy::Types::Cruiser, CruiserShips());
    add(Enemy::Types::Turret, TurretShips());
    return out;
}

}  // namespace content

namespace {

using content::EnemyShipSpec;

// Beam and build-up sizes, world units.
constexpr float kBeamHeight = 0.3f;
constexpr float kBeamHitHeight = 0.16f;  // the white core: a graze of the red fringe is safe
constexpr float kBuildUpSize = 0.64f;
constexpr float kBuildUpTime = 0.5f;     // as long as the ship waits before it fires

// Frigates and turrets share the medium explosion through the default case, and so would a class
// added later.
std::string_view ExplosionOf(Enemy::Types type) {
    switch (type) {
        case Enemy::Types::Fighter: return content::kExplosion;
        case Enemy::Types::Cruiser: return content::kShipExplosion;
        default: return content::kExplosionMedium;
    }
}

void BuildShip(host::Entity& ship, Enemy::Types type, const EnemyShipSpec& spec) {
    ship.tag = std::string(k::Tags::ENEMY);
    ship.layer = k::Layers::ENEMY;
    auto& sprite = ship.Add<host::SpriteRenderer>();
    sprite.SetSprite(std::string(spec.sprite));
    sprite.size = spec.size;
    sprite.SetSortingLayer(k::SortingLayers::SHIPS);
    ship.Add<host::Rigidbody2D>().isKinematic = true;
    ship.Add<host::BoxCollider2D>().size = spec.collider;
    auto& health = ship.Add<Health>();
    health.health = spec.health;
    health.effectOnDeath = std::string(ExplosionOf(type));
    ship.Add<Score>().score = spec.score;
    SoundEffectSource(ship, "sfx_enemy_shot");  // played as the ship opens fire

    auto& enemy = ship.Add<Enemy>();
    enemy.unlockDifficulty = spec.unlockDifficulty;
    enemy.type = type;
    enemy.allowedToAttack = true;
    enemy.buildUpEffect = std::string(content::kBuildUp);
    enemy.rof = spec.rof;
    // Only the first gun is looked at: the Lancer's "" makes a laser ship, the Warden's
    // "Frigate_1" a gun ship. A row must not mix the two, because a laser ship ignores its further
    // guns and a gun ship would turn a later "" into the bare path "patterns/". A row without guns
    // counts as a gun ship.
    const bool laser = !spec.guns.empty() && spec.guns.front().pattern.empty();
    if (laser) {
        host::Entity& mount = ship.scene().CreateEntity("Laser Turret", &ship);
        mount.localPosition = {spec.guns.front().mount.x, spec.guns.front().mount.y, 0};
        auto& turret = mount.Add<LaserTurretControl>();
        turret.laserStart = std::string(content::kLaserStart);
        turret.laserMiddle = std::string(content::kLaserBody);
        turret.laserEnd = std::string(content::kLaserEnd);
        return;  // no emitter array: a laser ship
    }
    // Makes the list present even when it stays empty, which keeps a ship without guns distinct
    // from a laser ship, where the optional is left unset.
    enemy.bulletSource.emplace();
    // Each pass appends one pattern and one emitter, so the same index in shootingPatterns and
    // bulletSource means the same gun. For the Warden, index 0 is "patterns/Frigate_1" on "Gun 1"
    // at (-0.3, 0.14).
    for (std::size_t i = 0; i < spec.guns.size(); ++i) {
        const content::EnemyGun& gun = spec.guns[i];
        host::Entity& mount = ship.scene().CreateEntity("Gun " + std::to_string(i + 1), &ship);
        mount.localPosition = {gun.mount.x, gun.mount.y, 0};
        enemy.shootingPatterns.push_back("patterns/" + std::string(gun.pattern));
        // Set and compiled here, in the frame that builds the ship, not at its first shot.
        auto& emitter = mount.Add<host::PatternEmitter>();
        emitter.document = enemy.shootingPatterns.back();
        host::PatternManager::Prepare(ship.scene(), emitter.document);
        // A plain pointer to a component of the child entity: the mount must stay alive for as
        // long as the ship uses this list.
        enemy.bulletSource->push_back(&emitter);
    }
    // The mounts are already among the children here, so a ship with two guns gets room for two
    // more on top of them.
    ship.ReserveChildren(ship.children().size() + spec.guns.size());  // a build-up effect per gun
}

void BuildBeamPiece(host::Entity& piece, std::string_view sprite, host::Vec2 size, int order) {
    piece.tag = std::string(k::Tags::ENEMY_AMMO);
    piece.layer = k::Layers::ENEMY;
    auto& s = piece.Add<host::SpriteRenderer>();
    s.SetSprite(std::string(sprite));
    s.size = size;
    s.SetSortingLayer(k::SortingLayers::AMMO);
    s.sortingOrder = order;
}

}  // namespace

void RegisterEnemyShips(host::Engine& engine) {
    for (const content::EnemyShipEntry& entry : content::EnemyShips()) {
        // The builder outlives this loop and the temporary vector it walks, so it captures copies
        // of the type and the row pointer. Capturing entry by reference would dangle.
        const Enemy::Types type = entry.type;
        const EnemyShipSpec* spec = entry.spec;
        engine.templates().Register(std::string(spec->name), [type, spec](host::Entity& ship) { BuildShip(ship, type, *spec); });
    }

    // The build-up: the charge swells over the half second before the shot, then goes out.
    auto charge = std::make_shared<host::AnimatorController>();
    charge->name = std::string(content::kBuildUp);
    host::AnimatorController::State play{.name = "Play", .frames = {"fx_build_up"}, .frameRate = 1};
    // The single frame at 1 frame per second lasts a full second, so the event at 0.5 s falls
    // inside it.
    play.events = {{.time = kBuildUpTime, .operation = "SetInactive"}};
    charge->states = {std::move(play)};
    // Capturing the shared pointer by value keeps the controller alive after this function
    // returns, and every build-up made from the template uses that one controller.
    engine.templates().Register(std::string(content::kBuildUp), [charge](host::Entity& root) {
        root.layer = k::Layers::TRANSPARENT_FX;
        auto& sprite = root.Add<host::SpriteRenderer>();
        sprite.SetSprite("fx_build_up");
        sprite.size = {kBuildUpSize, kBuildUpSize};
        sprite.SetSortingLayer(k::SortingLayers::AMMO);
        sprite.sortingOrder = 12;
        root.Add<host::Animator>(charge);
        SoundEffectSource(root, "sfx_build_up").playOnActivate = true;
        root.Add<Effect>();
    });

    // The body is one unit long; the turret stretches it. Only the body hurts.
    engine.templates().Register(std::string(content::kLaserBody), [](host::Entity& piece) {
        BuildBeamPiece(piece, "enemy_laser_body", {1, kBeamHeight}, 20);
        // The box is as long as the sprite, so both cover the same stretch of beam. In height it
        // leaves (0.3 - 0.16) / 2 = 0.07 units of harmless fringe above and below.
        piece.Add<host::BoxCollider2D>().size = {1, kBeamHitHeight};
        piece.Add<LaserControl>();
        auto& hum = SoundEffectSource(piece, "sfx_laser_hum");
        hum.loop = true;
        hum.playOnActivate = true;
    });
    // The start and end pieces get no collider. Their order of 21 against the body's 20, and their
    // sizes of 0.6 and 0.5 against its height of 0.3, let them cover the ends of the body.
    engine.templates().Register(std::string(content::kLaserStart),
                                [](host::Entity& piece) { BuildBeamPiece(piece, "enemy_laser_start", {0.6f, 0.6f}, 21); });
    engine.templates().Register(std::string(content::kLaserEnd),
                                [](host::Entity& piece) { BuildBeamPiece(piece, "enemy_laser_end", {0.5f, 0.5f}, 21); });
}
