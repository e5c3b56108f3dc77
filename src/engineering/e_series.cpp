#include "engineering/e_series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ohm::eng {
namespace {

// clang-format off
constexpr std::array<int, 6> kE6 = {10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24 = {
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
    33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> kE48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
    178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
    316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
    562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130,
    133, 137, 140, 143, 147, 150, 154, 158, 162, 165, 169, 174,
    178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232,
    237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549,
    562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
    750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114,
    115, 117, 118, 120, 121, 123, 124, 126, 127, 129, 130, 132,
    133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271,
    274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642,
    649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741,
    750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};
// clang-format on

const ESeries kSeries6{"E6", kE6, 10};
const ESeries kSeries12{"E12", kE12, 10};
const ESeries kSeries24{"E24", kE24, 10};
const ESeries kSeries48{"E48", kE48, 100};
const ESeries kSeries96{"E96", kE96, 100};
const ESeries kSeries192{"E192", kE192, 100};

// Powers of ten up to 1e22 are exact doubles, so within that a product or a quotient is the
// correctly rounded decimal value.
constexpr int kExactPowers = 22;

double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

}  // namespace

const ESeries& E6() { return kSeries6; }
const ESeries& E12() { return kSeries12; }
const ESeries& E24() { return kSeries24; }
const ESeries& E48() { return kSeries48; }
const ESeries& E96() { return kSeries96; }
const ESeries& E192() { return kSeries192; }

double DecimalValue(long long mantissa, int exponent) {
  const double m = static_cast<double>(mantissa);
  if (exponent >= 0 && exponent <= kExactPowers) return m * PowerOfTen(exponent);
  if (exponent < 0 && exponent >= -kExactPowers) return m / PowerOfTen(-exponent);
  // Beyond that the power itself is rounded (or, below 1e-308 and above 1e308, out of range):
  // the library's reading of the decimal text is the nearest double, a subnormal one included,
  // and infinity above the largest double. Digits and an exponent read alike in every locale.
  char text[48];
  std::snprintf(text, sizeof text, "%llde%d", mantissa, exponent);
  return std::strtod(text, nullptr);
}

double Nearest(const ESeries& series, double value) {
  if (!(value > 0) || !std::isfinite(value)) return value;
  // The decade: value = x · 10^exponent with the mantissa scale <= x < 10 · scale. In long
  // double, whose range holds every double's decade: in double, a subnormal value divided by
  // the scale may underflow to 0, and the powers of ten below 1e-308 and above 1e308 do not
  // exist. The logarithm can be off by one at a decade edge; one step corrects it.
  int scaleExponent = 0;
  for (int s = series.scale; s >= 10; s /= 10) ++scaleExponent;
  const long double v = value;
  int exponent = static_cast<int>(std::floor(std::log10(v))) - scaleExponent;
  // Scaled by whole powers of ten, which are exact: dividing by 10^-k would round 10^-k first,
  // and an exact tie between two neighbours would then fall to one side where powl has only a
  // double's precision (the browser's libm). Steps of at most 10^300 keep each factor finite
  // there too.
  long double x = v;
  if (exponent >= 0) {
    x /= std::pow(10.0L, exponent);
  } else {
    for (int k = -exponent; k > 0; k -= 300) x *= std::pow(10.0L, std::min(k, 300));
  }
  if (x < series.scale) {
    --exponent;
    x *= 10;
  } else if (x >= 10.0L * series.scale) {
    ++exponent;
    x /= 10;
  }
  if (!(x >= series.scale && x < 10.0L * series.scale)) {
    return std::numeric_limits<double>::quiet_NaN();  // a long double without the range
  }
  // The neighbours below and above x; the one above may be the first of the next decade.
  long long below = series.mantissas.front();
  long long above = 10LL * series.scale;
  for (int m : series.mantissas) {
    if (m <= x) below = m;
    if (m >= x) {
      above = m;
      break;
    }
  }
  // Nearer by ratio: above / x < x / below, that is below · above < x². A tie goes up.
  const long double product = static_cast<long double>(below) * static_cast<long double>(above);
  const long long chosen = product <= x * x ? above : below;
  return DecimalValue(chosen, exponent);
}

}  // namespace ohm::eng
