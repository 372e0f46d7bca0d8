/*
 * Joins the scene's physics world on activation and leaves it on deactivation or destruction, with
 * world_ telling whether there is anything to leave.
 */
#include "platform/physics/Rigidbody2D.hpp"

#include "platform/physics/PhysicsWorld.hpp"
#include "platform/scene/Scene.hpp"

namespace host {

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::OnActivate() { scene().System<PhysicsWorld>().AddBody(*this); }

void Rigidbody2D::OnDeactivate() {
    if (world_) world_->RemoveBody(*this);
    velocity = {};
    force_ = {};
}

}  // namespace host
