// Timed buffs: one per kind, start and finish events to the owner, silent renewal.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/actors/BuffManager.h"

using namespace game;

namespace {

using TYPE = Buff::TYPE;
using EV = BuffManager::EVENT_TYPE;
constexpr auto kEnemy = GlobalDefines::OBJECT_TYPE::Enemy;

// The callback stores each event in the order it arrives, so a test can compare the whole history
// and notice a surplus event as well as a lost one. The list is declared before the manager
// because the callback writes to it, and members are built in declaration order.
struct BuffManagerTest : ::testing::Test {
    std::vector<std::pair<TYPE, EV>> events;
    BuffManager buffs{[this](TYPE t, EV e) { events.emplace_back(t, e); }};

    void Run(float seconds, float step = 0.5f) {
        // The small margin keeps a rounded sum that falls just short of the end from adding one
        // more step. Run(3.f) makes six updates, at t = 0 to 2.5.
        for (float t = 0.f; t < seconds - 1e-4f; t += step) {
            buffs.Update(step);
        }
    }
};

TEST_F(BuffManagerTest, RenewalInEffectRestartsTheCountSilently) {
    buffs.SetBuff(Buff(kEnemy, TYPE::Stun, 5.f, 1.f));
    Run(3.f);
    buffs.SetBuff(Buff(kEnemy, TYPE::Stun, 5.f, 1.f));
    // The first entry had 2 s left at the renewal, so 4.5 s would have outlasted it. Only a count
    // restarted at 5 s is still running here, and the next half second ends it.
    Run(4.5f);
    EXPECT_EQ(events, (std::vector<std::pair<TYPE, EV>>{{TYPE::Stun, EV::START}}));
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(TYPE::Stun), 1.f);
    Run(0.5f);
    EXPECT_EQ(events, (std::vector<std::pair<TYPE, EV>>{{TYPE::Stun, EV::START}, {TYPE::Stun, EV::FINISH}}));
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(TYPE::Stun), 0.f);
}

TEST_F(BuffManagerTest, AKindWhoseEntryEndedStartsAgain) {
    buffs.SetBuff(Buff(kEnemy, TYPE::Stun, 1.f, 1.f));
    buffs.Update(3.f);  // a step longer than the time left ends it in that call
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], std::make_pair(TYPE::Stun, EV::FINISH));
    EXPECT_EQ(buffs.GetListIndex(TYPE::Stun), 0);  // ended entries stay listed
    buffs.SetBuff(Buff(kEnemy, TYPE::Stun, 1.f, 1.f));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], std::make_pair(TYPE::Stun, EV::START));
    // The second start takes over the ended entry, so the list does not grow with each renewal.
    EXPECT_EQ(buffs.Buffs().size(), 1u);
}

TEST_F(BuffManagerTest, UntimedBuffNeverEndsByItself) {
    // A duration of 0 marks the buff as untimed; twenty updates of 5 s each must leave it alone.
    buffs.SetBuff(Buff(kEnemy, TYPE::Invincibility, 0.f, 1.f));
    Run(100.f, 5.f);
    EXPECT_EQ(events, (std::vector<std::pair<TYPE, EV>>{{TYPE::Invincibility, EV::START}}));
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(TYPE::Invincibility), 1.f);
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(TYPE::AttractItem), 0.f);
    // A kind that was never set has no index, unlike an ended one, which keeps its place and only
    // reads as 0.
    EXPECT_EQ(buffs.GetListIndex(TYPE::AttractItem), -1);
}

TEST_F(BuffManagerTest, KindsCountDownApartInArrivalOrderAndTheDelivererIsNotKept) {
    Buff stun(kEnemy, TYPE::Stun, 1.f, 1.f);
    buffs.SetBuff(Buff(kEnemy, TYPE::StunSTATE, 5.f, 1.f));
    buffs.SetBuff(stun);
    stun.time = 100.f;  // the manager holds its own copy
    Run(1.f);
    EXPECT_EQ(buffs.GetListIndex(TYPE::StunSTATE), 0);
    EXPECT_EQ(buffs.GetListIndex(TYPE::Stun), 1);
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(TYPE::Stun), 0.f);
    EXPECT_FLOAT_EQ(buffs.GetBuffValue(TYPE::StunSTATE), 1.f);
    buffs.Reset();
    EXPECT_TRUE(buffs.Buffs().empty());
    EXPECT_EQ(events.size(), 3u);  // two starts, one finish; the reset sends nothing
}

TEST(BuffTest, ReportsWhetherItIsInEffect) {
    Buff b(GlobalDefines::OBJECT_TYPE::Self, TYPE::DecreaseMoveSpeed, 2.f, 0.5f);
    EXPECT_TRUE(b.IsInBuff());
    EXPECT_TRUE(b.Update(1.f));
    // The first second leaves 1 s of the 2 s, the next leaves exactly 0, and 0 already counts as
    // over.
    EXPECT_FALSE(b.Update(1.f));
    EXPECT_FALSE(b.IsInBuff());
    Buff untimed(GlobalDefines::OBJECT_TYPE::Self, TYPE::Stun, 0.f, 1.f);
    EXPECT_TRUE(untimed.Update(10.f));
    untimed.FinishBuff();
    EXPECT_FALSE(untimed.IsInBuff());
}

}  // namespace
