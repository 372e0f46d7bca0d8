/*
 * Resolves the entity reference at state exit, then deactivates what it finds.
 */
#include "presentation/ExplosionBehavior.hpp"

#include "platform/scene/Entity.hpp"

void ExplosionBehavior::OnStateExit(host::Animator&, const host::AnimatorStateInfo&) {
    if (host::Entity* e = gameObject.Get()) e->SetActive(false);
}
