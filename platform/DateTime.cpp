// Calendar date-time arithmetic, formatting and parsing with the managed runtime's Gregorian rules.
#include "DateTime.h"

#include "Errors.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr std::int64_t TicksPerMillisecond = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t TicksPerHour = TimeSpan::TicksPerHour;
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr int MillisPerDay = 86'400'000;
// Days from 1 January 0001 to 1 January 10000: 9999 * 365 plus 2499 - 99 + 24 leap days.
constexpr std::int64_t DaysTo10000 = 3'652'059;
// The exclusive bound for the amounts AddScaled takes; the product is formed in 64 bits because
// DaysTo10000 is already that wide.
constexpr std::int64_t MaxMillis = DaysTo10000 * MillisPerDay;
// Ticks from 1 January 0001 to 1 January 1970, which is 719,162 whole days. It converts between
// this type's count and the system clock's.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

// Entry m - 1 holds the days before month m, and entry m those up to its end, so the length of
// month m is days[m] - days[m - 1]. The thirteenth entry closes December.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr std::array<const char*, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 12> MonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first because FormatCustom indexes these tables with the number GetDayOfWeek
// computes.
constexpr std::array<const char*, 7> DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 7> DayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// 2000 is a leap year, 1900 is not.
bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const std::array<int, 13>& DaysToMonth(int year) { return LeapYear(year) ? DaysToMonth366 : DaysToMonth365; }

