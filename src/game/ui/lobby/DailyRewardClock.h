#pragma once
// The daily reward's day clock rules. The target is a local wall-clock date and time with no
// time-zone kind, saved as it stands and compared with the local time now, so the day advances
// 24 hours after the previous advance wherever the device is. The day counter is the last
// reward day that is open: 1 from the first lobby on, one more on each advance, up to 7.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/DateTime.h"

namespace game::DailyRewardClock {

inline constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

// The local time now, to the second, without a kind.
DateTime Now();
// 24 hours after `now`.
DateTime NextTarget(const DateTime& now);
// The saved target. Older saves held it in universal time (with a trailing "Z"); it is read
// back as the local time it stood for.
DateTime SavedTarget();
// A wait is running (a target has been set; a fresh save holds the minimum date).
bool IsSet(const DateTime& target);
// The target lies at least one whole second behind `now`.
bool IsPassed(const DateTime& target, const DateTime& now);

// The first day's counter: day 1 is open from the first lobby on.
inline constexpr int kFirstDay = 1;
// Day `day` of the reward table is open at that counter value.
bool CanClaim(int playDays, int day);

// "<prefix> H:M:S" for the time from `now` to `target` (no leading zeros; the hours count on
// past 23 so a fresh 24-hour wait reads 24:0:0).
void FormatLeft(std::string& out, std::string_view prefix, const DateTime& target, const DateTime& now);

}  // namespace game::DailyRewardClock
