/*
 * Fixes the target point before the first frame, then steps the entity towards it by speed times
 * delta on the plane z = 0.
 */
#include "enemies/LevelArea.hpp"

#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"

void LevelArea::OnFirstFrame() {
    levelEnd_ = {levelWidth, levelHeight};
    levelEndMoveTo_ = {levelWidth, entity().position().y};
}

void LevelArea::OnFrame() {
    const host::Vec3 at = entity().position();
    entity().SetPosition(host::MoveTowards({at.x, at.y, 0}, {levelEndMoveTo_.x, levelEndMoveTo_.y, 0},
                                           speed() * clock().deltaTime));
}