// Counts whole days since 1 January 0001, which is day 0, and returns the ticks at midnight. For 1
// March 2000, y is 1999: 729,635 + 499 - 19 + 4 + 60 + 1 - 1 = 730,179 days.
std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw ArgumentError("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const auto& days = DaysToMonth(year);
    // The month was checked first because it indexes the table here.
    if (day < 1 || day > days[month] - days[month - 1]) {
        throw ArgumentError("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const std::int64_t y = year - 1;
    const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TicksPerDay;
}

// Hour 24 and second 60 are refused, so the result stays below one day and can be added to a
// date's ticks without reaching the next day.
std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw ArgumentError("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond;
}

// Hands the value back unchanged so that callers can check it in the middle of an expression.
std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw ArgumentError("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    return ticks;
}

// Whole milliseconds the way the runtime rounds them: add a signed half, then truncate.
std::int64_t ScaledMillis(double value, int scale, std::int64_t limit, const char* message) {
    // 2.5 milliseconds become 3.0 and then 3, while -2.5 become -3.0 and then -3. Halves thus move
    // away from zero on both sides.
    const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Asking for "not inside" also catches NaN, which fails both comparisons. The test has to
    // precede the cast, because converting a double that does not fit the integer is undefined.
    if (!(millis > -static_cast<double>(limit) && millis < static_cast<double>(limit))) {
        throw ArgumentError(message);
    }
    const auto whole = static_cast<std::int64_t>(millis);
    if (whole <= -limit || whole >= limit) {
        throw ArgumentError(message);
    }
    return whole;
}

TimeSpan Interval(double value, int scale) {
    if (std::isnan(value)) {
        throw ArgumentError("TimeSpan does not accept floating point Not-a-Number values.");
    }
    // Any count below this can be multiplied by TicksPerMillisecond without overflowing 64 bits.
    constexpr std::int64_t limit = INT64_MAX / TicksPerMillisecond;
    return TimeSpan(ScaledMillis(value, scale, limit, "TimeSpan overflowed because the duration is too long.") *
                    TicksPerMillisecond);
}

// Offset of the local time zone at a local wall-clock time, in seconds east of UTC.
std::int64_t LocalOffsetSeconds(std::int64_t localTicks) {
    // Answers 0, the same as UTC, when the system cannot convert the time.
    const auto offsetAt = [](std::int64_t unixSeconds) -> std::int64_t {
        const auto t = static_cast<std::time_t>(unixSeconds);
        std::tm parts{};
        if (localtime_r(&t, &parts) == nullptr) {
            return 0;
        }
        return parts.tm_gmtoff;
    };
    // The wall clock is first looked up as if it were UTC, which gives an approximate offset; the
    // second lookup uses the instant corrected by it. At 12:00 in a zone two hours east, the first
    // asks about 12:00 UTC and the second about 10:00 UTC. This matters near a change of the
    // zone's offset.
    const std::int64_t wall = (localTicks - UnixEpochTicks) / TicksPerSecond;
    return offsetAt(wall - offsetAt(wall));
}

// Pads with zeros but never cuts: 7 with two digits gives "07", 2024 with two gives "2024". The
// value must not be negative, or the zeros would land before its sign.
void AppendDigits(std::string& out, std::int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// Length of the run of one repeated character at pos, 4 for "yyyy". The position must lie inside
// the format.
int RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return static_cast<int>(end - pos);
}

// A quoted run starting at pos; backslash escapes work inside it. Returns the length taken.
std::size_t QuotedText(std::string_view format, std::size_t pos, std::string& text) {
    // Only the same character closes the run, so a double quote can stand inside single quotes as
    // plain text.
    const char quote = format[pos];
    std::size_t i = pos + 1;
    while (i < format.size()) {
        const char ch = format[i++];
        if (ch == quote) {
            // The length includes both quote marks: "'T'" appends T and returns 3, which takes the
            // caller past the closing quote.
            return i - pos;
        }
        if (ch == '\\') {
            if (i >= format.size()) {
                throw ArgumentError("Input string was not in a correct format.");
            }
            text += format[i++];
        } else {
            text += ch;
        }
    }
    // Reached when the format ends inside the quotes. ToString lets the error out, while
    // ParseExact turns it into nullopt.
    throw ArgumentError(std::string("Cannot find a matching quote character for the character '") + quote + "'.");
}

// The one-letter standard formats as the invariant culture spells them.
std::string_view StandardPattern(char letter) {
    switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    // Both letters share a pattern; for 'U', ToString first shifts the time to UTC.
    case 'F': case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm': case 'M': return "MMMM dd";
    case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
    case 'r': case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    // The final Z is quoted text, as GMT is in 'r'. ToString shifts the clock only for 'U', so
    // these two print the stored time as it is.
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y': case 'Y': return "yyyy MMMM";
    default: throw ArgumentError("Input string was not in a correct format.");
    }
}

// The token length picks the form: -12,600 seconds are 210 minutes west, written "-3" for one
// letter, "-03" for two and "-03:30" for three or more.
void AppendOffset(std::string& out, std::int64_t offsetSeconds, int tokenLen) {
    out += offsetSeconds < 0 ? '-' : '+';
    const std::int64_t minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    if (tokenLen <= 1) {
        AppendDigits(out, minutes / 60, 1);
    } else {
        AppendDigits(out, minutes / 60, 2);
        if (tokenLen >= 3) {
            out += ':';
            AppendDigits(out, minutes % 60, 2);
        }
    }
}

// Walks the pattern one token at a time. Each case appends its text and leaves in tokenLen how
// many pattern characters it used up, and the end of the loop moves on by that many. A new case
// that reads more than one character must set it too.
std::string FormatCustom(DateTime dt, std::string_view format) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int tokenLen = 1;
        switch (ch) {
        case 'g':
            tokenLen = RepeatCount(format, i);
            out += "A.D.";
            break;
        case 'h': {
            tokenLen = RepeatCount(format, i);
            // Midnight and noon both leave 0 here and are written as 12.
            const int hour12 = dt.Hour() % 12;
            // More than two letters still mean two digits; the whole run is consumed all the same.
            // Hours, minutes and seconds follow the same rule.
            AppendDigits(out, hour12 == 0 ? 12 : hour12, tokenLen > 2 ? 2 : tokenLen);
            break;
        }
        case 'H':
            tokenLen = RepeatCount(format, i);
            AppendDigits(out, dt.Hour(), tokenLen > 2 ? 2 : tokenLen);
            break;
        case 'm':
            tokenLen = RepeatCount(format, i);
            AppendDigits(out, dt.Minute(), tokenLen > 2 ? 2 : tokenLen);
            break;
        case 's':
            tokenLen = RepeatCount(format, i);
            AppendDigits(out, dt.Second(), tokenLen > 2 ? 2 : tokenLen);
            break;
        case 'f':
        case 'F': {
            tokenLen = RepeatCount(format, i);
            // A tick is a ten-millionth of a second, so there are no more than seven digits to
            // show.
            if (tokenLen > 7) {
                throw ArgumentError("Input string was not in a correct format.");
            }
            std::int64_t fraction = dt.Ticks() % TicksPerSecond;
            // Drops the digits not asked for without rounding: 1,299,999 ticks shown with "ff"
            // give 12.
            for (int k = tokenLen; k < 7; ++k) {
                fraction /= 10;
            }
            int digits = tokenLen;
            // 'F' also drops trailing zeros: 1,200,000 ticks with "FFF" are first cut to 120 and
            // then shortened to "12".
            if (ch == 'F') {
                while (digits > 0 && fraction % 10 == 0) {
                    fraction /= 10;
                    --digits;
                }
            }
            if (digits > 0) {
                // The padding restores zeros right after the point, so 500,000 ticks with "ff"
                // give "05" and not "5".
                AppendDigits(out, fraction, digits);
            } else if (!out.empty() && out.back() == '.') {
                out.pop_back();  // nothing after the point: drop it too
            }
            break;
        }
        case 't':
            tokenLen = RepeatCount(format, i);
            if (tokenLen == 1) {
                out += dt.Hour() < 12 ? 'A' : 'P';
            } else {
                out += dt.Hour() < 12 ? "AM" : "PM";
            }
            break;
        case 'd':
            tokenLen = RepeatCount(format, i);
            // One or two letters write the day of the month, three the short weekday name, and
            // more the full one.
            if (tokenLen <= 2) {
                AppendDigits(out, dt.Day(), tokenLen);
            } else {
                const auto day = static_cast<std::size_t>(dt.GetDayOfWeek());
                out += tokenLen == 3 ? DayAbbreviations[day] : DayNames[day];
            }
            break;
        case 'M':
            tokenLen = RepeatCount(format, i);
            if (tokenLen <= 2) {
                AppendDigits(out, dt.Month(), tokenLen);
            } else {
                const auto month = static_cast<std::size_t>(dt.Month() - 1);
                out += tokenLen == 3 ? MonthAbbreviations[month] : MonthNames[month];
            }
            break;
        case 'y':
            tokenLen = RepeatCount(format, i);
            // For 2005, "y" gives "5" and "yy" gives "05". From three letters on the full year is
            // written, padded to the run's length.
            if (tokenLen <= 2) {
                AppendDigits(out, dt.Year() % 100, tokenLen);
            } else {
                AppendDigits(out, dt.Year(), tokenLen);
            }
            break;
        case 'z':
            // The local zone's offset, whatever the kind (the runtime's compatible behaviour).
            tokenLen = RepeatCount(format, i);
            AppendOffset(out, LocalOffsetSeconds(dt.Ticks()), tokenLen);
            break;
        case 'K':
            // An Unspecified time writes nothing here, so text in the 'o' format shows which of
            // the three kinds it came from.
            if (dt.Kind() == DateTimeKind::Utc) {
                out += 'Z';
            } else if (dt.Kind() == DateTimeKind::Local) {
                AppendOffset(out, LocalOffsetSeconds(dt.Ticks()), 3);
            }
            break;
        case ':':
        case '/':
            out += ch;
            break;
        case '\'':
        case '"':
            tokenLen = static_cast<int>(QuotedText(format, i, out));
            break;
        case '%':
            // '%' lets a single letter be used as a custom pattern, since ToString takes a
            // one-character format for a standard one: "%d" on the fifth gives "5". Refusing "%%"
            // also keeps the recursion below to a single level.
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                throw ArgumentError("Input string was not in a correct format.");
            }
            out += FormatCustom(dt, format.substr(i + 1, 1));
            tokenLen = 2;
            break;
        case '\\':
            // A backslash has to be followed by the character it makes literal.
            if (i + 1 >= format.size()) {
                throw ArgumentError("Input string was not in a correct format.");
            }
            out += format[i + 1];
            tokenLen = 2;
            break;
        default:
            out += ch;
            break;
        }
        i += static_cast<std::size_t>(tokenLen);
    }
    return out;
}

