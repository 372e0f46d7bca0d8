/*
 * Sets up the trail's drawing order and gives the body its push once, on the first frame; either
 * component may be absent.
 */
#include "presentation/TrailsSorting.hpp"

#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/scene/Entity.hpp"

void TrailsSorting::OnFirstFrame() {
    if (auto* trail = entity().Get<host::TrailRenderer>()) {
        trail->SetSortingLayer(sortingLayer);
        trail->sortingOrder = 1;
    }
    if (auto* body = entity().Get<host::Rigidbody2D>()) body->AddForce({-50, 0});
}
