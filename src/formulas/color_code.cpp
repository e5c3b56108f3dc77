#include "formulas/color_code.h"

#include <cstddef>
#include <string>

#include "number/number_text.h"

namespace ohm {
namespace {

constexpr int kOhms = 0;
constexpr int kKiloOhms = 1;
constexpr int kMegaOhms = 2;

// The multiplier band's colour indexes.
constexpr int kBlack = 0;   // ×1
constexpr int kBrown = 1;   // ×10
constexpr int kRed = 2;     // ×100
constexpr int kOrange = 3;  // ×1 000
constexpr int kYellow = 4;  // ×10 000
constexpr int kGreen = 5;   // ×100 000
constexpr int kBlue = 6;    // ×1 000 000
constexpr int kViolet = 7;  // ×10 000 000
constexpr int kGold = 8;    // ×0.1
constexpr int kSilver = 9;  // ×0.01

struct Shown {
  double value;
  const char* format;  // the decimals the multiplier leaves
  int unitIndex;
};

// The significant number N of the digit bands, scaled by the multiplier into Ω, KΩ or MΩ.
Shown ScaleBands(bool fourBands, double n, int multiplier) {
  switch (multiplier) {
    case kBrown:
      return fourBands ? Shown{n * 10, "%.2f", kOhms} : Shown{n / 100, "%.2f", kKiloOhms};
    case kRed:
      return {n / 10, "%.1f", kKiloOhms};
    case kOrange:
      return {n, "%.0f", kKiloOhms};
    case kYellow:
      return fourBands ? Shown{n * 10, "%.2f", kKiloOhms} : Shown{n / 100, "%.2f", kMegaOhms};
    case kGreen:
      return {n / 10, "%.1f", kMegaOhms};
    case kBlue:
      return {n, "%.0f", kMegaOhms};
    case kViolet:
      return {n * 10, "%.0f", kMegaOhms};
    case kGold:
      return {n * 0.1, "%.1f", kOhms};
    case kSilver:
      return {n * 0.01, "%.2f", kOhms};
    case kBlack:
    default:
      return {n, "%.0f", kOhms};
  }
}

// The multiplier colour for a value whose two-decimal text has its point at position P.
// The first three digits of that text, without the point, are the significant digits: with
// one integer digit they are a hundred times the value in its unit, with two ten times, with
// three the value itself, and with four (MΩ only) its first three digits, a tenth of it.
int MultiplierFor(int unitIndex, std::size_t point) {
  switch (unitIndex) {
    case kKiloOhms:
      return point == 1 ? kBrown : point == 2 ? kRed : kOrange;
    case kMegaOhms:
      if (point == 1) return kYellow;
      if (point == 2) return kGreen;
      return point == 3 ? kBlue : kViolet;  // 999 MΩ is blue, 1000 MΩ and above violet
    case kOhms:
    default:
      return point == 1 ? kSilver : point == 2 ? kGold : kBlack;
  }
}

}  // namespace

BandReading ReadBands(bool fourBands, int digit1, int digit2, int digit3, int multiplier) {
  const int n = fourBands ? 10 * digit2 + digit3 : 100 * digit1 + 10 * digit2 + digit3;
  const Shown shown = ScaleBands(fourBands, static_cast<double>(n), multiplier);
  return {RoundThroughText(shown.format, shown.value), shown.unitIndex};
}

BandLookup LookupBands(double value, int unitIndex) {
  BandLookup lookup;
  const bool mega = unitIndex == kMegaOhms;
  if (value < 0) {
    lookup.error = LookupError::Negative;
    return lookup;
  }
  if (!mega && value > 999) {
    lookup.error = LookupError::AboveKiloRange;
    return lookup;
  }
  if (mega && value > 9990) {
    lookup.error = LookupError::AboveMegaRange;
    return lookup;
  }
  // A typed -0 passes the sign check; it is the resistance 0.
  if (value == 0) value = 0;

  std::string digits = FormatNumber("%.2f", value);  // 4.7 -> "4.70", 1500 -> "1500.00"
  const std::size_t point = digits.find('.');
  if (point == 1 || point == 2) digits.erase(point, 1);
  lookup.bands = {digits[0] - '0', digits[1] - '0', digits[2] - '0',
                  MultiplierFor(unitIndex, point)};
  return lookup;
}

}  // namespace ohm
