// Managed-runtime number texts: digit strings of 7/15 significant digits, then standard or custom formats.
#include "NumberFormat.h"

#include "Errors.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace NumberFormat {
namespace {

constexpr int FloatPrecision = 7;
constexpr int DoublePrecision = 15;
// The largest magnitudes, 2147483648 and 9223372036854775808, have 10 and 19 digits, so keeping
// this many drops nothing.
constexpr int Int32Precision = 10;
constexpr int Int64Precision = 19;

// A decimal value 0.d1d2d3... x 10^scale. Zero has no digits.
struct Number {
    // The first digit is not '0', and trailing zeros are stripped by whoever builds or rounds the
    // number. An empty string is how the other functions recognise zero.
    std::string digits;
    // When positive, the count of digits before the point: 123.4 is "1234" with scale 3, and 0.05
    // is "5" with scale -1.
    int scale = 0;
    // May be set on a zero made from -0.0 until RoundNumber or FormatCustom clears it.
    bool negative = false;
};

bool IsAsciiDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// Keep pos digits, rounding half away from zero on the next one; trailing zeros go.
void RoundNumber(Number& n, int pos) {
    // pos may be zero or negative, because callers pass scale plus decimals. At a negative pos
    // nothing is kept; at zero the first digit alone decides, so 0.005 to two places ("5", scale
    // -2, pos 0) becomes "1" with scale -1, which is 0.01.
    std::string& d = n.digits;
    const int length = static_cast<int>(d.size());
    int i = 0;
    while (i < pos && i < length) {
        ++i;
    }
    if (i == pos && i < length && d[static_cast<std::size_t>(i)] >= '5') {
        // Nines that take a carry would become trailing zeros, so they are dropped: "1996" cut to
        // 3 digits steps back over both nines and ends as "2", with the scale still giving its
        // place.
        while (i > 0 && d[static_cast<std::size_t>(i - 1)] == '9') {
            --i;
        }
        if (i > 0) {
            ++d[static_cast<std::size_t>(i - 1)];
        } else {
            // The digits kept were all nines, or none were kept, so the carry makes a new leading
            // digit: 9.96 to two digits goes from scale 1 to "1" with scale 2, which is 10.
            ++n.scale;
            d[0] = '1';
            i = 1;
        }
    } else {
        // Reached when rounding down and also when there are fewer digits than pos, so trailing
        // zeros go in both cases.
        while (i > 0 && d[static_cast<std::size_t>(i - 1)] == '0') {
            --i;
        }
    }
    if (i == 0) {
        n.scale = 0;
        n.negative = false;  // nothing left: no "-0"
    }
    d.resize(static_cast<std::size_t>(i));
}

// Reads to_chars' scientific text "d.ddde+XX" into a Number.
Number FromScientific(const char* first, const char* last, bool negative) {
    Number n;
    n.negative = negative;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p != '.') {
            n.digits += *p;
        }
    }
    int exponent = 0;
    if (p != last) {
        ++p;
        // from_chars takes a minus sign but not a plus, so the plus is stepped over by hand.
        if (p != last && *p == '+') {
            ++p;
        }
        std::from_chars(p, last, exponent);
    }
    // The text has one digit before its point and a Number has none, hence the one more:
    // "1.25e+02" gives "125" with scale 3.
    n.scale = exponent + 1;
    return n;
}

// The value's first `precision` significant digits, exactly from the binary value; an exact
// tie rounds up, as the runtime's conversion does.
Number FromDouble(double value, int precision) {
    // signbit also sees the sign of -0.0, which a comparison with zero would miss.
    const bool negative = std::signbit(value);
    // Zero leaves here because to_chars would give the digit "0", and zero must have no digits.
    if (value == 0) {
        Number zero;
        zero.negative = negative;
        return zero;
    }
    const double magnitude = std::fabs(value);
    // One guard digit decides, unless it reads 5: then it may be a rounded tail, so look at all digits.
    std::array<char, 48> guarded{};
    // In scientific form the precision counts digits after the point, so this yields precision + 1
    // significant digits, the last being the guard.
    auto result = std::to_chars(guarded.data(), guarded.data() + guarded.size(), magnitude,
                                std::chars_format::scientific, precision);
    Number n = FromScientific(guarded.data(), result.ptr, negative);
    if (n.digits.back() == '5') {
        std::array<char, 800> exact{};  // a double has at most 767 significant decimal digits
        // With 780 places nothing is rounded off, so the digit RoundNumber looks at is the true
        // one and not a 4 followed by nines that was rounded up to 5.
        result = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude, std::chars_format::scientific, 780);
        n = FromScientific(exact.data(), result.ptr, negative);
    }
    // Example: 2.675f is really 2.67499995..., whose eight digits read 2.6750000; cut to seven
    // this is "2675" with scale 1, and a later "F2" rounds that to 2.68.
    RoundNumber(n, precision);
    return n;
}

