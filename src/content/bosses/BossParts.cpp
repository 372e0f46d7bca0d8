/*
 * Assembles the pieces that boss templates share on entities the templates pass in. Body fills the
 * root, while Cannon and DamageSpots add children to it or to another parent, placed in that
 * parent's local space. Art gives an entity its sprite and is also what draws each damage spot.
 */
#include "content/bosses/BossParts.hpp"

#include "bosses/Boss.hpp"
#include "constants/Layers.hpp"
#include "constants/SortingLayers.hpp"
#include "constants/Tags.hpp"
#include "content/Effects.hpp"
#include "combat/Score.hpp"
#include "platform/bulletml/PatternEmitter.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "combat/Health.hpp"

#include <string>

Boss& boss_parts::Body(host::Entity& root, std::string_view name, float health, int score, float unlockDifficulty,
                       std::string nameKey) {
    root.name = std::string(name);
    root.tag = std::string(k::Tags::ENEMY);
    root.layer = k::Layers::ENEMY;
    auto& hp = root.Add<Health>();
    hp.health = health;
    hp.effectOnDeath = std::string(content::kBossExplosion);
    root.Add<Score>().score = score;
    auto& boss = root.Add<Boss>();
    boss.unlockDifficulty = unlockDifficulty;
    boss.nameKey = std::move(nameKey);
    return boss;
}

host::SpriteRenderer& boss_parts::Art(host::Entity& e, const char* sprite, host::Vec2 size, int order) {
    auto& r = e.Add<host::SpriteRenderer>();
    r.SetSprite(sprite);
    r.size = size;
    r.SetSortingLayer(k::SortingLayers::SHIPS);
    // The order only ranks sprites within the ships' layer, so the parts of one boss have to agree
    // on their numbers: hull lowest, damage spots above what they mark.
    r.sortingOrder = order;
    return r;
}

void boss_parts::DamageSpots(host::Entity& root, Boss& boss, const char* sprite, host::Vec2 size, int order,
                             std::initializer_list<host::Vec3> at) {
    int i = 0;
    for (host::Vec3 p : at) {
        host::Entity& e = root.scene().CreateEntity("Damage_Spot_" + std::to_string(i++), &root);
        e.localPosition = p;
        Art(e, sprite, size, order);
        e.SetActive(false);
        // The list order is the reverse of the order of showing, so reordering a template's points
        // changes which damage appears first.
        boss.damageSpots.push_back(&e);
    }
}

host::PatternEmitter* boss_parts::Cannon(host::Entity& parent, const char* name, host::Vec3 at) {
    host::Entity& e = parent.scene().CreateEntity(name, &parent);
    e.localPosition = at;
    return &e.Add<host::PatternEmitter>();
}
