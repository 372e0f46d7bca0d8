#pragma once
// Notes the hit that destroys the player's ship, while it exists: the first hit on the ship that
// leaves it no health, named by HitCause from the scene at that moment (as the run's death line
// names it). The recorder keeps its tick; the death recap circles its cause.
#include "combat/HitCause.hpp"

#include <optional>

namespace host {
class Engine;
class Entity;
}  // namespace host

class FatalHit {
public:
    explicit FatalHit(host::Engine& engine);
    ~FatalHit();
    FatalHit(const FatalHit&) = delete;
    FatalHit& operator=(const FatalHit&) = delete;

    struct Found {
        HitCause cause;
        /// Where the ship and its hurt core stood when it was hit (world units).
        host::Vec2 ship, core;
    };
    /// The fatal hit, once it landed.
    const std::optional<Found>& found() const { return found_; }
    /// Forgets the run so far (a new run's scene).
    void Reset() { found_.reset(); }

    /// Hub handler.
    void Hit(host::Entity* entity, float damage, float healthLeft);

private:
    host::Engine& engine_;
    std::optional<Found> found_;
};