Number FromInteger(std::int64_t value) {
    Number n;
    n.negative = value < 0;
    // Negating in unsigned arithmetic gives the right magnitude for the lowest 64-bit value too,
    // whose signed negation would overflow.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude != 0) {
        n.digits = std::to_string(magnitude);
        // The scale is taken before the zeros are stripped, so 1200 becomes "12" with scale 4. The
        // strip loop ends because a nonzero magnitude has a nonzero digit.
        n.scale = static_cast<int>(n.digits.size());
        while (n.digits.back() == '0') {
            n.digits.pop_back();
        }
    }
    return n;
}

double ToDouble(const Number& n) {
    if (n.digits.empty()) {
        return 0.0;
    }
    // Turns the fraction form into a whole number with an exponent: "1234" with scale 3 is written
    // "1234e-1".
    const std::string text = n.digits + "e" + std::to_string(n.scale - static_cast<int>(n.digits.size()));
    // When the digits round up past the largest double, from_chars leaves this 0. The round-trip
    // test in FormatReal then fails and the longer form is used.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return n.negative ? -value : value;
}

// A standard format is one letter and up to two digits; 0 means a custom pattern.
char ParseStandardFormat(std::string_view format, int& digits) {
    // -1 tells the caller that no digit count was written, which differs from a written 0: "F"
    // gives two decimals, "F0" none.
    digits = -1;
    if (format.empty()) {
        return 'G';
    }
    const char letter = format[0];
    if (IsAsciiLetter(letter)) {
        std::size_t i = 1;
        int n = -1;
        if (i < format.size() && IsAsciiDigit(format[i])) {
            n = format[i++] - '0';
            while (i < format.size() && IsAsciiDigit(format[i])) {
                n = n * 10 + (format[i++] - '0');
                // Stopping here leaves a third digit unread, so "F123" does not reach the end and
                // counts as a custom pattern. Leading zeros do not use up the limit: "F005" reads
                // as 5.
                if (n >= 10) {
                    break;
                }
            }
        }
        if (i == format.size()) {
            digits = n;
            return letter;
        }
    }
    return 0;
}

// Marked noreturn so that FormatStandard may end its default case without returning a string.
[[noreturn]] void InvalidFormat() { throw ArgumentError("Format string was invalid."); }

