// The number text rules of every dialog: how a typed text becomes a number, and how a number
// becomes the text a control shows. Nothing here depends on the user's locale: a German desktop
// still reads and writes "12.5", never "12,5".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ohm {

// One decimal number between optional blanks and tabs: an optional sign, digits with an
// optional point (".5" and "5." included), an optional exponent ("1e+3", "1E-3", "1e3").
// Empty text, hex, "inf", "nan", thousands separators and trailing letters are rejected, and
// so is a number too large for a double (it would silently become infinite).
std::optional<double> ParseNumber(std::string_view text);

// A whole number in decimal digits between optional blanks and tabs, at most 4294967295.
// No sign, no point, no exponent.
std::optional<std::uint32_t> ParseWholeNumber(std::string_view text);

// The general form a number control shows: printf "%.15g" (15 significant digits, no trailing
// zeros, exponent form for very large or small values). A negative zero reads "0"; an infinite
// value reads "∞" or "-∞"; not-a-number reads kNotANumberText.
std::string FormatGeneral(double value);

// The value formatted with one printf conversion for a double (for example "%.2f", "%.12f",
// "Q=%.3f", "%.0f Hz"), with the same readings of negative zero (also "-0.00"), infinity and
// not-a-number as FormatGeneral. The format must hold exactly one such conversion.
std::string FormatNumber(const char* format, double value);

// "Rounded through text": formatted with a fixed-decimals format, then read back with the C
// library's string-to-double conversion. 12.5 through "%.2f" stays 12.5; 2/3 through "%.2f"
// becomes 0.67. Non-finite values pass through unchanged.
double RoundThroughText(const char* format, double value);

// The plain decimal form of a whole number.
std::string FormatWholeNumber(std::uint32_t value);

// What a not-a-number result reads on screen.
inline constexpr std::string_view kNotANumberText = "无意义";
inline constexpr std::string_view kInfinityText = "∞";

}  // namespace ohm
