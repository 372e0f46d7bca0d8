#include "platform/render/TickInterpolation.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/DrawPass.hpp"
#include "platform/render/RenderBackend.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <algorithm>

namespace host {

namespace {
/// A back end that shows no frames (headless runs) is spared the notes.
bool Shown(const Engine& engine) {
    const RenderBackend* backend = engine.Find<RenderBackend>();
    return !backend || backend->drawsFrames();
}
}  // namespace

void TickInterpolation::BeginFrame(Engine& engine) {
    renderers_.clear();
    cameras_.clear();
    scene_ = engine.sceneLoads();
    notedTick_ = engine.clock().frameCount;
    RenderWorld* world = engine.scene() ? engine.scene()->FindSystem<RenderWorld>() : nullptr;
    if (!world || !Shown(engine)) return;
    for (const Renderer* r : world->renderers()) renderers_.push_back({r->activation(), r->entity().position()});
    for (const Camera* c : world->cameras()) cameras_.push_back({c, c->entity().position()});
}

void TickInterpolation::Note(Entity& entity, Vec3 from, float alpha) {
    const Vec3 now = entity.position();
    if (from == now) return;
    int depth = 0;
    for (const Entity* p = entity.parent(); p; p = p->parent()) ++depth;
    moved_.push_back({&entity, depth, entity.localPosition, Lerp(from, now, alpha)});
}

void TickInterpolation::Draw(Engine& engine, float alpha) {
    Scene* scene = engine.scene();
    RenderWorld* world = scene ? scene->FindSystem<RenderWorld>() : nullptr;
    // The notes must come from the start of the last tick, in this scene.
    const bool noted =
        world && Shown(engine) && scene_ == engine.sceneLoads() && notedTick_ == engine.clock().frameCount;
    moved_.clear();
    if (noted && alpha < 1) {
        const auto live = world->renderers();
        for (std::size_t i = 0; i < live.size() && i < renderers_.size(); ++i)
            if (live[i]->activation() == renderers_[i].activation) Note(live[i]->entity(), renderers_[i].position, alpha);
        for (const NotedCamera& c : cameras_)
            if (std::find(world->cameras().begin(), world->cameras().end(), c.camera) != world->cameras().end())
                Note(c.camera->entity(), c.position, alpha);
    }
    // Parents first, so a child placed afterwards lands where it is meant to be drawn. Every
    // local position was read before any was changed, so putting them back is exact.
    std::sort(moved_.begin(), moved_.end(), [](const Moved& a, const Moved& b) { return a.depth < b.depth; });
    for (const Moved& m : moved_) m.entity->SetPosition(m.target);
    draw_.Draw(scene);
    for (const Moved& m : moved_) m.entity->localPosition = m.local;
}

}  // namespace host