// Parsing state: -1 marks a part the text did not give.
struct ParsedParts {
    // -1 can serve as the mark because the digits read from the text never make a negative number.
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
    std::int64_t fractionTicks = -1;
    int timeMark = -1;  // 0 AM, 1 PM
    // Set by the letter 'h'; ParseExact then limits the hour to 12 and applies the AM or PM mark.
    bool hour12 = false;
    bool twoDigitYear = false;
};

// Reads the text from left to right. A method that fails leaves the position where it was, so
// ParseByFormat can try "PM" after "AM" did not match. The cursor holds only a view, so the text
// has to outlive it.
class ParseCursor {
public:
    explicit ParseCursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool Match(char ch) {
        if (pos_ < text_.size() && text_[pos_] == ch) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Between minDigits and maxDigits decimal digits.
    bool Digits(int minDigits, int maxDigits, int& value) {
        std::size_t start = pos_;
        value = 0;
        // Takes as many digits as it can up to maxDigits, so "123" read with a limit of two gives
        // 12 and leaves the 3.
        while (static_cast<int>(pos_ - start) < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        if (static_cast<int>(pos_ - start) < minDigits) {
            pos_ = start;
            return false;
        }
        return true;
    }
    // One pattern letter's digits: a single letter takes one or two, more letters exactly that many.
    bool PatternDigits(int tokenLen, int& value) { return tokenLen == 1 ? Digits(1, 2, value) : Digits(tokenLen, tokenLen, value); }
    // Only the text is folded to upper case; the word passed in must already be upper case.
    bool MatchWordIgnoreCase(std::string_view word) {
        // The position never passes the end of the text, so this subtraction cannot wrap round.
        if (text_.size() - pos_ < word.size()) {
            return false;
        }
        for (std::size_t k = 0; k < word.size(); ++k) {
            char c = text_[pos_ + k];
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
            if (c != word[k]) {
                return false;
            }
        }
        pos_ += word.size();
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A part may occur more than once in a pattern if the values agree. "HH hh" fails on "15 03",
// because both fill the same hour with different numbers.
bool SetPart(int& part, int value) {
    if (part == -1) {
        part = value;
        return true;
    }
    return part == value;
}

// Matches the text against the pattern and fills the parts without judging their ranges. True does
// not mean the text was used up; ParseExact checks that. After false the parts may be half filled,
// and an unclosed quote in the pattern throws instead of returning.
bool ParseByFormat(ParseCursor& text, std::string_view format, ParsedParts& parts) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        int tokenLen = 1;
        int value = 0;
        switch (ch) {
        case 'y':
            tokenLen = RepeatCount(format, i);
            // Only notes that the century is missing; ParseExact adds it once the whole text has
            // been read.
            if (tokenLen <= 2) {
                parts.twoDigitYear = true;
            }
            if (!text.PatternDigits(tokenLen, value) || !SetPart(parts.year, value)) {
                return false;
            }
            break;
        case 'M':
        case 'd':
            tokenLen = RepeatCount(format, i);
            if (tokenLen > 2) {
                return false;  // names are not read back
            }
            if (!text.PatternDigits(tokenLen, value) || !SetPart(ch == 'M' ? parts.month : parts.day, value)) {
                return false;
            }
            break;
        case 'h':
        case 'H':
        case 'm':
        case 's': {
            tokenLen = RepeatCount(format, i);
            // A reference, so the value goes straight into the chosen field; 'h' and 'H' share the
            // hour.
            int& part = ch == 'm' ? parts.minute : ch == 's' ? parts.second : parts.hour;
            if (ch == 'h') {
                parts.hour12 = true;
            }
            // Three or more letters read two digits, matching what FormatCustom writes for them.
            if (!text.PatternDigits(tokenLen < 2 ? 1 : 2, value) || !SetPart(part, value)) {
                return false;
            }
            break;
        }
        case 'f':
        case 'F': {
            tokenLen = RepeatCount(format, i);
            if (tokenLen > 7) {
                return false;
            }
            int digits = 0;
            int read = 0;
            // Reads digit by digit so that 'F' can stop early, even after none, while 'f' needs
            // its full count.
            while (read < tokenLen && text.Digits(1, 1, value)) {
                digits = digits * 10 + value;
                ++read;
            }
            if (ch == 'f' && read < tokenLen) {
                return false;
            }
            // Scales the digits to ticks by their place after the point: "25" is 25 with two
            // digits read, and five more factors of ten make 2,500,000.
            std::int64_t ticks = digits;
            for (int k = read; k < 7; ++k) {
                ticks *= 10;
            }
            if (parts.fractionTicks == -1) {
                parts.fractionTicks = ticks;
            } else if (parts.fractionTicks != ticks) {
                return false;
            }
            break;
        }
        case 't': {
            tokenLen = RepeatCount(format, i);
            int mark = -1;
            if (tokenLen == 1) {
                if (text.Match('A')) {
                    mark = 0;
                } else if (text.Match('P')) {
                    mark = 1;
                }
            } else if (text.MatchWordIgnoreCase("AM")) {
                mark = 0;
            } else if (text.MatchWordIgnoreCase("PM")) {
                mark = 1;
            }
            if (mark == -1 || !SetPart(parts.timeMark, mark)) {
                return false;
            }
            break;
        }
        // Era, offset and kind marks are not read back, so a pattern holding one of them fails,
        // the standard 'o' included.
        case 'g':
        case 'z':
        case 'K':
            return false;
        case '\'':
        case '"': {
            std::string literal;
            tokenLen = static_cast<int>(QuotedText(format, i, literal));
            for (char c : literal) {
                if (!text.Match(c)) {
                    return false;
                }
            }
            break;
        }
        case '%':
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                return false;
            }
            // Only the '%' itself is consumed; the next round of the loop reads the letter after
            // it.
            break;
        case '\\':
            if (i + 1 >= format.size() || !text.Match(format[i + 1])) {
                return false;
            }
            tokenLen = 2;
            break;
        case '.':
            if (!text.Match('.')) {
                // ".F" lets the point go with the optional fraction.
                if (i + 1 < format.size() && format[i + 1] == 'F') {
                    // Steps over the point and the whole run of F, so "ss.FFF" accepts "07".
                    // fractionTicks stays at -1 unless another token sets it.
                    tokenLen = 1 + RepeatCount(format, i + 1);
                    break;
                }
                return false;
            }
            break;
        default:
            // All other characters, such as spaces, ':' and '/', must stand in the text exactly as
            // in the pattern.
            if (!text.Match(ch)) {
                return false;
            }
            break;
        }
        i += static_cast<std::size_t>(tokenLen);
    }
    return true;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// The parts may have either sign and exceed their usual range: 25 hours make one day and one hour.
// The sum is formed in 64 bits, where four int arguments cannot overflow it.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds) {
    const std::int64_t totalSeconds =
        (static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
         static_cast<std::int64_t>(minutes) * 60 + seconds);
    // Tested in seconds, before the multiplication that could overflow.
    if (totalSeconds > INT64_MAX / TicksPerSecond || totalSeconds < INT64_MIN / TicksPerSecond) {
        throw ArgumentError("TimeSpan overflowed because the duration is too long.");
    }
    ticks_ = totalSeconds * TicksPerSecond;
}

// The scale is the number of milliseconds in one unit, so half a day becomes 43,200,000
// milliseconds.
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, MillisPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }

