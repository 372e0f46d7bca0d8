// Counts every allocation of this test program, to show that raising allocates nothing.
// The replacement operators forward to malloc/free and only add a count.
#include "core/Event.hpp"
#include "core/EventManager.hpp"
#include "core/LevelEvents.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::size_t allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
    ++allocations;
    if (size == 0) size = 1;
    void* p = alignment <= alignof(std::max_align_t)
                  ? std::malloc(size)
                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

struct Counter {
    Event<int>* nested = nullptr;
    long sum = 0;
    int notifications = 0;
    void Add(int v) { sum += v; }
    void RaiseNested(int v) {
        if (v > 0) nested->Raise(v - 1);
    }
    void Drop(DropType t) { sum += static_cast<int>(t); }
    void Text(std::string_view t) { notifications += static_cast<int>(t.size()); }
    LevelStates State() { return LevelStates::waves; }
};

TEST(EventAllocation, RaisingAllocatesNothing) {
    std::vector<Counter> counters(1000);
    Event<int> ev;
    for (auto& c : counters) ev.Subscribe<&Counter::Add>(&c);
    Counter relay;
    relay.nested = &ev;
    ev.Subscribe<&Counter::RaiseNested>(&relay);  // raises the same event again, three deep
    EventManager::OnDropPickupEvent.Subscribe<&Counter::Drop>(&relay);
    EventManager::OnNotificationTextUpdate.Subscribe<&Counter::Text>(&relay);
    LevelEvents::OnStateRequest.Subscribe<&Counter::State>(&relay);

    const std::size_t before = allocations;
    ev.Raise(3);
    EventManager::PickUpDrop(DropType::Plasma_Spiral);
    EventManager::PickUpDrop(static_cast<DropType>(12345));
    EventManager::UpdateNotification("a notification text longer than any small-string buffer");
    const LevelStates state = LevelEvents::RequestLevelState();
    const std::size_t during = allocations - before;

    EventManager::OnDropPickupEvent.Clear();
    EventManager::OnNotificationTextUpdate.Clear();
    LevelEvents::OnStateRequest.Clear();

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
    const std::size_t before = allocations;
    ev.Raise(1);
    EXPECT_GT(allocations - before, 0u);
    EXPECT_EQ(joiner.late.sum, 0);
}

}  // namespace
