// Number texts, rounding and parsing, checked against the managed runtime's invariant-culture output.
#include "platform/NumberFormat.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using namespace NumberFormat;

namespace {

struct IntegerCase {
    std::int64_t value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, IntegersInStandardAndCustomFormats) {
    // The smallest value has no positive counterpart in 64 bits, so formatting it by simple
    // negation would overflow. It appears below under N0, D8 and G.
    constexpr std::int64_t minValue = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t maxValue = std::numeric_limits<std::int64_t>::max();
    // In D8 the width counts digits and not the sign, so -1234 has nine characters. G2 allows two
    // significant digits, too few for 1234567, hence the exponent; 999 rounds up to 1E+03. G
    // writes at least two exponent digits and E three. X shows the two's complement, 16 digits for
    // a negative 64-bit value. A comma after the last digit place divides by 1000, so 1234567
    // becomes 1234.567 and rounds to 1,235. A negative section replaces the minus sign with its
    // own marks.
    const IntegerCase cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1234, "N0", "-1,234"},
        {1200, "N0", "1,200"},
        {99999, "N0", "99,999"},
        {999, "N0", "999"},
        {0, "N0", "0"},
        {minValue, "N0", "-9,223,372,036,854,775,808"},
        {maxValue, "N0", "9,223,372,036,854,775,807"},
        {1234567, "N2", "1,234,567.00"},
        {-1234, "D", "-1234"},
        {-1234, "D8", "-00001234"},
        {minValue, "D8", "-9223372036854775808"},
        {1200, "F0", "1200"},
        {-1234, "F2", "-1234.00"},
        {minValue, "G", "-9223372036854775808"},
        {1234567, "", "1234567"},
        {1234567, "G2", "1.2E+06"},
        {999, "G2", "1E+03"},
        {1234567, "E2", "1.23E+006"},
        {-1234, "X", "FFFFFFFFFFFFFB2E"},
        {999, "x4", "03e7"},
        {1234567, "#,0", "1,234,567"},
        {-1234, "000000", "-001234"},
        {1234567, "#,##0,", "1,235"},
        {-1234, "0;(0);'zero'", "(1234)"},
        {0, "0;(0);'zero'", "zero"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " as \"" << c.format << '"';
    }
}

