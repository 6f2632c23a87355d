/*
 * Checks two core helpers: an event whose handlers subscribe and unsubscribe while it is being
 * raised, and the seeded random source with its range limits.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Event.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(EventTest, HandlersMayChangeSubscriptionsWhileRaising) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference; the real handle is stored
    // before Raise, so the handler removes the right one.
    EventHandle second = 0;
    EventHandle first = ev.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        ev.Unsubscribe(second);                                                    // skipped this time
        ev.Subscribe([&](int w) { calls.push_back("new" + std::to_string(w)); });  // next time
    });
    second = ev.Subscribe([&](int) { calls.push_back("second"); });
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
    ev.Unsubscribe(first);
    calls.clear();
    // The first raise removed second and added one new handler; with first gone as well, that new
    // one is all that is left.
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"new2"}));
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(EventTest, HandlerMayUnsubscribeItself) {
    Event<> ev;
    int calls = 0;
    // The handler reads self when it runs, after Subscribe has returned and stored the handle.
    EventHandle self = 0;
    self = ev.Subscribe([&] {
        ++calls;
        ev.Unsubscribe(self);
    });
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(RandomTest, BoundsAndRepeatability) {
    Random::InitState(42);
    // Collects the distinct draws: 2000 of them from 0, 1 and 2 should hit all three values, so
    // the set ends at size 3.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "integer draws exclude the upper bound";
        seen.insert(v);
        float f = Random::Range(-2.f, 2.f);
        ASSERT_GE(f, -2.f);
        ASSERT_LE(f, 2.f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.f + 1e-6f);
    }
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
