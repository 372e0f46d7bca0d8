#pragma once
// An event: a multicast list of handlers that return nothing.
//
//   Event<float> healthChanged;
//   healthChanged.Subscribe<&HealthBar::UpdateHealth>(this);    // on activation
//   healthChanged.Unsubscribe<&HealthBar::UpdateHealth>(this);  // on deactivation
//   healthChanged.Raise(42.0f);
//
// A raise calls the handlers present at that moment, synchronously and in subscription order,
// and allocates nothing; see HandlerList.hpp for what changes during a delivery do.
#include "core/HandlerList.hpp"

template<class... Args>
class Event : public HandlerList<void, Args...> {
public:
    /// Calls every handler of the list as it is now, once each, in order. Handlers may raise
    /// events themselves; such a nested raise delivers completely before this one goes on.
    void Raise(Args... args) const {
        if (this->Empty()) return;
        auto snapshot = this->Take();
        for (const auto& entry : snapshot) entry.call(entry.target, args...);
    }
};

namespace handler_detail {
template<class Signature>
struct EventFor;
template<class... Args>
struct EventFor<void(Args...)> { using type = Event<Args...>; };
}  // namespace handler_detail

/// The event whose handlers have the given signature: `EventOf<void(float arg)>` is `Event<float>`.
template<class Signature>
using EventOf = typename handler_detail::EventFor<Signature>::type;
