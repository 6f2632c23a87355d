/*
 * Turns calendar fields, Unix time and saved text into one count of seconds since 0001-01-01, and
 * back. DaysFromCivil and CivilFromDays count days from 1970, and kEpochDays shifts between that
 * base and year 1. Counts stay within 0 and kMaxSeconds because FromParts checks its fields while
 * FromUnixSeconds and AddSeconds clamp. The pinned clock is static state: while set, it replaces
 * the system clock in UtcNow and the machine's time zone in both conversions.
 */
#include "game/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>

#include "engine/core/Time.h"

namespace game {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counts the year from March, so a leap day falls at the year's end and shifts no later month:
    // 2000-02-29 belongs to year 1999 here.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 days make 400 years, and 719468 moves day zero from 0000-03-01 to 1970-01-01. For
    // 2000-03-01, era is 5 and doe 0, so the result is 730485 - 719468 = 11017.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365; the last term keeps the final day of an era
    // in year 399, not 400. For doe 146096: (146096 - 100 + 4 - 1) / 365 = 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

constexpr std::int64_t kEpochDays = DaysFromCivil(1, 1, 1);  // 0001-01-01 in days since 1970
// The + 1 and - 1 reach the last second of the last day: 3652059 days of 86400 seconds, less one,
// give 315537897599.
constexpr std::int64_t kMaxSeconds = (DaysFromCivil(9999, 12, 31) - kEpochDays + 1) * kSecondsPerDay - 1;

constexpr bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
constexpr int DaysInMonth(int y, int m) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Reads exactly `count` decimal digits at `pos`.
bool Digits(std::string_view text, std::size_t pos, std::size_t count, int& value) {
    if (pos + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

DateTime DateTime::MaxValue() {
    return {kMaxSeconds, Kind::Unspecified};
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            Kind kind) {
    // The month is checked before DaysInMonth runs, because that indexes its table with m - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochDays;
    return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second, kind);
}

DateTime DateTime::FromUnixSeconds(std::int64_t unixSeconds, Kind kind) {
    // Subtracting the negative kEpochDays moves the base to year 1: Unix 0 becomes 719162 * 86400
    // = 62135596800.
    std::int64_t seconds =
        std::clamp<std::int64_t>(unixSeconds - kEpochDays * kSecondsPerDay, 0, kMaxSeconds);
    return {seconds, kind};
}

std::int64_t DateTime::UnixSeconds() const {
    return seconds_ + kEpochDays * kSecondsPerDay;
}

std::int64_t DateTime::SystemUnixSeconds() {
    auto now = std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

std::int64_t DateTime::SystemUtcOffset() {
    std::time_t t = static_cast<std::time_t>(SystemUnixSeconds());
    std::tm local{};
    return localtime_r(&t, &local) ? local.tm_gmtoff : 0;
}

void DateTime::PinClock(std::int64_t unixStart, std::int64_t utcOffset) {
    pinned_ = true;
    pinnedStart_ = unixStart;
    pinnedOffset_ = utcOffset;
}

void DateTime::UnpinClock() {
    pinned_ = false;
}

DateTime DateTime::UtcNow() {
    if (pinned_) {
        // The start is the reading at unscaled time zero, so a clock pinned later in a run already
        // includes the time gone by.
        return FromUnixSeconds(pinnedStart_ + static_cast<std::int64_t>(engine::Time::unscaledTime()),
                               Kind::Utc);
    }
    return FromUnixSeconds(SystemUnixSeconds(), Kind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == Kind::Local) {
        return *this;
    }
    if (pinned_) {
        return DateTime(seconds_, Kind::Local).AddSeconds(pinnedOffset_);
    }
    std::time_t t = static_cast<std::time_t>(UnixSeconds());
    std::tm local{};
    if (!localtime_r(&t, &local)) {
        return WithKind(Kind::Local);
    }
    // The offset is the one in force at this date, daylight saving included. AddSeconds keeps the
    // kind, so it is set to Local beforehand.
    return DateTime(seconds_, Kind::Local).AddSeconds(local.tm_gmtoff);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == Kind::Utc) {
        return *this;
    }
    if (pinned_) {
        return DateTime(seconds_, Kind::Utc).AddSeconds(-pinnedOffset_);
    }
    std::tm local{};
    local.tm_year = Year() - 1900;
    local.tm_mon = Month() - 1;
    local.tm_mday = Day();
    local.tm_hour = Hour();
    local.tm_min = Minute();
    local.tm_sec = Second();
    local.tm_isdst = -1;
    errno = 0;
    std::time_t t = std::mktime(&local);
    // mktime also returns -1 for the valid second before 1970, so errno, cleared above, tells a
    // failure apart; the reading then stays and only the kind changes.
    if (t == static_cast<std::time_t>(-1) && errno != 0) {
        return WithKind(Kind::Utc);
    }
    return FromUnixSeconds(static_cast<std::int64_t>(t), Kind::Utc);
}

DateTime DateTime::WithKind(Kind kind) const {
    return {seconds_, kind};
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    // Clamp before adding so that no sum can overflow.
    std::int64_t add = std::clamp<std::int64_t>(seconds, -kMaxSeconds - 1, kMaxSeconds + 1);
    // A step of kMaxSeconds + 1 already passes either end, so limiting the step does not change
    // the result.
    return {std::clamp<std::int64_t>(seconds_ + add, 0, kMaxSeconds), kind_};
}

int DateTime::Year() const {
    return static_cast<int>(CivilFromDays(seconds_ / kSecondsPerDay + kEpochDays).year);
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(seconds_ / kSecondsPerDay + kEpochDays).month);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(seconds_ / kSecondsPerDay + kEpochDays).day);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The order matters: substr throws when it starts beyond the end, and the Digits call before
    // it has proved the text long enough.
    if (!Digits(text, 0, 4, y) || text.substr(4, 1) != "-" || !Digits(text, 5, 2, mo) ||
        text.substr(7, 1) != "-" || !Digits(text, 8, 2, d) || text.substr(10, 1) != "T" ||
        !Digits(text, 11, 2, h) || text.substr(13, 1) != ":" || !Digits(text, 14, 2, mi) ||
        text.substr(16, 1) != ":" || !Digits(text, 17, 2, s)) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(19);
    if (!rest.empty() && rest.front() == '.') {
        std::size_t digits = rest.find_first_not_of("0123456789", 1);
        digits = digits == std::string_view::npos ? rest.size() : digits;
        // The count includes the dot, so one to seven digits pass: ".1234567" counts 8, a lone dot
        // 1.
        if (digits == 1 || digits > 8) {
            return std::nullopt;
        }
        rest.remove_prefix(digits);
    }
    Kind kind = Kind::Unspecified;
    if (rest == "Z") {
        kind = Kind::Utc;
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    // Field ranges are left to FromParts, so well-formed text such as 2023-02-29T00:00:00 still
    // gives none.
    return FromParts(y, mo, d, h, mi, s, kind);
}

std::string DateTime::ToDocumentString() const {
    const DateTime t = kind_ == Kind::Local ? ToUniversalTime() : *this;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", t.Year(), t.Month(), t.Day(), t.Hour(),
                       t.Minute(), t.Second(), t.kind_ == Kind::Utc ? "Z" : "");
}

}  // namespace game