// The parts are cut towards zero and carry the sign of the whole: minus 90 minutes has Hours -1
// and Minutes -30. Days is the only one not reduced by a larger unit.
int TimeSpan::Days() const noexcept { return static_cast<int>(ticks_ / TicksPerDay); }
int TimeSpan::Hours() const noexcept { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
int TimeSpan::Minutes() const noexcept { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
int TimeSpan::Seconds() const noexcept { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
int TimeSpan::Milliseconds() const noexcept { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

// Multiplying by the reciprocal, not dividing, is what the runtime does; keep its last bits.
double TimeSpan::TotalDays() const noexcept { return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerDay)); }
double TimeSpan::TotalHours() const noexcept { return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerHour)); }
double TimeSpan::TotalMinutes() const noexcept { return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerMinute)); }
double TimeSpan::TotalSeconds() const noexcept { return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerSecond)); }

// Clamps to the whole milliseconds a tick count can hold. The largest duration would come out with
// a fraction above maxMillis and is brought down to it.
double TimeSpan::TotalMilliseconds() const noexcept {
    const double millis = static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerMillisecond));
    constexpr double maxMillis = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    constexpr double minMillis = static_cast<double>(INT64_MIN / TicksPerMillisecond);
    return millis > maxMillis ? maxMillis : millis < minMillis ? minMillis : millis;
}

