#pragma once
// A multicast list of handlers that answer a query. Invoking it calls every handler in order
// and returns the last answer, or the given fallback when the list is empty.
//
//   Delegate<LevelStates> stateRequest;
//   stateRequest.Subscribe<&Level::ReturnState>(this);
//   LevelStates s = stateRequest.Invoke(LevelStates::initializing);
//
// Deliveries work on a snapshot exactly like `Event` (see HandlerList.hpp).
#include "core/HandlerList.hpp"

template<class R, class... Args>
class Delegate : public HandlerList<R, Args...> {
public:
    R Invoke(R whenEmpty, Args... args) const {
        if (this->Empty()) return whenEmpty;
        auto snapshot = this->Take();
        R answer = whenEmpty;
        for (const auto& entry : snapshot) answer = entry.call(entry.target, args...);
        return answer;
    }
};

namespace handler_detail {
template<class Signature>
struct DelegateFor;
template<class R, class... Args>
struct DelegateFor<R(Args...)> { using type = Delegate<R, Args...>; };
}  // namespace handler_detail

/// The delegate whose handlers have the given signature: `DelegateOf<int()>` is `Delegate<int>`.
template<class Signature>
using DelegateOf = typename handler_detail::DelegateFor<Signature>::type;
