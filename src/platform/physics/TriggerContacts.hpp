#pragma once
// The trigger contacts of one physics world: which collider pairs touch, and their delivery to
// components after each step (the order and the rules are in Collider.hpp).
//
// Nothing here runs during the Box2D step: the world hands over the pairs touching in a step,
// and the hooks are called from Step() or, for contacts ended by switching a collider off outside
// a delivery, from Remove().
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

class Collider;
class Entity;

/// Two touching colliders; `a` is the one with the lower registration id.
struct ContactPair {
    std::uint64_t lo = 0, hi = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    /// Their entities, which the delivery reads of every contact every step: from here rather
    /// than from the colliders, whose memory it would otherwise visit only for them.
    Entity* entityA = nullptr;
    Entity* entityB = nullptr;
    bool operator<(const ContactPair& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    bool operator==(const ContactPair& o) const { return lo == o.lo && hi == o.hi; }
};

class TriggerContacts {
public:
    static ContactPair MakePair(Collider& x, Collider& y);
    /// The same, with the colliders' registration ids and entities already at hand.
    static ContactPair MakePair(std::uint64_t idX, Collider& x, Entity& ex, std::uint64_t idY, Collider& y, Entity& ey) {
        if (idX < idY) return {idX, idY, &x, &y, &ex, &ey};
        return {idY, idX, &y, &x, &ey, &ex};
    }

    /// Takes the pairs that touch in this step (any order, no duplicates; the vector is sorted
    /// in place) and delivers begins, then stays, then ends.
    void Step(std::vector<ContactPair>& touching);
    /// The collider has left the world: its contacts end. With `deliver`, ends whose begin was
    /// delivered reach the components (at once, or later in the delivery under way); otherwise
    /// they vanish silently (the collider is being freed).
    void Remove(Collider& c, bool deliver);
    /// Drops every contact without delivering anything (the world is going away).
    void Clear();

    bool Touching(const Collider& x, const Collider& y) const;
    std::size_t size() const;
    bool delivering() const { return delivering_; }

private:
    struct Live {
        ContactPair pair;
        bool announced = false;  // its begin was delivered, so it is owed an end
        bool dead = false;       // ended while a delivery was under way
    };
    /// Sorts by (lo, hi) without allocating once the buffer has grown.
    void Sort(std::vector<ContactPair>& pairs);
    void Deliver();
    void DrainEnds();
    void Compact();
    static void Notify(Entity& e, Collider& other, std::uint32_t hook);
    static void Both(const ContactPair& p, std::uint32_t hook);

    std::vector<Live> live_;  // sorted by (lo, hi)
    std::vector<Live> next_;
    std::vector<ContactPair> sorted_;
    std::vector<std::size_t> begins_, stays_;
    std::vector<ContactPair> ends_;
    bool delivering_ = false;
    bool holes_ = false;
};

}  // namespace host
