// Shows that raising allocates nothing, with the counting allocator of the test support.
#include "core/Event.hpp"
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"
#include "platform/engine/Engine.hpp"

#include "support/CountingAllocator.hpp"
#include <gtest/gtest.h>

#include <vector>


namespace {

// One target with a handler for each signature used below. The handlers only do arithmetic or
// return a value, so an allocation counted during a raise comes from the raising itself.
struct Counter {
    Event<int>* nested = nullptr;
    long sum = 0;
    int notifications = 0;
    void Add(int v) { sum += v; }
    void RaiseNested(int v) {
        // Each level raises one less and stops at 0, so Raise(3) delivers 3, 2, 1 and 0.
        if (v > 0) nested->Raise(v - 1);
    }
    void Drop(DropType t) { sum += static_cast<int>(t); }
    void Text(std::string_view t) { notifications += static_cast<int>(t.size()); }
    LevelStates State() { return LevelStates::waves; }
};

TEST(EventAllocation, RaisingAllocatesNothing) {
    host::Engine engine;
    std::vector<Counter> counters(1000);
    Event<int> ev;
    for (auto& c : counters) ev.Subscribe<&Counter::Add>(&c);
    Counter relay;
    relay.nested = &ev;
    ev.Subscribe<&Counter::RaiseNested>(&relay);  // raises the same event again, three deep
    engine.Service<EventManager>().OnDropPickupEvent.Subscribe<&Counter::Drop>(&relay);
    engine.Service<EventManager>().OnNotificationTextUpdate.Subscribe<&Counter::Text>(&relay);
    engine.Service<LevelEvents>().OnStateRequest.Subscribe<&Counter::State>(&relay);

    const std::size_t before = testing_support::AllocationCount();
    ev.Raise(3);
    engine.Service<EventManager>().PickUpDrop(DropType::PlasmaSpiral);
    engine.Service<EventManager>().PickUpDrop(static_cast<DropType>(12345));
    engine.Service<EventManager>().UpdateNotification("a notification text longer than any small-string buffer");
    const LevelStates state = engine.Service<LevelEvents>().RequestLevelState();
    const std::size_t during = testing_support::AllocationCount() - before;

    engine.Service<EventManager>().OnDropPickupEvent.Clear();
    engine.Service<EventManager>().OnNotificationTextUpdate.Clear();
    engine.Service<LevelEvents>().OnStateRequest.Clear();

    EXPECT_EQ(during, 0u);
    EXPECT_EQ(counters[0].sum, 3 + 2 + 1 + 0);  // every nested level was delivered
    EXPECT_EQ(relay.notifications, 13 + 5 + 55);
    EXPECT_EQ(state, LevelStates::waves);
}

// The counter itself works: a subscription during a delivery copies the list.
TEST(EventAllocation, SubscribingDuringADeliveryCopiesTheList) {
    struct Joiner {
        Event<int>* ev;
        Counter late;
        void Join(int) { ev->Subscribe<&Counter::Add>(&late); }
    };
    Event<int> ev;
    Joiner joiner{&ev, {}};
    ev.Subscribe<&Joiner::Join>(&joiner);
    const std::size_t before = testing_support::AllocationCount();
    ev.Raise(1);
    // A count above zero proves that the allocator sees the event's allocations, which gives the
    // zero above its meaning.
    EXPECT_GT(testing_support::AllocationCount() - before, 0u);
    // The delivery in progress keeps its old list, so the newcomer is not called.
    EXPECT_EQ(joiner.late.sum, 0);
}

}  // namespace
