// The preferred number series of IEC 60063 for resistors, capacitors and inductors, and the
// choice of the nearest standard value to an ideal one.
#pragma once

#include <span>
#include <string_view>

namespace ohm::eng {

// One series: its name ("E24") and its mantissas in one decade, as whole numbers of two
// significant digits (E6 to E24: 10 to 91) or three (E48 to E192: 100 to 988).
struct ESeries {
  std::string_view name;
  std::span<const int> mantissas;
  int scale;  // the mantissa that stands for 1.0: 10 or 100
};

const ESeries& E6();
const ESeries& E12();
const ESeries& E24();
const ESeries& E48();
const ESeries& E96();
const ESeries& E192();

// The value of the series nearest to `value` on a logarithmic scale (by ratio: 4.6 lies nearer
// 4.7 than 4.6 lies near 4.3 when 4.7 / 4.6 < 4.6 / 4.3), in any decade. On an exact tie the
// larger value. Values that are not positive and finite come back unchanged. The result is the
// double nearest to the decimal standard value (22 nF is 22 / 1e9, not 2.2 · 1e-8), from the
// smallest subnormal double to the largest; infinity when the standard value lies beyond the
// largest double (1.8e308 for 1.7e308 in E24), which is then no choice.
double Nearest(const ESeries& series, double value);

// The decimal value mantissa · 10^exponent as the nearest double (infinity above the largest).
double DecimalValue(long long mantissa, int exponent);

}  // namespace ohm::eng
