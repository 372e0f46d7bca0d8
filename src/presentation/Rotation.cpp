/*
 * Scaling by frame time keeps the turning rate independent of frame rate.
 */
#include "presentation/Rotation.hpp"

#include "platform/scene/Entity.hpp"
#include "platform/time/Clock.hpp"

void Rotation::OnFrame() { entity().localRotation += 360 * clock().deltaTime; }
