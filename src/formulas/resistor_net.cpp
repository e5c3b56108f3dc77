/*
 * Combines resistances in plain ohms and picks a display unit, returned as an index into the table
 * that OhmUnitAt reads.
 */
#include "formulas/resistor_net.h"

#include <iterator>

namespace ohm {
namespace {

// The order must match the indices ChooseOhmUnit returns.
constexpr OhmUnit kOhmUnits[] = {
    {1.0, "R"},
    {1000.0, "K"},
    {1000000.0, "M"},
};

}  // namespace

const OhmUnit& OhmUnitAt(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kOhmUnits))) return kOhmUnits[0];
  return kOhmUnits[index];
}

double ParallelOhms(double r1Ohms, double r2Ohms) { return r1Ohms * r2Ohms / (r1Ohms + r2Ohms); }

double ReverseParallelOhms(double targetOhms, double knownOhms) {
  // A target above the known resistor gives a negative result, since a parallel resistor can only
  // lower the total.
  return targetOhms * knownOhms / (knownOhms - targetOhms);
}

double SeriesOhms(double r1Ohms, double r2Ohms) { return r1Ohms + r2Ohms; }

ScaledResistance ChooseOhmUnit(double ohms) {
  if (ohms >= 0 && ohms < 1000) return {0, ohms};
  if (ohms >= 1000 && ohms < 1000000) return {1, ohms / 1000};
  return {2, ohms / 1000000};
}

}  // namespace ohm