TEST(NumberFormatTest, Int32HexUsesItsOwnWidth) {
    // The argument's type picks the width: -1 as a 32-bit value gives eight F digits, where the
    // 64-bit form would give sixteen.
    EXPECT_EQ(Format(std::int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(Format(std::int32_t{-42}, "x"), "ffffffd6");
    EXPECT_EQ(Format(std::int32_t{255}, "X8"), "000000FF");
    // The literal 2147483648 doesn't fit a 32-bit int, so the smallest value is written as a
    // subtraction.
    EXPECT_EQ(Format(std::int32_t{-2147483647 - 1}, "N0"), "-2,147,483,648");
    EXPECT_EQ(Format(std::int32_t{255}, "D5"), "00255");
    EXPECT_EQ(ToString(std::int32_t{-7}), "-7");
    EXPECT_EQ(ToString(std::int64_t{-9'000'000'000}), "-9000000000");
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

// Fixed and grouped formats round the 15-digit form half away from zero.
TEST(NumberFormatTest, DoublesInStandardFormats) {
    // The double nearest 2.675 lies slightly below it, yet its 15-digit form is 2.67500000000000,
    // so F2 gives 2.68. R keeps 15 digits where they read back to the same double, as for 0.1, and
    // otherwise uses 17, as for 1/3. E20 has those 17 digits too and fills the rest with zeros.
    // The minus sign depends on the rounded text: -0.4 loses it under F0 and keeps it under F1.
    const DoubleCase cases[] = {
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.01"},  // 1.00500000000000 before rounding
        {2.675, "F2", "2.68"},
        {4.35, "F1", "4.4"},
        {4.25, "F1", "4.3"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.5, "F0", "1"},
        {-0.001, "F2", "0.00"},  // rounds to zero: no minus sign
        {-0.4, "F0", "0"},
        {-0.4, "F1", "-0.4"},
        {-0.0, "F2", "0.00"},
        {6.0, "F1", "6.0"},
        {12345.678, "F", "12345.68"},  // two decimals by default
        {0.30000000000000004, "F2", "0.30"},
        {100000000000000.5, "F0", "100000000000001"},  // exact tie in the 16th digit goes up
        {1234567.891, "N0", "1,234,568"},
        {-1234567.891, "N2", "-1,234,567.89"},
        {0.125, "N2", "0.13"},
        {12345.678, "E", "1.234568E+004"},
        {-0.001, "E", "-1.000000E-003"},
        {0.0, "E2", "0.00E+000"},
        {0.30000000000000004, "R", "0.30000000000000004"},
        {1.0 / 3, "R", "0.33333333333333331"},
        {1.0 / 3, "G17", "0.33333333333333331"},
        {1.0 / 3, "E20", "3.33333333333333310000E-001"},
        {0.1, "R", "0.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " as \"" << c.format << '"';
    }
}

TEST(NumberFormatTest, DoublesInCustomPatterns) {
    // A # place shows nothing for a missing digit, so -0.001 under "#.#" gives an empty text. Two
    // commas before the point divide by a million: 1234567 becomes 1.234567, shown as 1.2. A
    // percent sign multiplies by 100. Quotes and the backslash make characters literal, so a
    // quoted semicolon doesn't start a new section. With "00.0E+0" two digits stand before the
    // point, and the exponent of -0.4 drops to -2 to match.
    const DoubleCase cases[] = {
        {6.0, "0.#", "6"},
        {6.25, "0.#", "6.3"},
        {0.125, "0.#", "0.1"},
        {-0.001, "0.#", "0"},
        {0.5, "#.#", ".5"},
        {-0.4, "#.#", "-.4"},
        {-0.001, "#.#", ""},
        {0.125, "0.##", "0.13"},
        {2.5, "0.##", "2.5"},
        {1.005, "0.0", "1.0"},
        {-0.4, "0.00", "-0.40"},
        {-0.001, "0.00", "0.00"},
        {2.5, "#,0", "3"},
        {12345.678, "#,0", "12,346"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234567.891, "#,##0.00", "-1,234,567.89"},
        {100000000000000.5, "#,##0.00", "100,000,000,000,001.00"},
        {1234567.0, "#,##0,,.0", "1.2"},  // commas before the point divide by 1000
        {1234.0, "0,0", "1,234"},
        {0.125, "0.0%", "12.5%"},
        {0.125, "'$'#,0", "$0"},
        {12.0, "\\#0 'pts' \"x\"", "#12 pts x"},
        {1.5, "0.0 'a;b'", "1.5 a;b"},
        {-2.5, "0.00;(0.00);'zero'", "(2.50)"},
        {-0.001, "0.00;(0.00);'zero'", "zero"},  // rounds to zero: the zero section
        {-5.0, "0;", "-5"},                      // empty negative section: the first, with the sign
        {1234567.891, "0.###E+0", "1.235E+6"},
        {0.125, "0.###E+0", "1.25E-1"},
        {-0.4, "00.0E+0", "-40.0E-2"},
        {0.0, "0.###E+0", "0E+0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " as \"" << c.format << '"';
    }
}

// The general form: 15 significant digits, scientific from exponent 15 up and below -4.
TEST(NumberFormatTest, DoubleGeneralFormatThresholds) {
    // The last three rows guard against rounding twice. The short text 0.4809206771205925 ends in
    // a 5 and would round up to ...593, but the stored value is just below that tie and must give
    // ...592. The smallest denormal prints as 4.94065645841247E-324, not 5E-324, because 15 digits
    // of its exact value are shown.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.30000000000000004, "0.3"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {-1.5e-5, "-1.5E-05"},
        {1e-300, "1E-300"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        {1.0 / 3, "0.333333333333333"},
        {1e7, "10000000"},
        {100000000000000.5, "100000000000001"},
        // Just below and just above a 16th-digit 5: only the exact binary value tells them apart.
        {0.4809206771205925, "0.480920677120592"},  // 0.480920677120592499...
        {0.9198707777467035, "0.919870777746703"},  // 0.919870777746703449...
        {0.4007652781995365, "0.400765278199537"},  // 0.400765278199536501...
    };
    for (const auto& c : cases) {
        // The R form names the value in a failure message, since two inputs that differ late in
        // their digits could look alike under the stream's default precision.
        EXPECT_EQ(ToString(c.value), c.expected) << Format(c.value, "R");
        EXPECT_EQ(Format(c.value, "G"), c.expected);
    }
}

// 7 significant digits, scientific from exponent 7 up and below -4.
TEST(NumberFormatTest, FloatGeneralFormatThresholds) {
    // These limits are tighter than for double: 9999999 is still written out, while 1e7 switches
    // to an exponent. 16777216 has eight digits, so it is cut to 1.677722E+07 even though a float
    // holds it exactly.
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {1e7f, "1E+07"},
        {9999999.0f, "9999999"},
        {16777216.0f, "1.677722E+07"},
        {123456792.0f, "1.234568E+08"},
        {1234566.5f, "1234567"},  // exact tie in the 8th digit goes up
        {1234567.5f, "1234568"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-5f, "1.5E-05"},
        {0.1f, "0.1"},
        {2.675f, "2.675"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.value), c.expected) << Format(c.value, "R");
    }
    // Seven digits are enough for 0.1f to read back. For the largest float, 3.402823E+38 would
    // read back as a smaller value, so R goes to nine digits.
    EXPECT_EQ(Format(0.1f, "R"), "0.1");
    EXPECT_EQ(Format(std::numeric_limits<float>::max(), "R"), "3.40282347E+38");
    EXPECT_EQ(Format(2.675f, "G9"), "2.67499995");
}

// A float is cut to 7 digits before formatting; the same value as a double keeps 15.
TEST(NumberFormatTest, FloatDigitsDifferFromTheSameValueAsDouble) {
    // 2.675f is really about 2.67499995. Cut to seven digits it becomes 2.675 and F2 rounds it up
    // to 2.68; with 15 digits the difference survives and gives 2.67. The cut can also move whole
    // numbers: 16777216 turns into 16777220 as a float.
    const struct {
        float value;
        const char* format;
        const char* asFloat;
        const char* asDouble;
    } cases[] = {
        {2.675f, "F2", "2.68", "2.67"},
        {2.675f, "0.00", "2.68", "2.67"},
        {4.35f, "F1", "4.4", "4.3"},
        {0.45f, "F1", "0.5", "0.4"},
        {9.95f, "F1", "10.0", "9.9"},
        {9.95f, "0.#", "10", "9.9"},
        {0.1f, "F10", "0.1000000000", "0.1000000015"},
        {1.1f, "F8", "1.10000000", "1.10000002"},
        {0.3f, "G", "0.3", "0.300000011920929"},
        {16777216.0f, "F2", "16777220.00", "16777216.00"},
        {1234566.5f, "F2", "1234567.00", "1234566.50"},
        {2.5f, "F0", "3", "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.asFloat) << c.value << " as \"" << c.format << '"';
        // Widening a float to double is exact, so a different text comes from the number of digits
        // kept and not from the value.
        EXPECT_EQ(Format(static_cast<double>(c.value), c.format), c.asDouble) << c.value << " as \"" << c.format << '"';
    }
}

// Neither the decimals of F2 nor the grouping of N0 leaves a trace in these texts. An infinity
// keeps its minus sign.
TEST(NumberFormatTest, NonFiniteValuesIgnoreTheFormat) {
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN");
    EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "N0"), "-Infinity");
    EXPECT_EQ(ToString(std::numeric_limits<float>::infinity()), "Infinity");
}

// D and X are refused for real numbers and R for integers, although the opposite type accepts them
// in the tests above. An unknown letter is refused with or without a precision after it.
TEST(NumberFormatTest, FormatsAValueDoesNotTakeThrow) {
    EXPECT_THROW(Format(1.5, "D"), ArgumentError);
    EXPECT_THROW(Format(1.5, "X"), ArgumentError);
    EXPECT_THROW(Format(1.5f, "Q"), ArgumentError);
    EXPECT_THROW(Format(std::int64_t{15}, "R"), ArgumentError);
    EXPECT_THROW(Format(std::int32_t{15}, "Q2"), ArgumentError);
}

// The texts the game builds: money with groups, one-decimal ratings, quality without trailing zero.
TEST(NumberFormatTest, GameTexts) {
    EXPECT_EQ("$" + Format(std::int64_t{1200}, "N0"), "$1,200");
    EXPECT_EQ(Format(std::int32_t{99999}, "N0"), "99,999");
    // The five ratings add up to about 32.6, so the mean is about 6.52 and one decimal gives 6.5.
    const float songOvr = (6.2f + 5.5f + 7.1f + 4.8f + 9.0f) / 5;
    EXPECT_EQ(Format(songOvr, "F1"), "6.5");
    EXPECT_EQ(Format(10.0f, "F0"), "10");
    EXPECT_EQ(Format(Round(6.25, 1), "0.#"), "6.2");  // midpoint to even first, then no trailing zero
    EXPECT_EQ(Format(Round(6.0, 1), "0.#"), "6");
    // The floor cuts instead of rounding: 1234 / 10 is 123.4, which drops to 123 and then becomes
    // 1.23.
    EXPECT_EQ(Format(std::floor(1234.0f / 10) / 100, "F2"), "1.23");
}

TEST(NumberFormatTest, WholeNumberRoundingTies) {
    // 4503599627370497 is 2^52 + 1, where neighbouring doubles are 1 apart. Adding 0.5 there would
    // land on a tie and move to the even neighbour ...498, so a whole number must come back
    // untouched.
    const struct {
        double value;
        double halfEven;
        double awayFromZero;
    } cases[] = {
        {0.5, 0, 1},
        {1.5, 2, 2},
        {2.5, 2, 3},
        {-0.5, 0, -1},
        {-2.5, -2, -3},
        {-3.7, -4, -4},
        {0.49999999999999994, 0, 0},  // value + 0.5 would round up to 1
        {2.4999999999999996, 2, 2},
        {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.halfEven) << Format(c.value, "R");
        EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.awayFromZero) << Format(c.value, "R");
    }
    // The table can't check this, because 0.0 and -0.0 compare equal; the sign bit has to be read
    // directly.
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.4)));  // keeps the sign, as the runtime does
    // These calls take float arguments: 2.5 goes down to the even 2, and 3.5 goes up to the even
    // 4.
    EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
    EXPECT_EQ(RoundHalfEven(3.5f), 4.0f);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5f), -3.0f);
}

