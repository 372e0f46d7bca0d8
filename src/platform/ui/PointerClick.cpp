#include "platform/ui/PointerClick.hpp"

#include "platform/scene/Entity.hpp"
#include "platform/scene/SceneGuard.hpp"

namespace host {

bool SendPointerClick(Entity& entity) {
    // A handler may add components, deactivate the entity or replace its scene: the guard
    // tells when the scene is gone, the reference when the entity is.
    const SceneGuard guard(entity.scene());
    const EntityRef ref = entity.ref();
    bool any = false;
    for (std::size_t i = 0; guard.alive(); ++i) {
        Entity* e = ref.Get();
        if (!e || i >= e->components().size()) break;
        Component& c = *e->components()[i];
        auto* handler = dynamic_cast<PointerClickHandler*>(&c);
        if (!handler || !c.isActiveAndEnabled()) continue;
        any = true;
        handler->OnPointerClick();
    }
    return any;
}

bool HasPointerClickHandler(const Entity& entity) {
    for (const auto& c : entity.components())
        if (dynamic_cast<const PointerClickHandler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace host
