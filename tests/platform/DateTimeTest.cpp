// Calendar date-time values: ticks, month arithmetic, day differences, bounds, texts and parsing.
#include "platform/DateTime.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(DateTimeTest, ComponentsMatchTheTicks) {
    // Ticks are units of 100 ns counted from midnight on 1 January of year 1, so that day has 0
    // and one second is 10,000,000. The rows include both ends of the calendar and days on either
    // side of a leap day.
    const struct {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
        int dayOfYear;
        DayOfWeek dayOfWeek;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0LL, 1, DayOfWeek::Monday},
        {1970, 1, 1, 0, 0, 0, 621355968000000000LL, 1, DayOfWeek::Thursday},
        {1900, 3, 1, 0, 0, 0, 599317056000000000LL, 60, DayOfWeek::Thursday},  // 1900 has no 29 Feb
        {2000, 12, 31, 23, 59, 59, 631139039990000000LL, 366, DayOfWeek::Sunday},
        {2024, 1, 1, 0, 0, 0, 638396640000000000LL, 1, DayOfWeek::Monday},
        {2024, 2, 29, 0, 0, 0, 638447616000000000LL, 60, DayOfWeek::Thursday},
        {9999, 12, 31, 23, 59, 59, 3155378975990000000LL, 365, DayOfWeek::Friday},
    };
    // Each row is checked in both directions: components to ticks, then a value made from the
    // ticks alone back to its components. An error that cancels out in a plain round trip still
    // fails against the fixed tick count.
    for (const auto& c : cases) {
        const DateTime dt(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(dt.Ticks(), c.ticks) << c.year << '-' << c.month << '-' << c.day;
        const DateTime back = DateTime::FromTicks(c.ticks);
        EXPECT_EQ(back.Year(), c.year);
        EXPECT_EQ(back.Month(), c.month);
        EXPECT_EQ(back.Day(), c.day);
        EXPECT_EQ(back.Hour(), c.hour);
        EXPECT_EQ(back.Minute(), c.minute);
        EXPECT_EQ(back.Second(), c.second);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(back.GetDayOfWeek(), c.dayOfWeek);
    }
    const DateTime max = DateTime::MaxValue();
    // The largest value is the last tick before year 10000, so its time of day is one tick short
    // of a full day, not just 23:59:59.
    EXPECT_EQ(max.Ticks(), 3155378975999999999LL);
    EXPECT_EQ(max.Millisecond(), 999);
    EXPECT_EQ(max.TimeOfDay().Ticks(), TimeSpan::TicksPerDay - 1);
}

TEST(DateTimeTest, ConstructorsRejectWhatTheCalendarLacks) {
    // Each row breaks a single component and keeps the others valid, so a missing check cannot
    // hide behind another one. Second 60 is refused too: there are no leap seconds here.
    const struct {
        int year, month, day, hour, minute, second;
    } invalid[] = {
        {0, 1, 1, 0, 0, 0},      {10000, 1, 1, 0, 0, 0}, {2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0},  {2024, 0, 1, 0, 0, 0},  {2024, 4, 31, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},
        {2024, 1, 1, 24, 0, 0},  {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0},
    };
    for (const auto& c : invalid) {
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), ArgumentError)
            << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':' << c.second;
    }
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    // Milliseconds run from 0 to 999; 1000 is refused, not carried into the next second.
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), ArgumentError);
    EXPECT_THROW(DateTime::FromTicks(-1), ArgumentError);
    // `MaxTicks` itself is a valid value, so the first count refused is one above it.
    EXPECT_THROW(DateTime::FromTicks(DateTime::MaxTicks + 1), ArgumentError);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    // 2024 is divisible by 4 and not by 100, so February has 29 days; 2100 is divisible by 100 but
    // not by 400, so it has 28.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(9999, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), ArgumentError);
    // The year is checked against 1 to 9999 even where only the leap rule is asked for, so year 0
    // throws and does not answer true or false.
    EXPECT_THROW(DateTime::IsLeapYear(0), ArgumentError);
}