TEST(NumberFormatTest, RoundingToDecimalPlacesScalesTheDouble) {
    // Round multiplies by a power of ten, rounds to a whole number and divides back. 0.125 becomes
    // 12.5, which gives 12 to even or 13 away from zero. Unlike Format, it doesn't go through 15
    // digits first, so 1.005 rounds to 1.0 here while F2 shows 1.01. Callers that mix the two must
    // expect such differences.
    const struct {
        double value;
        int digits;
        double halfEven;
        double awayFromZero;
    } cases[] = {
        {2.675, 2, 2.68, 2.68},  // 267.5 exactly after scaling
        {1.005, 2, 1.0, 1.0},    // 100.49999999999999 after scaling
        {0.125, 2, 0.12, 0.13},
        {-0.125, 2, -0.12, -0.13},
        {2.345, 2, 2.35, 2.35},
        {6.25, 1, 6.2, 6.3},
        {6.35, 1, 6.4, 6.4},
        {1234.5, 0, 1234.0, 1235.0},
        {0.12345678901234559, 15, 0.123456789012346, 0.123456789012346},
        {1e16 + 2, 3, 1e16 + 2, 1e16 + 2},  // too large to scale: unchanged
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.value, c.digits), c.halfEven) << Format(c.value, "R") << " to " << c.digits;
        // The call above passes no mode and must round midpoints to even, so changing that default
        // would break the first column of results.
        EXPECT_EQ(Round(c.value, c.digits, MidpointRounding::AwayFromZero), c.awayFromZero)
            << Format(c.value, "R") << " to " << c.digits;
    }
    // The accepted range is 0 to 15 digits, and the table above uses both ends. These calls step
    // just outside it.
    EXPECT_THROW(Round(1.0, -1), ArgumentError);
    EXPECT_THROW(Round(1.0, 16), ArgumentError);
}

