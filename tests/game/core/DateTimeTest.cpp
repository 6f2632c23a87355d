/*
 * Pins down game::DateTime: its saved text form, what Parse refuses, arithmetic in seconds that
 * stops at the smallest and largest date, and the change between local and universal time. The
 * last test swaps the TZ variable of the whole process, so it has to put the old value back for
 * the tests that run after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/core/DateTime.h"

using game::DateTime;

namespace {

TEST(DateTimeTest, SavedFormReadsAndWrites) {
    // Fractions of a second are cut off on writing, and a final Z survives the round trip.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59", "9999-12-31T23:59:59"},
        {"2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z"},
        {"2026-07-04T08:09:10.1234567", "2026-07-04T08:09:10"},
        {"2026-07-04T08:09:10.5Z", "2026-07-04T08:09:10Z"},
    };
    for (auto [text, written] : cases) {
        auto read = DateTime::Parse(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->ToDocumentString(), written);
    }
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:59Z")->kind(), DateTime::Kind::Utc);
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:59")->kind(), DateTime::Kind::Unspecified);
    EXPECT_EQ(DateTime::MinValue().ToDocumentString(), "0001-01-01T00:00:00");
}

TEST(DateTimeTest, RejectsWhatIsNotAValidDate) {
    // 2026 is no leap year, so 29 February fails, as does 31 April. An offset such as +09:00 is
    // refused although Z is accepted.
    for (const char* text :
         {"", "tomorrow", "2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-04-31T00:00:00",
          "2026-01-01T24:00:00", "2026-01-01T00:60:00", "2026-01-01 00:00:00", "2026-1-01T00:00:00",
          "0000-01-01T00:00:00", "2026-01-01T00:00:00+09:00", "2026-01-01T00:00:00.",
          "2026-01-01T00:00:00Zjunk", "2026-01-01T00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ArithmeticAndLimits) {
    DateTime end = *DateTime::FromParts(2026, 1, 31, 23, 0, 0);
    // 86400 seconds carry over both the day and the month, from 31 January to 1 February.
    DateTime next = end.AddSeconds(24 * 3600);
    EXPECT_EQ(next.ToDocumentString(), "2026-02-01T23:00:00");
    EXPECT_EQ(next.SecondsSince(end), 86400);
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-5), DateTime::MinValue());
    // Plain 64-bit addition would overflow here; the result must stop at the limit.
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(INT64_MIN), DateTime::MinValue());
    EXPECT_LT(DateTime::MinValue(), end);
    // The two clocks are read one after the other, so a second may tick over in between.
    EXPECT_LE(std::llabs(DateTime::Now().SecondsSince(DateTime::UtcNow().ToLocalTime())), 1);
}

TEST(DateTimeTest, LocalTimeIsWrittenAsUniversalTime) {
    const char* old = std::getenv("TZ");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    std::string keep = old ? old : "";
    ::setenv("TZ", "JST-9", 1);
    ::tzset();
    // In POSIX the sign in TZ is reversed, so JST-9 is nine hours ahead of UTC and 09:30 local
    // becomes 00:30Z.
    DateTime local = DateTime::FromParts(2026, 1, 1, 9, 30, 0, DateTime::Kind::Local).value();
    EXPECT_EQ(local.ToDocumentString(), "2026-01-01T00:30:00Z");
    DateTime utc = *DateTime::Parse("2026-01-01T00:30:00Z");
    EXPECT_EQ(utc.ToLocalTime().Hour(), 9);
    EXPECT_EQ(DateTime::Parse("2026-01-01T09:30:00")->ToDocumentString(), "2026-01-01T09:30:00")
        << "an unspecified time is written unchanged";
    // A variable that was not set is removed again instead of being left empty.
    old ? ::setenv("TZ", keep.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
