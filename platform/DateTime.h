// Calendar date-time and time span values with the managed runtime's rules (ticks, month clamp, formats).
//
// A DateTime is 100-nanosecond ticks since 0001-01-01 00:00:00 plus a kind, stored exactly as the
// save files hold it: the low 62 bits are the ticks, the top two bits the kind. Comparisons look
// at the ticks only. Texts use the invariant culture (English names, ':' and '/' separators).
// Out-of-range values throw ArgumentError; so does a malformed format text.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() noexcept = default;
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : ticks_(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds);

    static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }
    // Rounded half away from zero to whole milliseconds, as the runtime does.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr std::int64_t Ticks() const noexcept { return ticks_; }
    // Components truncate toward zero: -1.5 days has Days() == -1 and Hours() == -12.
    int Days() const noexcept;
    int Hours() const noexcept;
    int Minutes() const noexcept;
    int Seconds() const noexcept;
    int Milliseconds() const noexcept;
    double TotalDays() const noexcept;
    double TotalHours() const noexcept;
    double TotalMinutes() const noexcept;
    double TotalSeconds() const noexcept;
    double TotalMilliseconds() const noexcept;

    TimeSpan operator-() const;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) noexcept { return a.ticks_ == b.ticks_; }
    friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) noexcept { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
};

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    // Tick 0, kind Unspecified: the game's "no date".
    constexpr DateTime() noexcept = default;
    DateTime(int year, int month, int day);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // The save files' 64-bit form: low 62 bits ticks, top two bits kind (kept as stored).
    static DateTime FromBinaryRaw(std::uint64_t data);
    constexpr std::uint64_t ToBinaryRaw() const noexcept { return data_; }
    static constexpr DateTime MinValue() noexcept { return DateTime(); }
    static DateTime MaxValue() noexcept { return FromTicks(MaxTicks); }

    // The wall clock: Now() and Today() are local time (kind Local), UtcNow() kind Utc.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const noexcept { return static_cast<std::int64_t>(data_ & TicksMask); }
    DateTimeKind Kind() const noexcept;
    int Year() const noexcept;
    int Month() const noexcept;
    int Day() const noexcept;
    int DayOfYear() const noexcept;
    DayOfWeek GetDayOfWeek() const noexcept;
    int Hour() const noexcept;
    int Minute() const noexcept;
    int Second() const noexcept;
    int Millisecond() const noexcept;
    DateTime Date() const noexcept;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const noexcept;

    // All keep the kind and throw ArgumentError when the result leaves years 1..9999.
    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const;
    // Fractional amounts are rounded half away from zero to whole milliseconds.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the target month's last day (31 Jan + 1 month = 28/29 Feb).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime Subtract(TimeSpan value) const;
    TimeSpan Subtract(DateTime value) const noexcept;

    // Custom format texts (d dd ddd dddd M MM MMM MMMM y yy yyy yyyy h hh H HH m mm s ss
    // f..fffffff F..FFFFFFF t tt g z zz zzz K : / '...' "..." \c %c), or one of the one-letter
    // standard formats d D f F g G m M o O r R s t T u y Y. The empty format is "G".
    std::string ToString(std::string_view format) const;
    std::string ToString() const { return ToString("G"); }

    // Strict parse of the numeric pattern letters (d dd M MM y yy yyy yyyy H HH h hh m mm s ss f F tt),
    // literals, quotes and escapes; nullopt on any mismatch, leftover text or invalid date.
    // Missing parts default as the runtime does: no date at all gives today, a year alone 1 January.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

    friend bool operator==(DateTime a, DateTime b) noexcept { return a.Ticks() == b.Ticks(); }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) noexcept { return a.Ticks() <=> b.Ticks(); }
    friend TimeSpan operator-(DateTime a, DateTime b) noexcept { return a.Subtract(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }

private:
    static constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
    static constexpr std::uint64_t KindMask = 0xC000'0000'0000'0000ULL;
    static constexpr int KindShift = 62;

    constexpr explicit DateTime(std::uint64_t data) noexcept : data_(data) {}
    DateTime WithTicks(std::int64_t ticks) const noexcept {
        return DateTime(static_cast<std::uint64_t>(ticks) | (data_ & KindMask));
    }
    DateTime AddScaled(double value, int scale) const;
    void GetDate(int& year, int& month, int& day) const noexcept;

    std::uint64_t data_ = 0;
};