TEST(NumberFormatTest, ParsesIntegers) {
    // An empty optional means the text is refused. White space may surround the number but not
    // split it, and the sign must touch the first digit. Leading zeros don't count towards
    // overflow, so a limit on text length would wrongly refuse the 26-digit 1. The negative side
    // reaches one further than the positive: -2147483648 fits 32 bits, 2147483648 does not.
    const struct {
        const char* text;
        std::optional<std::int64_t> int64;
        std::optional<std::int32_t> int32;
    } cases[] = {
        {"0", 0, 0},
        {"-0", 0, 0},
        {"+12", 12, 12},
        {" 12 ", 12, 12},
        {"\t-12\n", -12, -12},
        {"00000000000000000000000001", 1, 1},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", -2147483648LL, -2147483647 - 1},
        {"2147483648", 2147483648LL, std::nullopt},
        {"-2147483649", -2147483649LL, std::nullopt},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), std::nullopt},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"-9223372036854775809", std::nullopt, std::nullopt},
        {"- 12", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"1-", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"1,000", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"\xef\xbc\x91", std::nullopt, std::nullopt},  // a full-width digit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryParseInt64(c.text), c.int64) << '"' << c.text << '"';
        // A value too big for 32 bits must give no result, not a truncated one, even where the
        // 64-bit parse of the same text succeeds.
        EXPECT_EQ(TryParseInt32(c.text), c.int32) << '"' << c.text << '"';
    }
}

