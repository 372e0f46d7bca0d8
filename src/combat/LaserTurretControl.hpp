#pragma once
// A laser turret on an enemy ship (or a child of one): while `startLaser` is on, a beam grows
// from the turret along its local -x axis at 10 world units per second, with no upper bound and
// through everything. The beam is built of new copies (not pooled) of three templates: a start
// piece at the turret, a body stretched from the turret to -L, and an end piece at the tip -L,
// where L = currentSize + 1. The first frame the switch is off, the pieces are destroyed and the
// length starts again from 1.1.
//
// The body is one world unit long along +x at scale 1; its x scale becomes -L. The pieces are
// children of the turret: they go dark and stop hurting with their ship.
#include "platform/scene/Component.hpp"
#include "platform/scene/EntityRef.hpp"

#include <string>

class LaserTurretControl : public host::Component {
public:
    /// Templates of the beam's first piece, its body and its tip (scene data; "" for none).
    std::string laserStart;
    std::string laserMiddle;
    std::string laserEnd;
    /// On/off switch, set by the owning enemy.
    bool startLaser = false;

    void OnFrame() override;

    /// The beam's length L in world units while it exists (currentSize + 1).
    float length() const { return currentSize_ + 1; }
    host::Entity* startPiece() const { return start_.Get(); }
    host::Entity* middlePiece() const { return middle_.Get(); }
    host::Entity* endPiece() const { return end_.Get(); }

private:
    void DestroyPieces();
    host::EntityRef MakePiece(const std::string& piece);

    host::EntityRef start_;
    host::EntityRef middle_;
    host::EntityRef end_;
    /// Growth counter in world units.
    float currentSize_ = 0.1f;
};
