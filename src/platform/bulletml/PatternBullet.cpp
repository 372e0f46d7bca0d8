/*
 * Ends a bullet from its entity's side: Remove goes through the destroy hook, while deactivation
 * and destruction skip it. Both paths unbind first, so a deactivation that follows finds no
 * manager and does nothing more.
 */
#include "platform/bulletml/PatternBullet.hpp"

#include "platform/bulletml/PatternManager.hpp"
#include "platform/scene/Entity.hpp"

namespace host {

void PatternBullet::Remove() {
    if (!manager_) {
        entity().SetActive(false);
        return;
    }
    PatternManager* manager = manager_;
    const bulletml::Handle id = id_;
    Unbind();
    if (!manager->world().Remove(id, true)) entity().SetActive(false);
}

void PatternBullet::Release() {
    if (!manager_) return;
    PatternManager* manager = manager_;
    const bulletml::Handle id = id_;
    Unbind();
    manager->world().Remove(id, false);
}

void PatternBullet::OnDeactivate() { Release(); }

void PatternBullet::OnDestroy() { Release(); }

}  // namespace host
