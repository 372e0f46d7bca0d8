#include "platform/physics/TriggerContacts.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/scene/Entity.hpp"

#include <algorithm>
#include <array>

namespace host {

ContactPair TriggerContacts::MakePair(Collider& x, Collider& y) {
    return MakePair(x.id_, x, x.entity(), y.id_, y, y.entity());
}

void TriggerContacts::Sort(std::vector<ContactPair>& pairs) {
    // With registration ids below 2^32 (a run short of four billion switch-ons) a pair is one
    // 64-bit key; a radix sort over the key's bytes that differ between pairs beats comparisons
    // on the thousands of pairs every step has.
    constexpr std::size_t kFewPairs = 64;
    if (pairs.size() < kFewPairs) {
        std::sort(pairs.begin(), pairs.end());
        return;
    }
    const auto key = [](const ContactPair& p) { return p.lo << 32 | p.hi; };
    const std::uint64_t first = key(pairs.front());
    std::uint64_t differ = 0;
    for (const ContactPair& p : pairs) {
        if ((p.lo | p.hi) >> 32) {
            std::sort(pairs.begin(), pairs.end());
            return;
        }
        differ |= key(p) ^ first;
    }
    sorted_.resize(pairs.size());
    for (unsigned shift = 0; shift < 64; shift += 8) {
        if (((differ >> shift) & 0xffu) == 0) continue;  // every pair has this byte
        std::array<std::uint32_t, 257> count{};
        for (const ContactPair& p : pairs) ++count[((key(p) >> shift) & 0xffu) + 1];
        for (std::size_t d = 0; d < 256; ++d) count[d + 1] += count[d];
        for (const ContactPair& p : pairs) sorted_[count[(key(p) >> shift) & 0xffu]++] = p;
        pairs.swap(sorted_);
    }
}

void TriggerContacts::Step(std::vector<ContactPair>& touching) {
    Sort(touching);
    next_.clear();
    begins_.clear();
    stays_.clear();
    std::size_t i = 0, j = 0;
    while (i < live_.size() || j < touching.size()) {
        if (j == touching.size() || (i < live_.size() && live_[i].pair < touching[j])) {
            const Live& gone = live_[i++];
            --gone.pair.a->contacts_;
            --gone.pair.b->contacts_;
            if (gone.announced) ends_.push_back(gone.pair);
        } else if (i == live_.size() || touching[j] < live_[i].pair) {
            const ContactPair& p = touching[j++];
            ++p.a->contacts_;
            ++p.b->contacts_;
            begins_.push_back(next_.size());
            next_.push_back({p, false, false});
        } else {
            (live_[i].announced ? stays_ : begins_).push_back(next_.size());
            next_.push_back(live_[i]);
            ++i;
            ++j;
        }
    }
    live_.swap(next_);
    Deliver();
}

void TriggerContacts::Deliver() {
    delivering_ = true;
    // Indices stay valid: removals during the delivery only mark contacts dead.
    for (std::size_t k : begins_) {
        if (live_[k].dead) continue;
        live_[k].announced = true;
        const ContactPair p = live_[k].pair;
        Both(p, kHookTriggerBegin);
    }
    for (std::size_t k : stays_) {
        if (live_[k].dead) continue;
        const ContactPair p = live_[k].pair;
        Both(p, kHookTriggerStay);
    }
    begins_.clear();
    stays_.clear();
    DrainEnds();
}

void TriggerContacts::DrainEnds() {
    delivering_ = true;
    // Ends caused by these hooks join the queue and are delivered in the same loop.
    for (std::size_t k = 0; k < ends_.size(); ++k) {
        const ContactPair p = ends_[k];
        if (p.a) Both(p, kHookTriggerEnd);
    }
    ends_.clear();
    delivering_ = false;
    Compact();
}

void TriggerContacts::Compact() {
    if (!holes_) return;
    live_.erase(std::remove_if(live_.begin(), live_.end(), [](const Live& l) { return l.dead; }), live_.end());
    holes_ = false;
}

void TriggerContacts::Remove(Collider& c, bool deliver) {
    if (!deliver)  // queued ends must not reach a collider that is being freed
        for (ContactPair& p : ends_)
            if (p.a == &c || p.b == &c) p.a = p.b = nullptr;
    if (c.contacts_ == 0) return;
    for (Live& l : live_) {
        if (l.dead || (l.pair.a != &c && l.pair.b != &c)) continue;
        l.dead = true;
        holes_ = true;
        --l.pair.a->contacts_;
        --l.pair.b->contacts_;
        if (deliver && l.announced) ends_.push_back(l.pair);
    }
    if (!delivering_) {
        if (deliver)
            DrainEnds();
        else
            Compact();
    }
}

void TriggerContacts::Clear() {
    for (Live& l : live_) l.pair.a->contacts_ = l.pair.b->contacts_ = 0;
    live_.clear();
    ends_.clear();
    begins_.clear();
    stays_.clear();
}

bool TriggerContacts::Touching(const Collider& x, const Collider& y) const {
    const std::uint64_t lo = std::min(x.id_, y.id_), hi = std::max(x.id_, y.id_);
    const Live key{{lo, hi, nullptr, nullptr}};
    auto it = std::lower_bound(live_.begin(), live_.end(), key, [](const Live& l, const Live& k) { return l.pair < k.pair; });
    for (; it != live_.end() && it->pair == key.pair; ++it)
        if (!it->dead && it->announced) return true;
    return false;
}

std::size_t TriggerContacts::size() const {
    return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [](const Live& l) { return !l.dead; }));
}

void TriggerContacts::Both(const ContactPair& p, std::uint32_t hook) {
    // Once started, an event reaches both sides, so an entity never hears an end without its
    // begin; each side hears it only on components that are active at that moment.
    Notify(*p.entityA, *p.b, hook);
    Notify(*p.entityB, *p.a, hook);
}

void TriggerContacts::Notify(Entity& e, Collider& other, std::uint32_t hook) {
    // Most contacts continue for many steps, and most entities take no stay hook.
    if ((e.componentHooks() & hook) == 0) return;
    // Hooks may add components to the entity: index, and read the size again every time.
    for (std::size_t i = 0; i < e.components().size(); ++i) {
        Component& c = *e.components()[i];
        if ((c.hookMask() & hook) == 0 || !c.isActiveAndEnabled()) continue;
        if (hook == kHookTriggerBegin)
            c.OnTriggerBegin(other);
        else if (hook == kHookTriggerStay)
            c.OnTriggerStay(other);
        else
            c.OnTriggerEnd(other);
    }
}

}  // namespace host
