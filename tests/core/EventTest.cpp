#include "core/Delegate.hpp"
#include "core/Event.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// "a handler added" -> "a_handler_added": readable names for the cases of a table.
std::string CaseName(const char* what) {
    // GoogleTest accepts only letters, digits and underscores in these names and requires them to
    // be unique within a suite, so two descriptions that differ only in punctuation would clash.
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char* c = what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// A target with two methods of identical code, so identity cannot hang on the code alone.
struct Listener {
    std::string name;
    Log* log;
    // An entry is the target's name, the method and the value: A(7) on "b" logs "b.A7".
    void A(int v) { log->push_back(name + ".A" + std::to_string(v)); }
    void B(int v) { log->push_back(name + ".B" + std::to_string(v)); }
    // Being const, this one can also be subscribed through a pointer to a const Listener.
    void Peek(int v) const { log->push_back(name + ".Peek" + std::to_string(v)); }
};

// Free functions have no target to carry a log pointer, so they write here. It keeps its entries
// from one test to the next.
Log freeLog;
void FreeF(int v) { freeLog.push_back("F" + std::to_string(v)); }
void FreeG(int v) { freeLog.push_back("G" + std::to_string(v)); }

TEST(Event, DeliversInSubscriptionOrderWithArguments) {
    Log log;
    Listener a{"a", &log}, b{"b", &log}, c{"c", &log};
    Event<int> ev;
    ev.Raise(0);  // empty: nothing happens
    // b comes before a, and c is added twice with different methods, so an order by name or a
    // grouping by target would give another log.
    ev.Subscribe<&Listener::B>(&b);
    ev.Subscribe<&Listener::A>(&a);
    ev.Subscribe<&Listener::Peek>(&c);
    ev.Subscribe<&Listener::A>(&c);
    ev.Raise(7);
    EXPECT_EQ(log, (Log{"b.B7", "a.A7", "c.Peek7", "c.A7"}));
}

TEST(Event, SubscribedTogglesOneHandler) {
    Log log;
    Listener a{"a", &log}, b{"b", &log};
    Event<int> ev;
    ev.Subscribed<&Listener::A>(&a, true);
    ev.Subscribed<&Listener::B>(&b, true);
    ev.Raise(1);
    ev.Subscribed<&Listener::A>(&a, false);  // only that pair goes
    ev.Raise(2);
    EXPECT_EQ(log, (Log{"a.A1", "b.B1", "b.B2"}));
}

// Holds the sum of the values received, not the number of calls.
int lambdaCalls = 0;
// A captureless lambda works as a handler when it is declared at namespace scope.
constexpr auto lambda = +[](int v) { lambdaCalls += v; };

TEST(Event, FreeFunctionsAndCapturelessLambdas) {
    freeLog.clear();
    Event<int> ev;
    ev.Subscribe<&FreeF>();
    ev.Subscribe<lambda>();
    ev.Subscribe<&FreeG>();
    ev.Raise(2);
    // Removes the middle entry; F and G must keep their order around the gap.
    ev.Unsubscribe<lambda>();
    ev.Raise(3);
    EXPECT_EQ(freeLog, (Log{"F2", "G2", "F3", "G3"}));
    // Only the first raise reached the lambda and added 2; the 3 came after its removal.
    EXPECT_EQ(lambdaCalls, 2);
}

// Subscribe and unsubscribe sequences, then one raise: identity is (target, method) exactly, and
// removal takes the last matching entry.
struct IdentityCase {
    const char* what;
    // The event and both listeners are passed in because the table is built before the test that
    // owns them runs.
    std::function<void(Event<int>&, Listener&, Listener&)> build;
    Log expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the description instead of the
// bytes of the struct.
void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.what; }


class EventIdentity : public testing::TestWithParam<IdentityCase> {};

// Each case gets a fresh event and log, and listener a or b takes part only if `build` subscribes
// it.
TEST_P(EventIdentity, RaiseAfterChanges) {
    Log log;
    Listener a{"a", &log}, b{"b", &log};
    Event<int> ev;
    GetParam().build(ev, a, b);
    ev.Raise(1);
    EXPECT_EQ(log, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventIdentity,
    testing::Values(
        IdentityCase{"a duplicate is called twice",
                     [](auto& ev, auto& a, auto&) {
                         // The event's type is deduced, so the word `template` is needed here;
                         // without it the `<` would be read as less-than.
                         ev.template Subscribe<&Listener::A>(&a);
                         ev.template Subscribe<&Listener::A>(&a);
                     },
                     {"a.A1", "a.A1"}},
        IdentityCase{"a duplicate survives one unsubscribe",
                     [](auto& ev, auto& a, auto&) {
                         ev.template Subscribe<&Listener::A>(&a);
                         ev.template Subscribe<&Listener::A>(&a);
                         // One call removes one entry, not every equal one.
                         ev.template Unsubscribe<&Listener::A>(&a);
                     },
                     {"a.A1"}},
        IdentityCase{"the last matching entry is removed",
                     [](auto& ev, auto& a, auto& b) {
                         ev.template Subscribe<&Listener::A>(&a);
                         ev.template Subscribe<&Listener::A>(&b);
                         ev.template Subscribe<&Listener::A>(&a);
                         // The list is a, b, a. Removing the last match leaves a, b; removing the
                         // first would leave b, a and reverse the log.
                         ev.template Unsubscribe<&Listener::A>(&a);
                     },
                     {"a.A1", "b.A1"}},
        IdentityCase{"another target with the same method stays",
                     [](auto& ev, auto& a, auto& b) {
                         ev.template Subscribe<&Listener::A>(&a);
                         ev.template Subscribe<&Listener::A>(&b);
                         ev.template Unsubscribe<&Listener::A>(&b);
                     },
                     {"a.A1"}},
        IdentityCase{"another method of identical code on the same target stays",
                     [](auto& ev, auto& a, auto&) {
                         ev.template Subscribe<&Listener::A>(&a);
                         ev.template Subscribe<&Listener::B>(&a);
                         ev.template Unsubscribe<&Listener::A>(&a);
                     },
                     {"a.B1"}},
        IdentityCase{"unsubscribing what is not there changes nothing",
                     [](auto& ev, auto& a, auto& b) {
                         ev.template Unsubscribe<&Listener::A>(&a);  // on an empty event
                         ev.template Subscribe<&Listener::A>(&a);
                         // Each of these misses on one point: the target differs here, the method
                         // differs in the next two. A match on half of the identity would remove
                         // the entry.
                         ev.template Unsubscribe<&Listener::A>(&b);
                         ev.template Unsubscribe<&Listener::B>(&a);
                         ev.template Unsubscribe<&Listener::Peek>(&a);
                     },
                     {"a.A1"}},
        IdentityCase{"unsubscribe, subscribe again: appended at the end",
                     [](auto& ev, auto& a, auto& b) {
                         ev.template Subscribe<&Listener::A>(&a);
                         ev.template Subscribe<&Listener::A>(&b);
                         ev.template Unsubscribe<&Listener::A>(&a);
                         // The list goes from a, b to b, then to b, a: the old place is not kept.
                         ev.template Subscribe<&Listener::A>(&a);
                     },
                     {"b.A1", "a.A1"}},
        IdentityCase{"const methods are handlers too",
                     [](auto& ev, auto& a, auto& b) {
                         ev.template Subscribe<&Listener::Peek>(&a);
                         // b is subscribed through a const pointer, which a const method must
                         // accept.
                         ev.template Subscribe<&Listener::Peek>(static_cast<const Listener*>(&b));
                         ev.template Unsubscribe<&Listener::Peek>(&a);
                     },
                     {"b.Peek1"}}),
    [](const auto& c) { return CaseName(c.param.what); });

TEST(Event, FreeFunctionsOfIdenticalCodeAreDistinct) {
    freeLog.clear();
    Event<int> ev;
    ev.Subscribe<&FreeF>();
    ev.Subscribe<&FreeG>();
    ev.Unsubscribe<&FreeG>();
    ev.Raise(5);
    EXPECT_EQ(freeLog, (Log{"F5"}));
}

// Logs each call; on its first call it runs `once` (a change made during the delivery).
struct Changer {
    Log* log;
    // May be left empty, in which case Handle only logs.
    std::function<void()> once;
    void Handle(int v) {
        log->push_back("x" + std::to_string(v));
        // The exchange empties `once` before the call. A nested raise that comes back to this
        // handler therefore only logs and does not repeat the change, and the function being run
        // lives in a temporary until it returns.
        if (once) std::exchange(once, nullptr)();
    }
};

// Changes made by the first handler during a delivery: the running delivery keeps the list it
// started with, the next raise sees the changes.
struct DuringCase {
    const char* what;
    // `second` is subscribed right after `first`, which runs the change. `newcomer` is not
    // subscribed at the start, so it can appear in a log only if the change adds it.
    std::function<void(Event<int>&, Listener& second, Listener& newcomer, Changer& first)> change;
    Log firstRaise;
    // The second raise makes no further change, so this shows the list exactly as the change left
    // it.
    Log secondRaise;
};
void PrintTo(const DuringCase& c, std::ostream* os) { *os << c.what; }

class EventDuringDelivery : public testing::TestWithParam<DuringCase> {};

// The changing handler runs first, with two more after it ("b", then "c"), so a delivery that
// walked the live list would skip, repeat or read freed entries.
TEST_P(EventDuringDelivery, ChangesApplyToLaterRaisesOnly) {
    Log log;
    Event<int> ev;
    Changer first{&log, {}};
    Listener second{"b", &log}, third{"c", &log}, newcomer{"n", &log};
    // The change is only stored here; it runs inside the first raise, when the handler is called.
    first.once = [&] { GetParam().change(ev, second, newcomer, first); };
    ev.Subscribe<&Changer::Handle>(&first);
    ev.Subscribe<&Listener::A>(&second);
    ev.Subscribe<&Listener::A>(&third);

    ev.Raise(1);
    EXPECT_EQ(log, GetParam().firstRaise) << GetParam().what;
    // Without this, the second comparison would also see the entries of the first raise.
    log.clear();
    ev.Raise(2);
    EXPECT_EQ(log, GetParam().secondRaise) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventDuringDelivery,
    testing::Values(
        DuringCase{"a handler added is not called in the delivery",
                   [](auto& ev, auto&, auto& n, auto&) { ev.template Subscribe<&Listener::A>(&n); },
                   {"x1", "b.A1", "c.A1"},
                   {"x2", "b.A2", "c.A2", "n.A2"}},
        DuringCase{"many handlers added, growing the list",
                   [](auto& ev, auto&, auto& n, auto&) {
                       // The list grows from 3 entries to 104, enough to force new storage while a
                       // delivery is running. The 100 removals then take out the B entries alone
                       // and leave n.A at the end.
                       for (int i = 0; i < 100; ++i) ev.template Subscribe<&Listener::B>(&n);
                       ev.template Subscribe<&Listener::A>(&n);
                       for (int i = 0; i < 100; ++i) ev.template Unsubscribe<&Listener::B>(&n);
                   },
                   {"x1", "b.A1", "c.A1"},
                   {"x2", "b.A2", "c.A2", "n.A2"}},
        DuringCase{"a later handler removed is still called",
                   [](auto& ev, auto& b, auto&, auto&) { ev.template Unsubscribe<&Listener::A>(&b); },
                   {"x1", "b.A1", "c.A1"},
                   {"x2", "c.A2"}},
        DuringCase{"the running handler removing itself",
                   [](auto& ev, auto&, auto&, auto& x) { ev.template Unsubscribe<&Changer::Handle>(&x); },
                   {"x1", "b.A1", "c.A1"},
                   {"b.A2", "c.A2"}},
        DuringCase{"several changes in one delivery",
                   [](auto& ev, auto& b, auto& n, auto&) {
                       // The list x, b, c becomes x, b, c, n.A, then x, c, n.A, and finally x, c,
                       // n.A, n.B.
                       ev.template Subscribe<&Listener::A>(&n);
                       ev.template Unsubscribe<&Listener::A>(&b);
                       ev.template Subscribe<&Listener::B>(&n);
                   },
                   {"x1", "b.A1", "c.A1"},
                   {"x2", "c.A2", "n.A2", "n.B2"}},
        DuringCase{"clearing the event",
                   [](auto& ev, auto&, auto&, auto&) { ev.Clear(); },
                   {"x1", "b.A1", "c.A1"},
                   {}}),
    [](const auto& c) { return CaseName(c.param.what); });

TEST(Event, NestedRaiseDeliversCompletelyFirst) {
    Log log;
    Event<int> ev;
    Listener b{"b", &log}, n{"n", &log};
    Changer first{&log, {}};
    // The nested raise sees the handler added just before it; the outer one does not.
    first.once = [&] {
        // The outer raise walks x, b and the nested one x, b, n. The nested entries with value 2
        // all come before b.A1, because the outer delivery resumes only when the inner Raise
        // returns. Changer has already emptied `once`, so the nested call does not raise again.
        ev.Subscribe<&Listener::A>(&n);
        ev.Raise(2);
    };
    ev.Subscribe<&Changer::Handle>(&first);
    ev.Subscribe<&Listener::A>(&b);
    ev.Raise(1);
    EXPECT_EQ(log, (Log{"x1", "x2", "b.A2", "n.A2", "b.A1"}));
}

TEST(Event, NestedRaiseOfAnotherEvent) {
    Log log;
    Event<int> outer, inner;
    Listener a{"a", &log}, b{"b", &log};
    Changer relay{&log, {}};
    // The inner event is delivered in full inside the relay's handler, so b.B9 comes before the
    // outer event reaches a.
    relay.once = [&] { inner.Raise(9); };
    outer.Subscribe<&Changer::Handle>(&relay);
    outer.Subscribe<&Listener::A>(&a);
    inner.Subscribe<&Listener::B>(&b);
    outer.Raise(1);
    EXPECT_EQ(log, (Log{"x1", "b.B9", "a.A1"}));
}

// Destroying an event inside its own delivery must not free the list being walked
// (the address sanitizer run catches a use after free here).
TEST(Event, DestroyedDuringItsDelivery) {
    Log log;
    // The event is on the heap so that a handler can delete it.
    auto* ev = new Event<int>;
    Listener b{"b", &log};
    Changer first{&log, {}};
    // This runs while Raise is still executing on the same event, and b must be called all the
    // same. The pointer dangles afterwards and is not used again after Raise returns.
    first.once = [&] { delete ev; };
    ev->Subscribe<&Changer::Handle>(&first);
    ev->Subscribe<&Listener::A>(&b);
    ev->Raise(1);
    EXPECT_EQ(log, (Log{"x1", "b.A1"}));
}

struct Answerer {
    int answer;
    // Counted apart from the answer, since an answer that a later one overrides would leave no
    // other trace.
    int calls = 0;
    int Answer() { ++calls; return answer; }
};

TEST(Delegate, ReturnsLastAnswerOrFallback) {
    Delegate<int> query;
    // The argument is the fallback, returned when nobody is subscribed.
    EXPECT_EQ(query.Invoke(-1), -1);
    Answerer one{1}, two{2};
    query.Subscribe<&Answerer::Answer>(&one);
    EXPECT_EQ(query.Invoke(-1), 1);
    query.Subscribe<&Answerer::Answer>(&two);
    EXPECT_EQ(query.Invoke(-1), 2);
    // Once alone and once together with `two`, whose answer won.
    EXPECT_EQ(one.calls, 2);  // every answerer is asked, not only the last
    query.Unsubscribe<&Answerer::Answer>(&two);
    query.Unsubscribe<&Answerer::Answer>(&one);
    // With both answerers gone, the fallback comes back; the last answer is not remembered.
    EXPECT_EQ(query.Invoke(-1), -1);
}

}  // namespace