TEST(DateTimeTest, AddMonthsClampsToTheLastDay) {
    // The month moves first and the day is then cut to the length of the month reached: 31 January
    // 2024 plus 13 months lands in February 2025, so day 31 becomes 28. The last row spans the
    // calendar: 9998 years of 12 months plus 11 is 119,987, from January of year 1 to December
    // 9999.
    const struct {
        DateTime start;
        int months;
        DateTime expected;
    } cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
        {DateTime(2024, 1, 31), 13, DateTime(2025, 2, 28)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 1, 15), -12, DateTime(2023, 1, 15)},
        {DateTime(2024, 8, 31, 13, 45, 10), 6, DateTime(2025, 2, 28, 13, 45, 10)},  // time of day kept
        {DateTime(1, 1, 1), 119'987, DateTime(9999, 12, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.start.AddMonths(c.months), c.expected)
            << c.start.ToString("yyyy-MM-dd") << " + " << c.months << " -> " << c.start.AddMonths(c.months).ToString("yyyy-MM-dd");
    }
    // Years follow the same clamping: 29 February becomes the 28th in a common year and stays the
    // 29th when the year reached is also a leap year.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-4), DateTime(2020, 2, 29));
}

TEST(DateTimeTest, AddMonthsOutsideTheCalendarThrows) {
    const DateTime start(2024, 1, 1);
    // 120,001 months is more than 10,000 years, so no start date could make it fit, in either
    // direction.
    EXPECT_THROW(start.AddMonths(120'001), ArgumentError);
    EXPECT_THROW(start.AddMonths(-120'001), ArgumentError);
    // The nearest misses: one month past December 9999, and one month before January of year 1,
    // where clamping the day must not rescue the result.
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentError);
    EXPECT_THROW(DateTime(1, 1, 31).AddMonths(-1), ArgumentError);
    EXPECT_THROW(start.AddYears(10'001), ArgumentError);
    EXPECT_THROW(DateTime(9999, 1, 1).AddYears(1), ArgumentError);
}

// Fractions go to whole milliseconds, half away from zero, before the range check.
TEST(DateTimeTest, FractionalAddsRoundToMilliseconds) {
    const DateTime start(2024, 1, 1);
    const std::int64_t base = start.Ticks();
    const std::int64_t ms = TimeSpan::TicksPerMillisecond;
    // 0.4999999999 days is 43,199,999.99 ms, which rounds to 43,200,000 ms, exactly 12 hours.
    // Cutting the fraction off would end one millisecond early.
    EXPECT_EQ(start.AddDays(0.4999999999).Ticks(), base + 12 * TimeSpan::TicksPerHour);
    // This is -86,400,000.499 ms; the part beyond the whole day is just under half a millisecond,
    // so exactly one day is taken off.
    EXPECT_EQ(start.AddDays(-1.00000000578), DateTime(2023, 12, 31));
    EXPECT_EQ(start.AddHours(1.0000001), DateTime(2024, 1, 1, 1, 0, 0));
    // 0.0005 s is exactly half a millisecond, the tie that separates the rounding rules: it goes
    // to 1 ms here and to -1 ms below, where rounding half to even would give 0 for both.
    EXPECT_EQ(start.AddSeconds(0.0005).Ticks(), base + ms);
    EXPECT_EQ(start.AddSeconds(-0.0005).Ticks(), base - ms);
    EXPECT_EQ(start.AddMilliseconds(0.4999).Ticks(), base);
    EXPECT_EQ(start.AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
    EXPECT_EQ(DateTime(2024, 1, 31).AddDays(-0.5), DateTime(2024, 1, 30, 12, 0, 0));
}

TEST(DateTimeTest, TheYearBoundsAreEnforced) {
    const DateTime max = DateTime::MaxValue();
    const DateTime min = DateTime::MinValue();
    EXPECT_THROW(max.AddTicks(1), ArgumentError);
    EXPECT_THROW(min.AddTicks(-1), ArgumentError);
    EXPECT_THROW(max.AddDays(1), ArgumentError);
    EXPECT_THROW(min.AddDays(-1), ArgumentError);
    // NaN compares false with any bound, so a range check written as "too small or too large"
    // would let it through to the integer conversion. 1e300 is finite but far beyond what 64 bits
    // can hold.
    EXPECT_THROW(min.AddDays(std::nan("")), ArgumentError);
    EXPECT_THROW(min.AddDays(1e300), ArgumentError);
    EXPECT_THROW(max + TimeSpan::FromDays(1), ArgumentError);
    EXPECT_THROW(min - TimeSpan(1), ArgumentError);
    EXPECT_EQ(max.AddDays(-1).Date(), DateTime(9999, 12, 30));
    EXPECT_EQ((max - min).Ticks(), DateTime::MaxTicks);
    // The span is one tick short of 3,652,059 full days, and `Days()` drops the unfinished one.
    EXPECT_EQ((max - min).Days(), 3'652'058);
}

TEST(DateTimeTest, DayDifferencesTruncateTowardZero) {
    // `Days` and `Hours` are parts of one span and share its sign: minus a day and a half gives -1
    // and -12, not -2 and +12. Elapsed time counts, not calendar dates: from 23:59 on the 1st to
    // midnight on the 3rd is one day and one minute, so `days` is 1.
    const struct {
        DateTime later;
        DateTime earlier;
        int days;
        int hours;
        double totalDays;
    } cases[] = {
        {DateTime(2024, 1, 2, 12, 0, 0), DateTime(2024, 1, 1), 1, 12, 1.5},
        {DateTime(2024, 1, 1), DateTime(2024, 1, 2, 12, 0, 0), -1, -12, -1.5},
        {DateTime(2024, 1, 3), DateTime(2024, 1, 1, 23, 59, 0), 1, 0, 1.0 + 60.0 / 86400},
        {DateTime(2024, 1, 1, 0, 0, 0), DateTime(2024, 1, 1, 18, 0, 0), 0, -18, -0.75},
        {DateTime(2024, 3, 1), DateTime(2024, 2, 1), 29, 0, 29.0},
        {DateTime(2025, 1, 1), DateTime(2024, 1, 1), 366, 0, 366.0},
    };
    for (const auto& c : cases) {
        const TimeSpan span = c.later - c.earlier;
        EXPECT_EQ(span.Days(), c.days) << c.later.ToString("s") << " - " << c.earlier.ToString("s");
        EXPECT_EQ(span.Hours(), c.hours) << c.later.ToString("s") << " - " << c.earlier.ToString("s");
        EXPECT_DOUBLE_EQ(span.TotalDays(), c.totalDays);
    }
    EXPECT_EQ(TimeSpan::FromDays(1.5).Ticks(), 36 * TimeSpan::TicksPerHour);
    // The meaning of the arguments depends on their number: four are days, hours, minutes and
    // seconds, three are hours, minutes and seconds, and a single one is ticks.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).Seconds(), 4);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).TotalSeconds(), 90.0);
    EXPECT_EQ(-TimeSpan::FromHours(2), TimeSpan::FromHours(-2));
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), ArgumentError);
    // A sum beyond 64 bits must throw; wrapping round would turn a huge positive span into a
    // negative one.
    EXPECT_THROW(TimeSpan(std::numeric_limits<std::int64_t>::max()) + TimeSpan(1), ArgumentError);
}

TEST(DateTimeTest, BinaryFormKeepsTicksAndKind) {
    // The raw form keeps the ticks in the low 62 bits and the kind in the top two: 0 for
    // Unspecified, 1 for Utc, 2 for Local.
    const std::uint64_t ticks = 638447616000000000ULL;
    const DateTime utc = DateTime::FromBinaryRaw(ticks | (1ULL << 62));
    EXPECT_EQ(utc.Ticks(), static_cast<std::int64_t>(ticks));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinaryRaw(ticks | (2ULL << 62)).Kind(), DateTimeKind::Local);
    // Kind bits 3: local time in the repeated hour; read as Local, written back unchanged.
    const DateTime ambiguous = DateTime::FromBinaryRaw(ticks | (3ULL << 62));
    EXPECT_EQ(ambiguous.Kind(), DateTimeKind::Local);
    // `Kind()` answers Local for both 2 and 3, so the value has to remember which one it was read
    // from; a Local value built from ticks writes 2.
    EXPECT_EQ(ambiguous.ToBinaryRaw(), ticks | (3ULL << 62));
    EXPECT_EQ(DateTime::FromTicks(static_cast<std::int64_t>(ticks), DateTimeKind::Local).ToBinaryRaw(), ticks | (2ULL << 62));
    EXPECT_THROW(DateTime::FromBinaryRaw(static_cast<std::uint64_t>(DateTime::MaxTicks) + 1), ArgumentError);
    // All 62 tick bits set is about 4.6e18, above `MaxTicks` at about 3.2e18. The field can hold
    // more than the calendar, so a raw value needs its own range check.
    EXPECT_THROW(DateTime::FromBinaryRaw((1ULL << 62) - 1), ArgumentError);

    // A default-constructed value is a real date, midnight on 1 January of year 1, and cannot be
    // told apart from `MinValue()` by comparison.
    const DateTime none;
    EXPECT_EQ(none.Ticks(), 0);
    EXPECT_EQ(none.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(none.ToBinaryRaw(), 0u);
    EXPECT_EQ(none, DateTime::MinValue());
}

TEST(DateTimeTest, ArithmeticKeepsTheKindAndComparisonIgnoresIt) {
    const DateTime local = DateTime::FromTicks(DateTime(2024, 5, 6, 7, 8, 9).Ticks(), DateTimeKind::Local);
    EXPECT_EQ(local.AddDays(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.AddMonths(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Date(), DateTime(2024, 5, 6));
    EXPECT_EQ(local.TimeOfDay(), TimeSpan(7, 8, 9));
    const DateTime utc = DateTime::FromTicks(local.Ticks(), DateTimeKind::Utc);
    // Only the ticks are compared, with no conversion between zones: a local and a UTC value with
    // the same clock reading are equal although they usually name different moments.
    EXPECT_EQ(local, utc);
    EXPECT_LT(local, utc.AddTicks(1));
    EXPECT_EQ(local <=> utc, std::strong_ordering::equal);
}

TEST(DateTimeTest, FormatsWithInvariantCulture) {
    // 1,230,000 ticks are 0.123 s. The trailing zeros show the difference between 'f', which keeps
    // them, and 'F', which drops them.
    const DateTime dt = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1'230'000);
    // A lone letter picks a standard format, so "%d" is needed to print just the day, and "y"
    // alone gives "2024 March" while it means a two-digit year inside "d/M/y". Fractions are cut
    // to the width asked for, and "yyy" is a minimum width that still prints all of 2024.
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"dd.MM.yyyy", "05.03.2024"},
        {"dd.MM.yy", "05.03.24"},
        {"yyyy-MM", "2024-03"},
        {"yyyyMMddHHmmss", "20240305140709"},
        {"yyyy-MM-ddTHH:mm:ss.fffffff", "2024-03-05T14:07:09.1230000"},
        {"yyyy", "2024"},
        {"yyy yyyyy", "2024 02024"},
        {"d/M/y", "5/3/24"},
        {"%d", "5"},
        {"hh:mm tt", "02:07 PM"},
        {"h t", "2 P"},
        {"HH:mm:ss.FFFFFFF", "14:07:09.123"},
        {"ss.FFF", "09.123"},
        {"ss.fff", "09.123"},
        {"ss.F", "09.1"},
        {"ddd dddd MMM MMMM", "Tue Tuesday Mar March"},
        {"'lit''x' \"q\\\"\" \\d/:", "litx q\" d/:"},
        {"gg yyyy", "A.D. 2024"},
        // one letter: a standard format
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"g", "03/05/2024 14:07"},
        {"G", "03/05/2024 14:07:09"},
        {"", "03/05/2024 14:07:09"},
        {"s", "2024-03-05T14:07:09"},
        {"o", "2024-03-05T14:07:09.1230000"},
        {"u", "2024-03-05 14:07:09Z"},
        {"t", "14:07"},
        {"y", "2024 March"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dt.ToString(c.format), c.expected) << '"' << c.format << '"';
    }
    // On the 12-hour clock both hour 0 and hour 12 print as 12, so only the AM or PM mark tells
    // midnight from noon.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 5, 0).ToString("hh:mm tt h H"), "12:05 AM 12 0");
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 5, 0).ToString("hh:mm tt h H"), "12:05 PM 12 12");
    EXPECT_EQ(DateTime(2024, 1, 1).ToString("HH:mm:ss.FFF|ss.F"), "00:00:00|00");  // no fraction: no point
    EXPECT_EQ(DateTime(5, 3, 9).ToString("yy yyyy yyyyy dd.MM.yy"), "05 0005 00005 09.03.05");
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-ddTHH:mm:ss.fffffff"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::MinValue().ToString("dd.MM.yyyy"), "01.01.0001");
    // "o" adds a Z for a Utc value; the same ticks in the table above, without that kind, print no
    // suffix.
    EXPECT_EQ(DateTime::FromTicks(dt.Ticks(), DateTimeKind::Utc).ToString("o"), "2024-03-05T14:07:09.1230000Z");
}