// Past the last digit it gives NUL, so the caller can choose between a zero and nothing at all.
char DigitAt(const Number& n, std::size_t i) { return i < n.digits.size() ? n.digits[i] : '\0'; }

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    const std::string digits = std::to_string(value);
    // minDigits only pads: 5 with three digits is "005", while a longer exponent is written whole.
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// Expects n already rounded to this many decimals, as it cuts off what does not fit and does not
// round. The sign is the caller's task.
void AppendFixed(std::string& out, const Number& n, int decimals, bool groups) {
    int digPos = n.scale;
    std::size_t cur = 0;
    if (digPos > 0) {
        std::string whole;
        while (digPos > 0) {
            // Zeros stand in for the stripped ones: "12" with scale 4 is written "1200".
            whole += cur < n.digits.size() ? n.digits[cur++] : '0';
            --digPos;
        }
        if (groups) {
            for (std::size_t k = 0; k < whole.size(); ++k) {
                // A comma goes before a digit when the number of digits from it to the end is a
                // multiple of three: in 1234567 that is at k = 1 and k = 4.
                if (k > 0 && (whole.size() - k) % 3 == 0) {
                    out += ',';
                }
                out += whole[k];
            }
        } else {
            out += whole;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale means zeros between the point and the first digit: "5" with scale -2
        // and three decimals takes two zeros, then the 5, giving 0.005.
        if (digPos < 0) {
            const int zeros = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) {
            out += cur < n.digits.size() ? n.digits[cur++] : '0';
        }
    }
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    // With 15 digits, 123456789012345 (scale 15) stays plain and 1e15 (scale 16) becomes "1E+15".
    // At the small end 0.0001 (scale -3) stays plain and 0.00001 (scale -4) becomes "1E-05".
    const bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific) {
        digPos = 1;
    }
    std::size_t cur = 0;
    if (digPos > 0) {
        do {
            out += cur < n.digits.size() ? n.digits[cur++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The point is written only if something follows it, so whole numbers end without one. The
    // remaining digits are copied without a cut, so n must be rounded beforehand.
    if (cur < n.digits.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) {
            out += '0';
        }
        out.append(n.digits, cur, std::string::npos);
    }
    if (scientific) {
        AppendExponent(out, n.scale - 1, expChar, 2, true);
    }
}

// maxDigits counts the digit before the point as well, so 1 means no decimals and no point.
// Missing digits are filled with zeros.
void AppendScientific(std::string& out, const Number& n, int maxDigits, char expChar) {
    std::size_t cur = 0;
    out += cur < n.digits.size() ? n.digits[cur++] : '0';
    if (maxDigits != 1) {
        out += '.';
    }
    while (--maxDigits > 0) {
        out += cur < n.digits.size() ? n.digits[cur++] : '0';
    }
    // Zero has scale 0, which would give the exponent -1, so its exponent is set to 0 here.
    AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

// The standard formats every number type shares: F, N, E, G.
std::string FormatStandard(Number& n, char format, int digits, int defaultPrecision) {
    std::string out;
    switch (format) {
    case 'F': case 'f':
    case 'N': case 'n':
        if (digits < 0) {
            digits = 2;
        }
        // Digits before the point plus the decimals wanted: 1234.567 has scale 4, so "F2" keeps
        // six digits, "123457", and prints 1234.57.
        RoundNumber(n, n.scale + digits);
        // The sign must be read after rounding, which clears it when nothing is left; read
        // earlier, -0.001 would print as "-0.00".
        if (n.negative) {
            out += '-';
        }
        AppendFixed(out, n, digits, format == 'N' || format == 'n');
        return out;
    case 'E': case 'e':
        if (digits < 0) {
            digits = 6;
        }
        // "E2" asks for two decimals, and the digit before the point makes three significant
        // digits: 1234.5 prints as "1.23E+003".
        ++digits;
        RoundNumber(n, digits);
        if (n.negative) {
            out += '-';
        }
        AppendScientific(out, n, digits, format);
        return out;
    case 'G': case 'g':
        // "G0" is treated like a bare "G".
        if (digits < 1) {
            digits = defaultPrecision;
        }
        RoundNumber(n, digits);
        if (n.negative) {
            out += '-';
        }
        AppendGeneral(out, n, digits, format == 'G' ? 'E' : 'e');
        return out;
    default:
        InvalidFormat();
    }
}

// Start of section 0, 1 (negative) or 2 (zero) of a "pos;neg;zero" pattern; 0 when it is missing or empty.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) {
        return 0;
    }
    std::size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        switch (ch) {
        case '\'':
        case '"':
            // The test itself moves past the closing quote, so the loop needs no body. A ';'
            // inside quotes or after a backslash does not end a section.
            while (src < format.size() && format[src++] != ch) {
            }
            break;
        case '\\':
            if (src < format.size()) {
                ++src;
            }
            break;
        case ';':
            // Counts separators down: section 1 starts after the first ';', section 2 after the
            // second.
            if (--section != 0) {
                break;
            }
            if (src < format.size() && format[src] != ';') {
                return src;
            }
            return 0;
        default:
            break;
        }
    }
    return 0;
}

