// The numbers of the panel's view as a reader sees them, written once for every front end:
// values with an SI prefix and their unit ("22 nF", "1.011 kHz", "4.7 µF"), signed deviations
// with two decimals ("+1.15 %", "−0.63 %"), negative numbers with the real minus sign (U+2212).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ohm::eng {

// The minus sign of every number the view shows: "−" (U+2212), not the hyphen.
inline constexpr std::string_view kMinus = "\u2212";

// `text` with a leading hyphen-minus replaced by the minus sign.
std::string WithMinus(std::string text);

// A value to four significant digits, not in exponent form ("5.156", "0.0001234", "12340"),
// trailing zeros dropped; a value that rounds to zero reads "0". Only magnitudes from 1e15 up
// or below 1e-9, which no design reaches, read in exponent form ("1e+300", "4.941e−324").
std::string Significant(double value);

// A value with its unit: Ω, F, H, Hz, s, A and W take an SI prefix from p to G (F, H and s not
// above the base unit), other units stand plainly ("5.156 V", "0.5 mm", "−3.01 dB"); an empty
// unit gives the bare number ("0.7071"). Not finite: "—".
std::string FormatValue(double value, std::string_view unit);

// A value in the prefixed unit FormatValue would show it in: {4.7, "µF"} for 4.7e-6 F; the
// factor divides the value (1e-6). Units without prefixes come back as they are.
struct PrefixedValue {
  double value;
  std::string unit;
  double factor;
};
PrefixedValue WithPrefix(double value, std::string_view unit);

// A deviation in per cent, signed, two decimals: "+1.15 %", "−0.63 %", "0.00 %" (a deviation
// that rounds to zero has no sign). Empty for none or one that is not finite.
std::string FormatDeviation(std::optional<double> percent);

}  // namespace ohm::eng