TEST(DateTimeTest, MalformedFormatsThrow) {
    const DateTime dt(2024, 1, 1);
    // "H" works inside a longer format but is not a standard one on its own. The others ask for
    // more than seven fraction digits, leave a quote open, or end or repeat an escape with nothing
    // to apply it to.
    for (const char* format : {"x", "H", "ffffffff", "'abc", "abc\\", "%", "%%"}) {
        EXPECT_THROW(dt.ToString(format), ArgumentError) << '"' << format << '"';
    }
}

TEST(DateTimeTest, ParseExactReadsTheNumericFormats) {
    // Failure is an empty optional, not an exception, even for a bad format: "H" gives `nullopt`
    // here, while `ToString("H")` throws.
    const struct {
        const char* text;
        const char* format;
        std::optional<DateTime> expected;
    } cases[] = {
        {"05.03.2024", "dd.MM.yyyy", DateTime(2024, 3, 5)},
        {"05.03.29", "dd.MM.yy", DateTime(2029, 3, 5)},
        {"05.03.30", "dd.MM.yy", DateTime(1930, 3, 5)},  // two-digit years span 1930..2029
        {"5.3.30", "d.M.y", DateTime(1930, 3, 5)},
        {"2024-03", "yyyy-MM", DateTime(2024, 3, 1)},
        {"2024-3", "yyyy-M", DateTime(2024, 3, 1)},
        {"20240305140709", "yyyyMMddHHmmss", DateTime(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T14:07:09.1230000", "yyyy-MM-ddTHH:mm:ss.fffffff", DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1'230'000)},
        {"2024-03-05 10:20:30.5", "yyyy-MM-dd HH:mm:ss.FFF", DateTime(2024, 3, 5, 10, 20, 30, 500)},
        {"2024-03-05 10:20:30", "yyyy-MM-dd HH:mm:ss.FFF", DateTime(2024, 3, 5, 10, 20, 30)},  // ".F" is optional
        {"2024-03-05 12:30", "yyyy-MM-dd hh:mm", DateTime(2024, 3, 5, 0, 30, 0)},              // 12 without a mark is AM
        {"2024-03-05 12:30 PM", "yyyy-MM-dd hh:mm tt", DateTime(2024, 3, 5, 12, 30, 0)},
        {"2024-03-05 01:30 pm", "yyyy-MM-dd hh:mm tt", DateTime(2024, 3, 5, 13, 30, 0)},
        {"2024-03-05 13:30 PM", "yyyy-MM-dd HH:mm tt", DateTime(2024, 3, 5, 13, 30, 0)},
        {"03/05/2024", "d", DateTime(2024, 3, 5)},
        {"at 5 2024 1", "'at' d yyyy M", DateTime(2024, 1, 5)},
        {"x5 2024 1", "\\xd yyyy M", DateTime(2024, 1, 5)},
        {"0001", "yyyy", DateTime(1, 1, 1)},
        {"024", "yyy", DateTime(24, 1, 1)},
        {"5 5 2024 1", "d d yyyy M", DateTime(2024, 1, 5)},
        {"2024-3", "yyyy-MM", std::nullopt},
        {"2024", "yyy", std::nullopt},
        {"0000", "yyyy", std::nullopt},
        {"29.02.2023", "dd.MM.yyyy", std::nullopt},
        {"31.04.2024", "dd.MM.yyyy", std::nullopt},
        {" 29.02.2024", "dd.MM.yyyy", std::nullopt},
        {"29.02.2024 ", "dd.MM.yyyy", std::nullopt},
        {"13.13.2024", "dd.MM.yyyy", std::nullopt},
        {"2024-03-05 24:00", "yyyy-MM-dd HH:mm", std::nullopt},
        {"2024-03-05 13:30 AM", "yyyy-MM-dd HH:mm tt", std::nullopt},
        {"2024-03-05 13:30 PM", "yyyy-MM-dd hh:mm tt", std::nullopt},
        {"10:20:30.12", "HH:mm:ss.fff", std::nullopt},
        {"5 6 2024 1", "d d yyyy M", std::nullopt},
        {"05.03.2024", "dd/MM/yyyy", std::nullopt},
        {"05.03.2024", "H", std::nullopt},
        {"Mar 2024", "MMM yyyy", std::nullopt},  // names are not read back
        {"", "dd.MM.yyyy", std::nullopt},
    };
    // Doubled letters demand their full width, so "2024-3" fits "yyyy-M" but not "yyyy-MM". "yyy"
    // reads three digits only, so a year it printed as 2024 does not read back. A field given
    // twice must agree with itself, missing months and days become 1, and an hour of 13 cannot
    // stand with AM or with "hh".
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::ParseExact(c.text, c.format), c.expected) << '"' << c.text << "\" as \"" << c.format << '"';
    }
}

