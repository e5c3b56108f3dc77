#include "formulas/inductor.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace ohm {
namespace {

// The Brooks-coil equations with L in µH, R in Ω and lengths in mm.
constexpr double kSideFactor = 8.66;     // c = √(L / R / 8.66)
constexpr double kTurnsFactor = 19.88;   // N = √(L / c)·19.88
constexpr double kWireFactor = 0.841;    // d = 0.841·c / √N
constexpr double kLengthFactor = 187.3;  // ℓ = √(L·c)·187.3
constexpr double kCopperGramsPerCm3 = 8.9;
constexpr double kOuterAllowance = 1.04;  // the bobbin's cheeks reach a little past the wire

// Brooks's inductance factor with c in mm, and copper's resistivity in Ω·mm²/m.
constexpr double kBrooksUhPerMm = 0.0025491;
constexpr double kCopperOhmMm2PerM = 0.01724;

constexpr double kMicrohenryPerUnit[] = {1e6, 1000.0, 1.0};  // H, mH, uH

}  // namespace

double MicrohenryPerUnit(int unitIndex) {
  if (unitIndex < 0 || unitIndex >= static_cast<int>(std::size(kMicrohenryPerUnit))) return 1.0;
  return kMicrohenryPerUnit[unitIndex];
}

BrooksCoil DesignBrooksCoil(double inductanceUh, double resistanceOhms) {
  BrooksCoil coil;
  coil.sideMm = std::sqrt(inductanceUh / resistanceOhms / kSideFactor);
  coil.turns = std::sqrt(inductanceUh / coil.sideMm) * kTurnsFactor;
  coil.wireMm = kWireFactor * coil.sideMm / std::sqrt(coil.turns);
  coil.wireLengthMm = std::sqrt(inductanceUh * coil.sideMm) * kLengthFactor;
  // Radius and length in centimetres, so that the volume is in cm³.
  const double radiusCm = coil.wireMm / 20;
  coil.wireGrams =
      radiusCm * std::numbers::pi * radiusCm * (coil.wireLengthMm / 10) * kCopperGramsPerCm3;
  coil.innerDiameterMm = 2 * coil.sideMm;
  coil.outerDiameterMm = 4 * coil.sideMm * kOuterAllowance;
  // Turns per layer is the winding depth over the wire diameter.
  coil.layers = coil.turns / (coil.sideMm / coil.wireMm);
  return coil;
}

double BrooksInductanceUh(double sideMm, double turns) {
  return kBrooksUhPerMm * sideMm * turns * turns;
}

double CopperResistanceOhms(double wireMm, double lengthMm) {
  const double areaMm2 = std::numbers::pi / 4 * wireMm * wireMm;
  return kCopperOhmMm2PerM * (lengthMm / 1000) / areaMm2;
}

BrooksWinding BrooksCoilWithWire(double inductanceUh, double wireMm) {
  BrooksWinding w;
  w.turns = std::pow(kWireFactor * inductanceUh / (kBrooksUhPerMm * wireMm), 0.4);
  w.sideMm = wireMm * std::sqrt(w.turns) / kWireFactor;
  w.wireLengthMm = 3 * std::numbers::pi * w.sideMm * w.turns;
  w.resistanceOhms = CopperResistanceOhms(wireMm, w.wireLengthMm);
  return w;
}

}  // namespace ohm