// Works in two passes over one section: the first measures the pattern, then n is scaled and
// rounded to fit it, and the second writes the text. It changes n, and both passes must skip
// quotes, escapes and exponents in the same way for their positions to agree.
std::string FormatCustom(Number& n, std::string_view format) {
    const std::size_t size = format.size();
    int digitCount = 0;
    int decimalPos = 0;
    int firstDigit = 0;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = 0;
    int thousandCount = 0;
    bool thousandSeps = false;
    std::size_t section = FindSection(format, n.digits.empty() ? 2 : n.negative ? 1 : 0);

    // First pass over the section: where the digits, the point and the groups are.
    while (true) {
        // Reset on each round, because the loop may start over on the zero section.
        digitCount = 0;
        decimalPos = -1;
        // The largest int marks that no '0' has been seen yet; otherwise this is the number of
        // placeholders before the first '0'.
        firstDigit = std::numeric_limits<int>::max();
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        int scaleAdjust = 0;
        std::size_t src = section;
        while (src < size) {
            const char ch = format[src++];
            if (ch == ';') {
                break;
            }
            switch (ch) {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == std::numeric_limits<int>::max()) {
                    firstDigit = digitCount;
                }
                ++digitCount;
                // The number of placeholders up to and including the last '0' so far.
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) {
                    decimalPos = digitCount;
                }
                break;
            case ',':
                if (digitCount > 0 && decimalPos < 0) {
                    // Commas at the same place are counted together; one at a later place shows
                    // that the earlier comma stood between digits and asks for groups. "#,##0" has
                    // its comma at 1 of 4 digits, so it groups; "0,," has two at the point and
                    // divides by a million; "#,##0," does both, dividing by 1000.
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                // Moves the point two places, a factor of 100, before rounding: 0.256 with "0%"
                // gets scale 2, is rounded to "26" and prints "26%".
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < size && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < size) {
                    ++src;
                }
                break;
            case 'E':
            case 'e':
                // An E counts as an exponent only if a '0' follows, directly or after a sign;
                // otherwise it is plain text. The loop steps over the exponent's zeros so they are
                // not taken for digit placeholders.
                if ((src < size && format[src] == '0') ||
                    (src + 1 < size && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                    while (++src < size && format[src] == '0') {
                    }
                    scientific = true;
                }
                break;
            default:
                break;
            }
        }
        if (decimalPos < 0) {
            decimalPos = digitCount;
        }
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;  // trailing commas divide by 1000 each
            } else {
                thousandSeps = true;
            }
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // A scientific pattern keeps as many significant digits as it has placeholders;
            // another keeps the integer digits plus the placeholders after the point.
            RoundNumber(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            if (n.digits.empty()) {
                // The value has just rounded to zero, so the zero section applies: 0.001 with
                // "0.00;;nil" prints "nil". The next round finds no digits and takes the else
                // branch, so the loop ends after two rounds at most.
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // Both limits now count from the point: positions 1 and up lie left of it, 0 is the first
    // decimal, -1 the second. For "#,##0.00" firstDigit becomes 1 and lastDigit -2, so one integer
    // digit and two decimals are forced.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the position of the next digit to write. A positive adjust counts integer
        // digits beyond the pattern's placeholders, a negative one placeholders ahead of the first
        // digit: 12345 in "0.0" gives 4, and 7 in "000" gives -2.
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    // Digit positions (counted from the point) after which a group separator goes.
    std::vector<int> separatorAt;
    if (thousandSeps) {
        // With a negative adjust this comes to n.scale, the integer digits the value really has.
        // Forced zeros can make the shown number longer.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int shownDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        // Places are stored in rising order so that the leftmost separator, needed first, is at
        // the back. Seven digits give 3 and 6; six digits give only 3.
        for (int group = 3; shownDigits > group; group += 3) {
            separatorAt.push_back(group);
        }
    }
    // Must be called after a digit is written and before digPos is lowered: in 1234 the 1 is at
    // position 4, one above the stored 3, so the comma follows it.
    const auto appendSeparator = [&](std::string& out) {
        if (thousandSeps && digPos > 1 && !separatorAt.empty() && digPos == separatorAt.back() + 1) {
            out += ',';
            separatorAt.pop_back();
        }
    };

    std::string out;
    // A separate negative section brings its own marks, so no minus is added there: -1.5 with
    // "0.0;(0.0)" prints "(1.5)".
    if (n.negative && section == 0) {
        out += '-';
    }
    bool decimalWritten = false;
    std::size_t cur = 0;
    std::size_t src = section;
    while (src < size) {
        char ch = format[src++];
        if (ch == ';') {
            break;
        }
        // Waiting for the first placeholder or point keeps literal text before it in front of the
        // number.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // The integer part has more digits than the pattern: write the extra ones first.
            while (adjust > 0) {
                out += DigitAt(n, cur) != '\0' ? n.digits[cur++] : '0';
                appendSeparator(out);
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char digit = '\0';
            if (adjust < 0) {
                ++adjust;
                // The number has no digit at this place yet. From the first '0' of the pattern on,
                // a zero is written; a '#' before that writes nothing.
                digit = digPos <= firstDigit ? '0' : '\0';
            } else {
                // Once the digits run out, zeros continue down to the last '0' of the pattern: 1.5
                // with "0.00#" prints "1.50".
                digit = DigitAt(n, cur) != '\0' ? n.digits[cur++] : digPos > lastDigit ? '0' : '\0';
            }
            if (digit != '\0') {
                out += digit;
                appendSeparator(out);
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) {
                break;
            }
            // The point appears only if a decimal is forced or a digit is left to show, so 3 with
            // "0.#" prints "3".
            if (lastDigit < 0 || (decimalPos < digitCount && DigitAt(n, cur) != '\0')) {
                out += '.';
                decimalWritten = true;
            }
            break;
        case '%':
            out += '%';
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (src < size && format[src] != ch) {
                out += format[src++];
            }
            if (src < size) {
                ++src;
            }
            break;
        case '\\':
            if (src < size) {
                out += format[src++];
            }
            break;
        case 'E':
        case 'e': {
            // Besides an E with no zeros after it, this takes a second exponent in the same
            // pattern, since the flag is cleared once the first is written; that one is copied as
            // text.
            if (!scientific) {
                out += ch;
                if (src < size && (format[src] == '+' || format[src] == '-')) {
                    out += format[src++];
                }
                while (src < size && format[src] == '0') {
                    out += format[src++];
                }
                break;
            }
            bool positiveSign = false;
            int minDigits = 0;
            if (src < size && format[src] == '0') {
                ++minDigits;
            } else if (src + 1 < size && format[src] == '+' && format[src + 1] == '0') {
                positiveSign = true;
            } else if (!(src + 1 < size && format[src] == '-' && format[src + 1] == '0')) {
                out += ch;
                break;
            }
            while (++src < size && format[src] == '0') {
                ++minDigits;
            }
            // The exponent allows for the integer placeholders: 1234 with "0.0E+0" is rounded to
            // "12", has scale 4 and one placeholder before the point, and prints "1.2E+3". Padding
            // is limited to 10 digits.
            AppendExponent(out, n.digits.empty() ? 0 : n.scale - decimalPos, ch, std::min(minDigits, 10), positiveSign);
            scientific = false;
            break;
        }
        default:
            out += ch;
            break;
        }
    }
    return out;
}

std::string FormatInteger(std::int64_t value, bool is32, std::string_view format) {
    int digits = 0;
    const char letter = ParseStandardFormat(format, digits);
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    switch (letter) {
    case 'G':
    case 'g':
        // Without a digit count the whole number is printed; with one it goes on to
        // FormatStandard, so 12345 with "G2" prints "1.2E+04".
        if (digits < 1) {
            return std::to_string(value);
        }
        break;
    case 'D':
    case 'd': {
        std::string text = std::to_string(magnitude);
        // The zeros go in before the sign is added, so -42 with "D5" prints "-00042".
        if (static_cast<int>(text.size()) < digits) {
            text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
        }
        return value < 0 ? "-" + text : text;
    }
    case 'X':
    case 'x': {
        // Two's complement of the value's own width.
        std::uint64_t bits = is32 ? static_cast<std::uint32_t>(value) : static_cast<std::uint64_t>(value);
        const char* hex = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string text;
        // Runs at least once, so zero prints "0". A 32-bit -1 gives eight F digits, a 64-bit one
        // sixteen.
        do {
            text.insert(text.begin(), hex[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        if (static_cast<int>(text.size()) < digits) {
            text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
        }
        return text;
    }
    default:
        break;
    }
    Number n = FromInteger(value);
    if (letter == 0) {
        return FormatCustom(n, format);
    }
    return FormatStandard(n, letter, digits, is32 ? Int32Precision : Int64Precision);
}

// Floating point: precision is the digits taken from the value (7/15, or 9/17 when asked for more).
template <typename Real>
std::string FormatReal(Real value, std::string_view format) {
    constexpr bool isFloat = sizeof(Real) == sizeof(float);
    constexpr int precision = isFloat ? FloatPrecision : DoublePrecision;
    constexpr int fullPrecision = isFloat ? 9 : 17;
    int digits = 0;
    const char letter = ParseStandardFormat(format, digits);
    // These values have no digits to format, so they return before the format is applied, whatever
    // it asks for.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    const double wide = static_cast<double>(value);
    if (letter == 'R' || letter == 'r') {
        // The short form when it reads back as the same value, else all the digits.
        Number n = FromDouble(wide, precision);
        // Compared in the value's own type: 0.1f needs only "0.1" to read back as the same float,
        // though not as the same double. A double third fails with 15 digits and prints as
        // 0.33333333333333331.
        if (static_cast<Real>(ToDouble(n)) == value) {
            return FormatStandard(n, 'G', precision, precision);
        }
        n = FromDouble(wide, fullPrecision);
        return FormatStandard(n, 'G', fullPrecision, fullPrecision);
    }
    int taken = precision;
    // "E" counts decimals, one less than the significant digits: "E14" on a double still fits in
    // 15, "E15" does not.
    if ((letter == 'E' || letter == 'e') && digits > precision - 1) {
        taken = fullPrecision;
    } else if ((letter == 'G' || letter == 'g') && digits > precision) {
        taken = fullPrecision;
    }
    Number n = FromDouble(wide, taken);
    if (letter == 0) {
        return FormatCustom(n, format);
    }
    return FormatStandard(n, letter, digits, taken);
}

// Trailing white space, then any NUL characters (the runtime accepts those too).
std::size_t SkipTrailing(std::string_view text, std::size_t i) {
    // The order matters: NULs may follow white space, but white space after a NUL stays unread and
    // makes the callers reject the text.
    while (i < text.size() && IsWhite(text[i])) {
        ++i;
    }
    while (i < text.size() && text[i] == '\0') {
        ++i;
    }
    return i;
}

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t minValue, std::int64_t maxValue) {
    std::size_t i = 0;
    while (i < text.size() && IsWhite(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The negative side reaches one further: for 32 bits the limit is 2147483648 after a minus and
    // 2147483647 otherwise.
    const std::uint64_t limit = negative ? 0 - static_cast<std::uint64_t>(minValue) : static_cast<std::uint64_t>(maxValue);
    const std::size_t start = i;
    std::uint64_t magnitude = 0;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // Tests before multiplying, so the magnitude cannot wrap. For 2147483648 the last step
        // compares 214748364 with (2147483647 - 8) / 10 = 214748363 and gives up.
        if (magnitude > (limit - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    // Empty text or a lone sign has no digits and is no number.
    if (i == start) {
        return std::nullopt;
    }
    i = SkipTrailing(text, i);
    if (i != text.size()) {
        return std::nullopt;
    }
    // Negated while unsigned, so the lowest 64-bit value comes out without signed overflow.
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

// Widening keeps the value; the flag keeps the 32-bit width for "X".
std::string Format(std::int32_t value, std::string_view format) { return FormatInteger(value, true, format); }
std::string Format(std::int64_t value, std::string_view format) { return FormatInteger(value, false, format); }
std::string Format(double value, std::string_view format) { return FormatReal(value, format); }
std::string Format(float value, std::string_view format) { return FormatReal(value, format); }

std::string ToString(std::int32_t value) { return std::to_string(value); }
std::string ToString(std::int64_t value) { return std::to_string(value); }
std::string ToString(double value) { return FormatReal(value, "G"); }
std::string ToString(float value) { return FormatReal(value, "G"); }

double RoundHalfEven(double value) {
    // Written as a negated test so that NaN, which fails any comparison, is returned here too.
    if (!(std::fabs(value) < 4503599627370496.0)) {
        return value;  // from 2^52 on every double is whole (or not a number)
    }
    double whole = std::floor(value);
    const double fraction = value - whole;  // exact below 2^52
    // An exact half moves up only from an odd floor: 2.5 stays at 2, 3.5 goes to 4, and -2.5, with
    // floor -3, goes to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) {
        whole += 1.0;
    }
    // Keeps the sign when the result is zero: -0.3 gives -0.0.
    return std::copysign(whole, value);
}

double RoundHalfAwayFromZero(double value) {
    double whole = 0;
    // Both parts carry the value's sign. Testing the fraction avoids adding 0.5 to the value,
    // which would round the double just below 0.5 up to 1.
    const double fraction = std::modf(value, &whole);
    if (std::fabs(fraction) >= 0.5) {
        whole += fraction > 0 ? 1.0 : -1.0;
    }
    return whole;
}

// A float widens to double exactly, and the whole result fits a float again, so the detour adds no
// rounding.
float RoundHalfEven(float value) { return static_cast<float>(RoundHalfEven(static_cast<double>(value))); }
float RoundHalfAwayFromZero(float value) { return static_cast<float>(RoundHalfAwayFromZero(static_cast<double>(value))); }

double Round(double value, int digits, MidpointRounding mode) {
    static constexpr std::array<double, 16> powersOf10 = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits < 0 || digits > 15) {
        throw ArgumentError("Rounding digits must be between 0 and 15, inclusive.");
    }
    // Doubles this large have no decimals to round; they, and NaN, are returned unchanged.
    if (std::fabs(value) < 1e16) {
        const double power = powersOf10[static_cast<std::size_t>(digits)];
        value *= power;
        value = mode == MidpointRounding::AwayFromZero ? RoundHalfAwayFromZero(value) : RoundHalfEven(value);
        value /= power;
    }
    return value;
}

std::optional<std::int32_t> TryParseInt32(std::string_view text) {
    const auto value = ParseInteger(text, INT32_MIN, INT32_MAX);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) { return ParseInteger(text, INT64_MIN, INT64_MAX); }

std::int64_t DigitsValue(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9') digits += c;
    // Signs and points are dropped like other characters, so "-3.50" gives 350.
    return digits.empty() ? 0 : TryParseInt64(digits).value_or(0);
}

std::optional<double> TryParseDouble(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsWhite(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;  // significant digits without leading zeros
    int exponent = 0;    // value = digits x 10^exponent
    bool anyDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (IsAsciiDigit(ch)) {
            anyDigit = true;
            // Leading zeros are not stored, but those after the point still lower the exponent:
            // "0.005" becomes "5" with exponent -3.
            if (ch != '0' || !digits.empty()) {
                digits += ch;
            }
            if (point) {
                --exponent;
            }
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (anyDigit && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        // Without a digit after the E, i stays on the letter, so "1e" and "1e+" are rejected as
        // trailing text.
        if (j < text.size() && IsAsciiDigit(text[j])) {
            int written = 0;
            for (; j < text.size() && IsAsciiDigit(text[j]); ++j) {
                // Stops growing at 9999, so a very long exponent cannot overflow the int.
                written = written > 1000 ? 9999 : written * 10 + (text[j] - '0');
            }
            exponent += negativeExponent ? -written : written;
            i = j;
        }
    }
    i = SkipTrailing(text, i);
    // The words are tried only once the text has failed as a number. They must match exactly apart
    // from outer white space, so "+Infinity" is refused.
    if (!anyDigit || i != text.size()) {
        const std::string_view word = Trimmed(text);
        if (word == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (word == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
        if (word == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return std::nullopt;
    }
    if (digits.empty()) {
        return 0.0;  // "-0" and "-0.0" read as plain zero
    }
    const int magnitude = static_cast<int>(digits.size()) + exponent;  // value < 10^magnitude
    // The largest double, about 1.8e308, has magnitude 309, and the smallest, about 4.9e-324, has
    // -323. Beyond these wider bounds the outcome is certain without converting.
    if (magnitude > 310) {
        return std::nullopt;
    }
    if (magnitude < -330) {
        return 0.0;
    }
    const std::string canonical = digits + "e" + std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // The same error code covers too large and too small, so the magnitude tells them apart:
        // overflow is refused, underflow reads as zero.
        if (magnitude > 0) {
            return std::nullopt;
        }
        value = 0;
    }
    if (std::isinf(value)) {
        return std::nullopt;
    }
    if (value == 0) {
        return 0.0;  // an underflow reads as plain zero, whatever the sign
    }
    return negative ? -value : value;
}

std::optional<float> TryParseFloat(std::string_view text) {
    // Read as a double, then narrowed: the runtime's double rounding.
    const auto wide = TryParseDouble(text);
    if (!wide) {
        return std::nullopt;
    }
    const auto value = static_cast<float>(*wide);
    // "1e39" fits a double but becomes infinite as a float and is refused, while a written
    // "Infinity" is already infinite before narrowing and passes.
    if (std::isinf(value) && !std::isinf(*wide)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace NumberFormat