TEST(DateTimeTest, ParseExactRoundTripsTheGameFormats) {
    const DateTime dates[] = {DateTime(2024, 2, 29, 23, 59, 58), DateTime(1, 1, 1), DateTime(2029, 12, 31, 0, 0, 1)};
    for (const DateTime& dt : dates) {
        EXPECT_EQ(DateTime::ParseExact(dt.ToString("dd.MM.yyyy"), "dd.MM.yyyy"), dt.Date());
        EXPECT_EQ(DateTime::ParseExact(dt.ToString("yyyyMMddHHmmss"), "yyyyMMddHHmmss"), dt);
        // The text has lost the day, so parsing gives the first of the month: for 29 February the
        // expected value is 1 - 29 = -28 days away, 1 February.
        EXPECT_EQ(DateTime::ParseExact(dt.ToString("yyyy-MM"), "yyyy-MM"), dt.Date().AddDays(1 - dt.Day()));
    }
    // The last seven digits of this tick count are 1234567, so a loss in any place of the fraction
    // would show.
    const DateTime precise = DateTime::FromTicks(638452444291234567);
    EXPECT_EQ(DateTime::ParseExact(precise.ToString("yyyy-MM-ddTHH:mm:ss.fffffff"), "yyyy-MM-ddTHH:mm:ss.fffffff"), precise);
}

TEST(DateTimeTest, ParseExactWithoutADateUsesToday) {
    // Today is read on both sides of the call, because midnight may pass in between; the parsed
    // date must match one of the two readings.
    const DateTime before = DateTime::Today();
    const auto parsed = DateTime::ParseExact("10:20", "HH:mm");
    const DateTime after = DateTime::Today();
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(parsed->Date() == before || parsed->Date() == after);
    EXPECT_EQ(parsed->TimeOfDay(), TimeSpan(10, 20, 0));
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeTest, NowIsLocalWallClockTime) {
    const DateTime now = DateTime::Now();
    const DateTime utc = DateTime::UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    // This relies on the machine's clock: one set to a year before 2024 fails here.
    EXPECT_GE(now.Year(), 2024);
    // Subtraction ignores the kinds, so the difference is the zone's offset plus the moment
    // between the two clock readings. Offsets in use reach 14 hours, which leaves an hour to
    // spare.
    EXPECT_LT(std::abs((now - utc).TotalHours()), 15.0);  // within any zone's offset
}

}  // namespace
