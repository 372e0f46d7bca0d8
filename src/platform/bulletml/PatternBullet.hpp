#pragma once
// The component on a bullet entity that the pattern engine moves. The spawn hook hands it to
// the manager, which binds it to the bullet until the bullet is removed.
//
// Deactivating the entity (or a parent) by other means also ends the bullet, without the
// destroy hook (the entity is already going back).
#include "platform/bulletml/BulletWorld.hpp"
#include "platform/scene/Component.hpp"

namespace host {

class PatternManager;

class PatternBullet : public Component {
public:
    /// Removes the bullet through the manager's destroy hook (the player's shots and the ship's
    /// body call it on a hit). A bullet no pattern moves is simply deactivated.
    void Remove();
    /// True while a pattern moves this entity.
    bool bound() const { return manager_ != nullptr; }
    bulletml::Handle handle() const { return id_; }

    void OnDeactivate() override;
    void OnDestroy() override;

private:
    friend class PatternManager;
    void Bind(PatternManager* manager, bulletml::Handle id) {
        manager_ = manager;
        id_ = id;
    }
    void Unbind() { Bind(nullptr, {}); }
    void Release();

    PatternManager* manager_ = nullptr;
    bulletml::Handle id_;
};

}  // namespace host