TEST(NumberFormatTest, ParsesFloatingPoint) {
    // Too small and too large are treated differently: 1e-400 becomes 0, while 1e400 is refused.
    // The text "Infinity" is accepted, but in this spelling and not in lower case. A digit is
    // needed on at least one side of the point. In the long row of zeros the value is 1e-45 times
    // 1e45, so the fraction must not be dropped as zero before the exponent is applied.
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"12", 12.0},
        {" -12.5 ", -12.5},
        {"1.5e3", 1500.0},
        {"1.5E+3", 1500.0},
        {"1.5e-3", 0.0015},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.5", -0.5},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.000000000000000000000000000000000000000000001e45", 1.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1e-400", 0.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {" -Infinity ", -std::numeric_limits<double>::infinity()},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1.7976931348623159e308", std::nullopt},
        {"infinity", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,000", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TryParseDouble(c.text), c.expected) << '"' << c.text << '"';
    }
    // NaN is unequal to itself, so it can't be a row in the table and is checked with isnan.
    const auto nan = TryParseDouble(" NaN ");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
    // The minus sign of a zero is dropped in parsing. Since -0.0 equals 0.0, the sign bit is what
    // shows it.
    EXPECT_FALSE(std::signbit(*TryParseDouble("-0.0")));
}

TEST(NumberFormatTest, ParsesFloatsThroughDouble) {
    EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
    // The largest float is about 3.40282347e38. This text is slightly above it but still rounds to
    // it, while 3.4028236e38 is past the halfway point to the next step and is refused.
    EXPECT_EQ(TryParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_EQ(TryParseFloat("3.4028236e38"), std::nullopt);  // beyond the largest float
    // 1e39 is an ordinary double, so the refusal has to come from the range of float and not from
    // the double parse.
    EXPECT_EQ(TryParseFloat("1e39"), std::nullopt);
    // This lies below half of the smallest float, about 1.4e-45, so it becomes zero and is not
    // refused.
    EXPECT_EQ(TryParseFloat("1e-46"), 0.0f);
    EXPECT_EQ(TryParseFloat("abc"), std::nullopt);
}

}  // namespace
