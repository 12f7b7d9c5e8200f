// Number texts, rounding and parsing with the managed runtime's rules and the invariant culture.
//
// Formatting a float first takes its 7 significant decimal digits, a double its 15 (exactly, from
// the binary value, an exact tie going up), and only then applies the format, rounding half away
// from zero at the requested place: 2.675f "F2" is "2.68", 0.125 "F2" is "0.13". A result that
// rounds to zero has no minus sign ("-0.001" "F2" is "0.00"). Point as decimal separator, comma as
// group separator.
//
// Formats: "" or "G[n]" general, "F[n]" fixed, "N[n]" fixed with groups, "E[n]" scientific,
// "R" round trip (floating point only), "D[n]" and "X[n]" (integers only); anything else is a
// custom pattern of '0', '#', '.', ',', '%', 'E+0', ';' sections, quotes and backslash escapes,
// e.g. "0.#", "#,##0.00". A standard letter the value does not take throws ArgumentError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NumberFormat {

std::string Format(std::int32_t value, std::string_view format);
std::string Format(std::int64_t value, std::string_view format);
std::string Format(double value, std::string_view format);
std::string Format(float value, std::string_view format);

// The general format: integers plainly, floats with 7 and doubles with 15 significant digits,
// switching to "1E+07" / "1.5E-05" when the exponent reaches the precision or drops below -4.
std::string ToString(std::int32_t value);
std::string ToString(std::int64_t value);
std::string ToString(double value);
std::string ToString(float value);

enum class MidpointRounding { ToEven, AwayFromZero };

// To a whole number; ties to even (banker's) or away from zero.
double RoundHalfEven(double value);
float RoundHalfEven(float value);
double RoundHalfAwayFromZero(double value);
float RoundHalfAwayFromZero(float value);
// To 0..15 decimal places by scaling by a power of ten, as the runtime does, so the scaled double
// decides: 1.005 gives 1 (100.49999...), 2.675 gives 2.68 (exactly 267.5). Other digit counts
// throw ArgumentError.
double Round(double value, int digits, MidpointRounding mode = MidpointRounding::ToEven);

// Surrounding white space and a leading sign allowed; nullopt on anything else or overflow.
std::optional<std::int32_t> TryParseInt32(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
// Also a point, an exponent, and "NaN", "Infinity", "-Infinity"; nullopt when out of range.
std::optional<double> TryParseDouble(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
// What a number entry field keeps: only the digits 0 to 9 of the text, read as a 64-bit
// integer; 0 when there are none or more than 64 bits hold ("12a5" gives 125).
std::int64_t DigitsValue(std::string_view text);

}  // namespace NumberFormat
