#pragma once
// A calendar date and time to the second, from 0001-01-01T00:00:00 to 9999-12-31T23:59:59, with
// the kind of clock it belongs to: universal time, the device's local time, or unspecified.
// Saved documents hold it as "yyyy-MM-ddTHH:mm:ss", with a trailing "Z" for universal time.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DateTime {
  public:
    enum class Kind { Unspecified, Utc, Local };

    // 0001-01-01T00:00:00, unspecified.
    DateTime() = default;
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    // The fields of a valid date and time, or none.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             Kind kind = Kind::Unspecified);
    // The current time to the second (the fraction is dropped).
    static DateTime Now();     // local time
    static DateTime UtcNow();  // universal time

    // A recorded or replayed run pins the clock: it starts at `unixStart` and goes on with the
    // run's own (unscaled) time, and local time is `utcOffset` seconds ahead of universal time,
    // so the same frames see the same dates on any machine.
    static void PinClock(std::int64_t unixStart, std::int64_t utcOffset);
    static void UnpinClock();
    // The machine's clock now: seconds since 1970 and its local offset from universal time.
    static std::int64_t SystemUnixSeconds();
    static std::int64_t SystemUtcOffset();

    // The saved form: "yyyy-MM-ddTHH:mm:ss", an optional fraction of a second (dropped) and an
    // optional "Z" (universal time; without it the kind is unspecified). Anything else: none.
    static std::optional<DateTime> Parse(std::string_view text);
    // The saved form; a local time is converted to universal time first.
    std::string ToDocumentString() const;

    DateTime ToUniversalTime() const;  // unspecified counts as local
    DateTime ToLocalTime() const;      // unspecified counts as universal
    DateTime WithKind(Kind kind) const;
    // Adds seconds (negative: earlier), held within MinValue() and MaxValue().
    DateTime AddSeconds(std::int64_t seconds) const;
    // This minus `other` in seconds, reading both as they stand (kinds are not converted).
    std::int64_t SecondsSince(const DateTime& other) const { return seconds_ - other.seconds_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(seconds_ % 86400 / 3600); }
    int Minute() const { return static_cast<int>(seconds_ % 3600 / 60); }
    int Second() const { return static_cast<int>(seconds_ % 60); }
    Kind kind() const { return kind_; }

    // Compares the clock readings only, as the kinds stand.
    bool operator==(const DateTime& other) const { return seconds_ == other.seconds_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return seconds_ <=> other.seconds_; }

  private:
    DateTime(std::int64_t seconds, Kind kind) : seconds_(seconds), kind_(kind) {}
    static DateTime FromUnixSeconds(std::int64_t unixSeconds, Kind kind);
    std::int64_t UnixSeconds() const;

    static inline bool pinned_ = false;
    static inline std::int64_t pinnedStart_ = 0;
    static inline std::int64_t pinnedOffset_ = 0;

    std::int64_t seconds_ = 0;  // since 0001-01-01T00:00:00
    Kind kind_ = Kind::Unspecified;
};

}  // namespace game