TimeSpan TimeSpan::operator-() const {
    // The smallest 64-bit number has no positive counterpart, so negating it would overflow.
    if (ticks_ == INT64_MIN) {
        throw ArgumentError("Negating the minimum value of a twos complement number is invalid.");
    }
    return TimeSpan(-ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    // The builtin reports an overflow instead of running into one, which would be undefined for
    // signed numbers.
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) {
        throw ArgumentError("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference)) {
        throw ArgumentError("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(difference);
}

// ---- DateTime ----

DateTime::DateTime(int year, int month, int day) : data_(static_cast<std::uint64_t>(DateToTicks(year, month, day))) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind) {
    if (millisecond < 0 || millisecond > 999) {
        throw ArgumentError("Millisecond must be between 0 and 999.");
    }
    // The checks inside both helpers run before the sum is used, and the time and milliseconds
    // together stay below one day, so the date cannot spill over.
    const std::int64_t ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
                               millisecond * TicksPerMillisecond;
    *this = FromTicks(CheckedTicks(ticks), kind);
}

// Packs both values into one word: the ticks in the low bits, the kind from KindShift upwards.
// Rejecting negative ticks matters here, because their sign bits would overwrite the kind.
DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    const int kindValue = static_cast<int>(kind);
    if (kindValue < 0 || kindValue > 2) {
        throw ArgumentError("Invalid DateTimeKind value.");
    }
    return DateTime(static_cast<std::uint64_t>(CheckedTicks(ticks)) |
                    (static_cast<std::uint64_t>(kindValue) << KindShift));
}

// Takes the packed word as it is and checks only its ticks. Unlike FromTicks it lets the kind
// value 3 through, which Kind reports as Local.
DateTime DateTime::FromBinaryRaw(std::uint64_t data) {
    if ((data & TicksMask) > static_cast<std::uint64_t>(MaxTicks)) {
        throw ArgumentError("The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    return DateTime(data);
}

DateTime DateTime::UtcNow() {
    using Ticks100ns = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Cuts a finer system clock down to ticks; floor rounds towards the past, also for instants
    // before 1970.
    const auto sinceEpoch = std::chrono::floor<Ticks100ns>(std::chrono::system_clock::now().time_since_epoch());
    return FromTicks(UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

// Here the UTC instant is known, so a single lookup gives the offset; LocalOffsetSeconds starts
// from a wall clock and needs two. If the lookup fails, the UTC clock is returned marked as Local.
DateTime DateTime::Now() {
    const std::int64_t utc = UtcNow().Ticks();
    const auto unixSeconds = static_cast<std::time_t>((utc - UnixEpochTicks) / TicksPerSecond);
    std::tm parts{};
    const std::int64_t offset = localtime_r(&unixSeconds, &parts) != nullptr ? parts.tm_gmtoff : 0;
    return FromTicks(utc + offset * TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) {
        throw ArgumentError("Year must be between 1 and 9999.");
    }
    return LeapYear(year);
}

// The month is checked here because it indexes the table, and the year is checked by IsLeapYear.
// February 1900 has 28 days.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw ArgumentError("Month must be between one and twelve.");
    }
    const auto& days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

DateTimeKind DateTime::Kind() const noexcept {
    switch (data_ >> KindShift) {
    case 0: return DateTimeKind::Unspecified;
    case 1: return DateTimeKind::Utc;
    default: return DateTimeKind::Local;  // 3 is local time in the repeated hour of a DST change
    }
}

void DateTime::GetDate(int& year, int& month, int& day) const noexcept {
    // Split the day count into 400-, 100-, 4- and 1-year cycles.
    std::int64_t n = Ticks() / TicksPerDay;
    // 400 years have 400 * 365 + 97 = 146,097 days, 100 years 36,524 and 4 years 1461.
    const std::int64_t y400 = n / 146'097;
    n -= y400 * 146'097;
    std::int64_t y100 = n / 36'524;
    // A 400-year cycle is one day longer than four centuries, so its last day would count as a
    // fifth century. On 31 December 2000, n is 146,096 and the division gives 4, yet the day
    // belongs to the fourth century.
    if (y100 == 4) {
        y100 = 3;
    }
    n -= y100 * 36'524;
    const std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    // The same for a leap year's last day: n is 1460 within the four years, and 1460 / 365 would
    // name a fifth year.
    if (y1 == 4) {
        y1 = 3;
    }
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& days = DaysToMonth(year);
    int m = 1;
    // n is now the zero-based day of the year. In a common year 59 passes the entries 31 and 59
    // and stops at month 3, day 1. The last entry is larger than n, so the loop ends by December.
    while (n >= days[m]) {
        ++m;
    }
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

// Year, Month and Day each repeat the whole split; code that needs more than one of them can call
// GetDate once.
int DateTime::Year() const noexcept {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const noexcept {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const noexcept {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return d;
}

// For 1 March of a leap year this is 60 + 1 = 61, so 1 January counts as 1.
int DateTime::DayOfYear() const noexcept {
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    return DaysToMonth(y)[m - 1] + d;
}

// Day 0, 1 January 0001, was a Monday; adding 1 makes it 1 and puts Sunday at 0, the order of the
// name tables.
DayOfWeek DateTime::GetDayOfWeek() const noexcept {
    return static_cast<DayOfWeek>((Ticks() / TicksPerDay + 1) % 7);
}

int DateTime::Hour() const noexcept { return static_cast<int>((Ticks() / TicksPerHour) % 24); }
int DateTime::Minute() const noexcept { return static_cast<int>((Ticks() / TicksPerMinute) % 60); }
int DateTime::Second() const noexcept { return static_cast<int>((Ticks() / TicksPerSecond) % 60); }
int DateTime::Millisecond() const noexcept { return static_cast<int>((Ticks() / TicksPerMillisecond) % 1000); }

DateTime DateTime::Date() const noexcept { return WithTicks(Ticks() - Ticks() % TicksPerDay); }

TimeSpan DateTime::TimeOfDay() const noexcept { return TimeSpan(Ticks() % TicksPerDay); }

DateTime DateTime::AddTicks(std::int64_t value) const {
    const std::int64_t ticks = Ticks();
    // Both limits are formed from ticks, which is in range, so neither comparison can overflow
    // however large the value is.
    if (value > MaxTicks - ticks || value < -ticks) {
        throw ArgumentError("The added or subtracted value results in an un-representable DateTime.");
    }
    return WithTicks(ticks + value);
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

// The amount is rounded to whole milliseconds before it is added: AddSeconds(0.0004) changes
// nothing. Use AddTicks or Add for finer steps.
DateTime DateTime::AddScaled(double value, int scale) const {
    const std::int64_t millis = ScaledMillis(value, scale, MaxMillis, "Value to add was out of range.");
    return AddTicks(millis * TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, MillisPerDay); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) {
        throw ArgumentError("Months value must be between +/-120000.");
    }
    int y = 0, m = 0, d = 0;
    GetDate(y, m, d);
    // Months counted from January of the current year, starting at 0. November plus 3 gives 13,
    // which is February of the next year.
    const int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Integer division cuts towards zero, so negative counts need their own formula. February
        // minus 14 gives i = -13: the month is 12 + (-12 % 12) = 12 and the year moves by -24 / 12
        // = -2.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) {
        throw ArgumentError("The added or subtracted value results in an un-representable DateTime.");
    }
    // A day the target month lacks becomes its last one: 31 January 2024 plus one month is 29
    // February. Going back a month then gives 29 January, so the steps do not undo each other. The
    // time of day is kept.
    const int last = DaysInMonth(y, m);
    return WithTicks(DateToTicks(y, m, d > last ? last : d) + Ticks() % TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    // The bound keeps the product below within what AddMonths accepts. 29 February plus one year
    // becomes 28 February through the same shortening of the day.
    if (years < -10'000 || years > 10'000) {
        throw ArgumentError("Years value must be between +/-10000.");
    }
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t ticks = Ticks();
    const std::int64_t delta = value.Ticks();
    // Tests that ticks - delta lies between 0 and MaxTicks, rearranged so that even the most
    // negative delta cannot overflow. A negative duration moves the time forward.
    if (ticks - MaxTicks > delta || ticks < delta) {
        throw ArgumentError("The added or subtracted value results in an un-representable DateTime.");
    }
    return WithTicks(ticks - delta);
}

// Compares the stored clocks and ignores their kinds, so a Local and a UTC time are not brought to
// one zone first. The result is negative when the other time is later.
TimeSpan DateTime::Subtract(DateTime value) const noexcept { return TimeSpan(Ticks() - value.Ticks()); }

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) {
        format = "G";
    }
    // One character is taken as a standard format, not as a custom letter: "d" gives the whole
    // date, and "%d" only the day.
    if (format.size() == 1) {
        DateTime shown = *this;
        // A time that is not marked Utc, Unspecified included, is taken as local and shifted. Near
        // either end of the calendar the shifted ticks can leave the range, and FromTicks then
        // throws.
        if (format[0] == 'U' && Kind() != DateTimeKind::Utc) {
            shown = FromTicks(Ticks() - LocalOffsetSeconds(Ticks()) * TicksPerSecond, DateTimeKind::Utc);
        }
        return FormatCustom(shown, StandardPattern(format[0]));
    }
    return FormatCustom(*this, format);
}

// Reads the text in three steps: match it against the pattern, settle the century and the
// twelve-hour clock, then fill in missing parts and build the date. Bad text, a bad pattern and an
// impossible date all give nullopt.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    ParsedParts parts;
    ParseCursor cursor(text);
    try {
        if (format.empty()) {
            return std::nullopt;
        }
        if (format.size() == 1) {
            format = StandardPattern(format[0]);
        }
        // Text left over after the pattern is a failure too.
        if (!ParseByFormat(cursor, format, parts) || !cursor.AtEnd()) {
            return std::nullopt;
        }
    } catch (const ArgumentError&) {
        return std::nullopt;  // a malformed format text
    }
    if (parts.twoDigitYear && parts.year != -1) {
        if (parts.year >= 100) {
            return std::nullopt;
        }
        // Two-digit years fall in 1930..2029, the invariant calendar's window.
        parts.year += parts.year > 29 ? 1900 : 2000;
    }
    if (parts.hour12) {
        // The hour is known here, because the letter 'h' fails without digits.
        if (parts.hour > 12) {
            return std::nullopt;
        }
        // 3 PM becomes 15 and 12 PM stays 12. With AM, or with no mark at all, 12 becomes 0.
        if (parts.timeMark == 1) {
            parts.hour = parts.hour == 12 ? 12 : parts.hour + 12;
        } else if (parts.hour == 12) {
            parts.hour = 0;
        }
    } else if ((parts.timeMark == 0 && parts.hour >= 12) || (parts.timeMark == 1 && parts.hour < 12)) {
        // With a 24-hour clock the mark must agree with the hour: "14 AM" and "09 PM" are both
        // refused.
        return std::nullopt;
    }
    // Without any date part the result falls on today, so "HH:mm" gives that time today. A year
    // alone means its 1 January.
    if (parts.year == -1 || parts.month == -1 || parts.day == -1) {
        if (parts.month == -1 && parts.day == -1) {
            if (parts.year == -1) {
                const DateTime today = Now();
                // All three parts come from a single reading of the clock, so they cannot mix two
                // days around midnight.
                today.GetDate(parts.year, parts.month, parts.day);
            } else {
                parts.month = 1;
                parts.day = 1;
            }
        } else {
            // With a month or a day given, a missing year is the current one and the other missing
            // part is 1: "MM" reading "03" gives 1 March of this year.
            if (parts.year == -1) {
                parts.year = Now().Year();
            }
            if (parts.month == -1) {
                parts.month = 1;
            }
            if (parts.day == -1) {
                parts.day = 1;
            }
        }
    }
    try {
        // The constructor does the range checks the parser left out, so 31 April or minute 75
        // throws here and ends as nullopt. Missing time parts count as zero.
        DateTime result(parts.year, parts.month, parts.day, parts.hour == -1 ? 0 : parts.hour,
                        parts.minute == -1 ? 0 : parts.minute, parts.second == -1 ? 0 : parts.second);
        // The fraction is added separately because the constructor takes nothing finer than
        // milliseconds.
        return parts.fractionTicks > 0 ? result.AddTicks(parts.fractionTicks) : result;
    } catch (const ArgumentError&) {
        return std::nullopt;
    }
}
