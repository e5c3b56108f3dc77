#include "formulas/rc_filter.h"

#include <numbers>

namespace ohm {
namespace {

// pF · Ω and KHz · pF products back to the page's units.
constexpr double kUnitScale = 1000000000.0;

}  // namespace

// Each product is taken as 2π first and then the two values in the order named, as a hand
// calculation would; the order can change the last bit of the result.
double RcCornerKhz(double resistanceOhms, double capacitancePf) {
  return 1 / (2 * std::numbers::pi * resistanceOhms * capacitancePf) * kUnitScale;
}

double RcResistanceOhms(double cornerKhz, double capacitancePf) {
  return 1 / (2 * std::numbers::pi * cornerKhz * capacitancePf) * kUnitScale;
}

double RcCapacitancePf(double resistanceOhms, double cornerKhz) {
  return 1 / (2 * std::numbers::pi * resistanceOhms * cornerKhz) * kUnitScale;
}

}  // namespace ohm
