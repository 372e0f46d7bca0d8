#pragma once
// The list of bound handlers behind `Event` and `Delegate`: (target, method) pairs in the order
// they were added, delivered from a snapshot.
//
// A delivery pins the list it started with. Subscribing or unsubscribing while a list is pinned
// copies it first, so the running delivery keeps walking the old entries: a handler added during
// a delivery is not called in it, one removed during it still is, and a nested delivery of the
// same list works on its own snapshot. Delivering allocates nothing; subscribing and removing may.
//
// Identity of a handler is its target address together with a per-handler tag: the address of a
// writable variable instantiated for that exact method or function. Tags never compare equal for
// two different handlers, even where the linker folds identical code into one function.
//
// Main thread only; no locking.
#include <cstddef>
#include <type_traits>
#include <vector>

namespace handler_detail {

/// One writable byte per handler; its address is the handler's identity.
template<auto Handler>
inline char tag = 0;

/// The class a member function belongs to, const when the method is const.
template<class M>
struct MemberOf;
template<class R, class C, class... A>
struct MemberOf<R (C::*)(A...)> { using type = C; };
template<class R, class C, class... A>
struct MemberOf<R (C::*)(A...) noexcept> { using type = C; };
template<class R, class C, class... A>
struct MemberOf<R (C::*)(A...) const> { using type = const C; };
template<class R, class C, class... A>
struct MemberOf<R (C::*)(A...) const noexcept> { using type = const C; };

template<auto Method>
using TargetOf = typename MemberOf<decltype(Method)>::type;

template<auto F>
concept FreeFunction = std::is_pointer_v<decltype(F)> &&
                       std::is_function_v<std::remove_pointer_t<decltype(F)>>;

template<auto M>
concept MemberFunction = std::is_member_function_pointer_v<decltype(M)>;

}  // namespace handler_detail

template<class R, class... Args>
class HandlerList {
public:
    constexpr HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;
    ~HandlerList() { Drop(); }

    /// Appends `target->*Method`. `target` must outlive its subscription (and any delivery that
    /// includes it). The same pair may be added more than once; it is then called once per entry.
    template<auto Method>
        requires handler_detail::MemberFunction<Method> &&
                 std::is_invocable_r_v<R, decltype(Method), handler_detail::TargetOf<Method>*, Args...>
    void Subscribe(handler_detail::TargetOf<Method>* target) {
        Append({Erase(target), &CallMethod<Method>, &handler_detail::tag<Method>});
    }

    /// Removes the last entry with the same target and method; does nothing when there is none.
    template<auto Method>
        requires handler_detail::MemberFunction<Method>
    void Unsubscribe(handler_detail::TargetOf<Method>* target) {
        Remove(Erase(target), &handler_detail::tag<Method>);
    }

    /// Subscribe when `on`, else Unsubscribe: one list of a class's handlers serves its
    /// construction and its destruction (or activation and deactivation).
    template<auto Method>
        requires handler_detail::MemberFunction<Method>
    void Subscribed(handler_detail::TargetOf<Method>* target, bool on) {
        if (on)
            Subscribe<Method>(target);
        else
            Unsubscribe<Method>(target);
    }

    /// Appends a free function (or a captureless lambda turned into one with unary `+`).
    template<auto Function>
        requires handler_detail::FreeFunction<Function> &&
                 std::is_invocable_r_v<R, decltype(Function), Args...>
    void Subscribe() {
        Append({nullptr, &CallFunction<Function>, &handler_detail::tag<Function>});
    }

    /// Removes the last entry of that free function; does nothing when there is none.
    template<auto Function>
        requires handler_detail::FreeFunction<Function>
    void Unsubscribe() {
        Remove(nullptr, &handler_detail::tag<Function>);
    }

    bool Empty() const { return list_ == nullptr || list_->entries.empty(); }
    std::size_t Count() const { return list_ == nullptr ? 0 : list_->entries.size(); }

    /// Removes every entry (a running delivery still finishes its snapshot).
    void Clear() { Drop(); }

protected:
    struct Entry {
        void* target;
        R (*call)(void*, Args...);
        const void* tag;
    };

private:
    struct List {
        std::vector<Entry> entries;
        unsigned pins = 0;     // deliveries walking this list right now
        bool retired = false;  // replaced by a copy; the last delivery to unpin frees it
    };

protected:
    /// Keeps the list of the moment alive and unchanged until the delivery ends.
    class Snapshot {
    public:
        explicit Snapshot(List* list) : list_(list) { ++list_->pins; }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot() {
            if (--list_->pins == 0 && list_->retired) delete list_;
        }
        const Entry* begin() const { return list_->entries.data(); }
        const Entry* end() const { return list_->entries.data() + list_->entries.size(); }

    private:
        List* list_;
    };

    /// The current list, pinned; only call when not `Empty()`.
    Snapshot Take() const { return Snapshot(list_); }

private:
    template<class T>
    static void* Erase(T* target) {
        return const_cast<void*>(static_cast<const void*>(target));
    }

    template<auto Method>
    static R CallMethod(void* target, Args... args) {
        auto* self = static_cast<handler_detail::TargetOf<Method>*>(target);
        if constexpr (std::is_void_v<R>)
            (self->*Method)(args...);
        else
            return (self->*Method)(args...);
    }

    template<auto Function>
    static R CallFunction(void*, Args... args) {
        if constexpr (std::is_void_v<R>)
            Function(args...);
        else
            return Function(args...);
    }

    /// The list to change: a private copy when a delivery is walking the current one.
    List& Writable() {
        if (list_ == nullptr) {
            list_ = new List;
        } else if (list_->pins > 0) {
            List* fresh = new List{list_->entries};
            list_->retired = true;
            list_ = fresh;
        }
        return *list_;
    }

    void Append(const Entry& entry) { Writable().entries.push_back(entry); }

    void Remove(const void* target, const void* tag) {
        if (list_ == nullptr) return;
        for (std::size_t i = list_->entries.size(); i-- > 0;) {
            const Entry& e = list_->entries[i];
            if (e.target == target && e.tag == tag) {
                auto& entries = Writable().entries;
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void Drop() {
        if (list_ == nullptr) return;
        if (list_->pins > 0)
            list_->retired = true;
        else
            delete list_;
        list_ = nullptr;
    }

    List* list_ = nullptr;
};
