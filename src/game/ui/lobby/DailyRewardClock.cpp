/*
 * Works out, reads back and compares reward targets as local times whose kind is stripped, so that
 * no time-zone conversion slips in between them.
 */
#include "game/ui/lobby/DailyRewardClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "game/data/saved/UserDataManager.h"

namespace game::DailyRewardClock {

DateTime Now() {
    return DateTime::Now().WithKind(DateTime::Kind::Unspecified);
}

DateTime NextTarget(const DateTime& now) {
    return now.AddSeconds(kDaySeconds).WithKind(DateTime::Kind::Unspecified);
}

DateTime SavedTarget() {
    const DateTime& saved = UserDataManager::GetData().targettime;
    if (saved.kind() == DateTime::Kind::Utc) {
        // Converted before the kind is dropped; the other way round, the universal hours would be
        // taken for local ones.
        return saved.ToLocalTime().WithKind(DateTime::Kind::Unspecified);
    }
    return saved.WithKind(DateTime::Kind::Unspecified);
}

bool IsSet(const DateTime& target) {
    return target > DateTime::MinValue();
}

bool IsPassed(const DateTime& target, const DateTime& now) {
    // Exactly at the target this is still false; it turns true one second later.
    return now.SecondsSince(target) >= 1;
}

bool CanClaim(int playDays, int day) {
    // With a counter of 3, days 1 to 3 are open; day 0 and day 4 are not.
    return day >= kFirstDay && day <= playDays;
}

void FormatLeft(std::string& out, std::string_view prefix, const DateTime& target, const DateTime& now) {
    // A target already behind `now` reads 0:0:0 instead of negative parts; 3725 seconds left read
    // 1:2:5.
    const std::int64_t left = std::max<std::int64_t>(0, target.SecondsSince(now));
    out.clear();
    fmt::format_to(std::back_inserter(out), "{0} {1}:{2}:{3}", prefix, left / 3600, left % 3600 / 60,
                   left % 60);
}

}  // namespace game::DailyRewardClock
