/*
 * Checks what Event guarantees when handlers change the subscriptions during a raise, and the
 * bounds and seeding of Random. The handlers append to a log or counter captured by reference, so
 * each test compares the exact calls and their order. Random is used through static calls on
 * shared state, so its test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(EventTest, HandlersMayChangeSubscriptionsWhileRaising) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; it gets its real value
    // before Raise runs.
    EventHandle second = 0;
    EventHandle first = ev.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        ev.Unsubscribe(second);                                                    // skipped this time
        ev.Subscribe([&](int w) { calls.push_back("new" + std::to_string(w)); });  // next time
    });
    second = ev.Subscribe([&](int) { calls.push_back("second"); });
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    // Without this the second raise would run "first" again and subscribe yet another "new"
    // handler.
    ev.Unsubscribe(first);
    calls.clear();
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"new2"}));
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(EventTest, HandlerMayUnsubscribeItself) {
    Event<> ev;
    int calls = 0;
    EventHandle self = 0;
    self = ev.Subscribe([&] {
        ++calls;
        // Works because `self` is captured by reference: the handle is assigned only after
        // Subscribe has returned.
        ev.Unsubscribe(self);
    });
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(calls, 1);
}

// Freed slots are reused: listeners keep the order they subscribed in, one that subscribes
// while the event is raised into a reused slot waits for the next raise, and a removed
// handler's captures are released at once.
TEST(EventTest, ListenersThatComeAndGoKeepTheirOrder) {
    Event<> ev;
    std::string calls;
    // `name` is captured by value because the parameter is gone once the factory returns.
    auto listener = [&](char name) { return [&calls, name] { calls += name; }; };
    ev.Subscribe(listener('a'));
    EventHandle b = ev.Subscribe(listener('b'));
    EventHandle c = ev.Subscribe(listener('c'));
    ev.Unsubscribe(b);
    ev.Subscribe(listener('d'));
    ev.Raise();
    EXPECT_EQ(calls, "acd");

    ev.Unsubscribe(c);
    auto held = std::make_shared<int>(0);
    EventHandle late = 0;
    // `held` is copied into the closure while the rest is captured by reference, so its use count
    // tells whether the closure still exists.
    EventHandle adder = ev.Subscribe([&, held] {
        calls += 'x';
        // Subscribes 'e' once only; otherwise the second raise would add another and the final
        // count would be 4, not 3.
        if (!late) {
            late = ev.Subscribe(listener('e'));
        }
    });
    calls.clear();
    ev.Raise();
    EXPECT_EQ(calls, "adx");
    calls.clear();
    ev.Raise();
    EXPECT_EQ(calls, "adxe");

    ev.Unsubscribe(adder);
    // Only the local pointer may be left.
    EXPECT_EQ(held.use_count(), 1) << "the removed handler still holds what it captured";
    EXPECT_EQ(ev.Count(), 3u);
}

TEST(RandomTest, BoundsAndRepeatability) {
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "integer draws exclude the upper bound";
        seen.insert(v);
        float f = Random::Range(-2.f, 2.f);
        // Unlike the integer draw, the float draw may return its upper bound.
        ASSERT_GE(f, -2.f);
        ASSERT_LE(f, 2.f);
        // The margin allows for rounding in the computed length.
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.f + 1e-6f);
    }
    // With 2000 draws, each of 0, 1 and 2 must have come up.
    EXPECT_EQ(seen.size(), 3u);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);

    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

}  // namespace
