#pragma once
// The graze ring around the ship's hurt core, on a child of the ship: a trigger circle of
// kRadius world units around the core's centre, on its own layer that meets only bullets.
// An enemy bullet that leaves the ring still in flight passed close without hitting: it grazes.
// A bullet that hits the core (or a defender) is spent inside the ring and does not graze.
// A pattern bullet grazes at most once in its flight, however often it crosses the ring.
//
// A graze scores kPoints under the chain (ScoreChain::Graze), and shows a soft spark with its
// sound (the pooled effect `spark`) where the bullet left the ring.
#include "platform/bulletml/BulletWorld.hpp"
#include "platform/scene/Component.hpp"

#include <string>
#include <vector>

class Grazing : public host::Component {
public:
    /// The ring's radius (world units): a bullet whose edge comes within it grazes. The core
    /// itself has radius 0.06 (HurtCore::kRadius).
    static constexpr float kRadius = 0.25f;
    static constexpr int kPoints = 5;

    /// The pooled effect shown at a graze; none when empty.
    std::string spark;

    /// Grazes in this run so far.
    int grazes() const { return grazes_; }

    void OnTriggerEnd(host::Collider& other) override;

private:
    /// True the first time `bullet` (a pattern bullet's handle) is seen; remembers it.
    bool FirstTime(host::bulletml::Handle bullet);
    void ShowSpark(host::Vec3 where);

    std::vector<host::bulletml::Handle> grazed_;
    int grazes_ = 0;
};
