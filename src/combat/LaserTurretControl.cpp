/*
 * Keeps a three-piece beam in step with the startLaser switch, frame by frame. While it is on,
 * missing pieces are made and the growing length is applied to body and tip; while it is off, the
 * length is reset and the pieces are destroyed.
 */
#include "combat/LaserTurretControl.hpp"

#include "platform/scene/Entity.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/time/Clock.hpp"

namespace {
constexpr float kGrowthPerSecond = 10.0f;
constexpr float kRestSize = 0.1f;
}  // namespace

host::EntityRef LaserTurretControl::MakePiece(const std::string& piece) {
    if (piece.empty()) return {};
    host::Entity* e = scene().Instantiate(piece, entity().position());
    if (!e) return {};
    e->SetParent(&entity(), false);
    e->localPosition = {0, 0, 0};
    e->localRotation = 0;
    return e->ref();
}

void LaserTurretControl::DestroyPieces() {
    for (host::EntityRef* piece : {&start_, &middle_, &end_}) {
        if (host::Entity* e = piece->Get(); e && !e->destroyed()) scene().Destroy(*e);
        *piece = {};
    }
}

void LaserTurretControl::OnFrame() {
    if (!startLaser) {
        currentSize_ = kRestSize;
        DestroyPieces();
        return;
    }
    // A piece whose reference has gone empty is made again here, at the beam's current length.
    if (!start_.Get()) start_ = MakePiece(laserStart);
    if (!middle_.Get()) middle_ = MakePiece(laserMiddle);
    if (!end_.Get()) end_ = MakePiece(laserEnd);
    currentSize_ += kGrowthPerSecond * clock().deltaTime;
    const float L = currentSize_ + 1;
    if (host::Entity* body = middle_.Get()) {
        body->localScale.x = -L;
        // At L = 3 the body sits at -1.5 with x scale -3, and the tip at -3.
        body->localPosition = {-L / 2, 0, 0};
    }
    if (host::Entity* tip = end_.Get()) tip->localPosition = {-L, 0, 0};
}
