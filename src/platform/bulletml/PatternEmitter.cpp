/*
 * Starts, replaces and stops one pattern run in the manager's world on behalf of an entity.
 * manager_ stays null until the first Restart, so the other methods treat null as nothing ever
 * started. run_ names the current run, while tally_ outlives it and keeps the bullet counts across
 * restarts.
 */
#include "platform/bulletml/PatternEmitter.hpp"

#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"

#include <cmath>

namespace host {

PatternManager& PatternEmitter::Manager() {
    if (!manager_) manager_ = &scene().System<PatternManager>();
    return *manager_;
}

void PatternEmitter::Restart() {
    PatternManager& manager = Manager();
    manager.world().StopRun(run_);
    run_ = {};
    if (tally_ == bulletml::kNone) tally_ = manager.world().NewTally();
    auto program = manager.Document(document);
    if (!program) return;
    const Vec3 facing = entity().right();
    // The y axis is flipped: facing +x gives 0 degrees, facing +y gives -90.
    const float direction = std::atan2(-facing.y, facing.x) * 180.0f / 3.14159265358979f;
    run_ = manager.world().StartRun(std::move(program), entity().position().xy(), direction, &entity(), tally_);
}

void PatternEmitter::Stop() {
    if (manager_) manager_->world().StopRun(run_);
    run_ = {};
}

bool PatternEmitter::Ended() const { return !manager_ || manager_->world().RunEnded(run_); }

std::uint32_t PatternEmitter::Alive() const { return manager_ ? manager_->world().TallyOf(tally_).alive : 0; }

std::uint64_t PatternEmitter::Fired() const { return manager_ ? manager_->world().TallyOf(tally_).fired : 0; }

void PatternEmitter::OnCreate() {
    PatternManager::Prepare(scene(), document);
}

void PatternEmitter::OnDeactivate() { Stop(); }

void PatternEmitter::OnDestroy() {
    // The run that was handed the tally stops before the tally is released.
    Stop();
    if (manager_ && tally_ != bulletml::kNone) manager_->world().ReleaseTally(tally_);
    tally_ = bulletml::kNone;
}

}  // namespace host
