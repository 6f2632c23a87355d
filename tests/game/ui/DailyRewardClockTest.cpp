/*
 * Checks the daily reward's time rules as plain functions of a target and a current time, so fixed
 * dates stand in for waiting. One part covers the target itself: how it is made, saved, and judged
 * as set or passed. The rest covers what a player sees of it, the countdown text and the days open
 * to claim.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/lobby/DailyRewardClock.h"

using game::DateTime;
namespace day = game::DailyRewardClock;

namespace {

DateTime At(int h, int m, int s) {
    return *DateTime::FromParts(2026, 3, 14, h, m, s);
}

TEST(DailyRewardClock, TheTargetIsALocalTimeWithoutAKindSavedAsItStands) {
    const DateTime now = At(23, 30, 0);
    const DateTime target = day::NextTarget(now);
    EXPECT_EQ(target.kind(), DateTime::Kind::Unspecified);
    EXPECT_EQ(target.ToDocumentString(), "2026-03-15T23:30:00")
        << "no trailing Z, no shift to universal time";
    EXPECT_EQ(day::Now().kind(), DateTime::Kind::Unspecified);
}

TEST(DailyRewardClock, TheDayComesOnceTheTargetIsAWholeSecondBehind) {
    const DateTime target = At(12, 0, 0);
    struct Case {
        const char* name;
        std::int64_t nowAfterTarget;
        bool passed;
    };
    // Passing is strict: at a difference of 0 the wait still runs, and at 1 second it is over.
    const Case cases[] = {
        {"a second before", -1, false},
        {"at the target", 0, false},
        {"a second after", 1, true},
        {"24 h after", 24 * 3600, true},
        {"the clock set back a day", -24 * 3600, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(day::IsPassed(target, target.AddSeconds(c.nowAfterTarget)), c.passed) << c.name;
    }
    EXPECT_FALSE(day::IsSet(DateTime::MinValue())) << "a fresh save runs no wait";
    EXPECT_TRUE(day::IsSet(target));
}

TEST(DailyRewardClock, TheCountdownReadsHoursMinutesAndSecondsWithoutLeadingZeros) {
    const DateTime now = At(6, 0, 0);
    struct Case {
        std::int64_t left;
        const char* text;
    };
    // Hours are not folded into days, so 172800 seconds read 48:0:0, while a target already behind
    // is held at zero.
    const Case cases[] = {
        {5 * 3600 + 3 * 60 + 9, "Next reward in 5:3:9"},
        {24 * 3600, "Next reward in 24:0:0"},
        {59, "Next reward in 0:0:59"},
        {48 * 3600, "Next reward in 48:0:0"},  // the clock set back a day
        {-5, "Next reward in 0:0:0"},
    };
    std::string text;
    // One string serves all cases, so FormatLeft has to replace its old content; appending would
    // fail from the second case on.
    for (const Case& c : cases) {
        day::FormatLeft(text, "Next reward in", now.AddSeconds(c.left), now);
        EXPECT_EQ(text, c.text);
    }
}

TEST(DailyRewardClock, EveryDayUpToTheCounterCanBeClaimed) {
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(day::CanClaim(3, d), d <= 3) << "counter 3, day " << d;
        EXPECT_TRUE(day::CanClaim(7, d)) << "counter 7, day " << d;
    }
    EXPECT_FALSE(day::CanClaim(0, 1)) << "before the first lobby";
    EXPECT_TRUE(day::CanClaim(day::kFirstDay, 1)) << "the first lobby opens day 1";
    // Day 0 lies below the counter yet is refused, so the rule has a lower bound too.
    EXPECT_FALSE(day::CanClaim(7, 0));
}

}  // namespace
