/*
 * Only detaches the drone; the trailing itself is Escort::OnFrame with its empty Turn.
 */
#include "player/Drone.hpp"

#include "platform/scene/Entity.hpp"

void Drone::OnFirstFrame() {
    if (entity().parent()) entity().SetParent(nullptr, true);
}
