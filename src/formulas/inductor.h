// The multi-layer air-core coil as a Brooks coil: a square cross-section of side c on a bobbin
// of inner diameter 2·c, which gives the most inductance for a given length of wire. The design
// from the inductance and the DC resistance is closed-form.
#pragma once

namespace ohm {

// The coil that gives the inductance (µH) with a winding of the resistance (Ω), every length in
// millimetres.
struct BrooksCoil {
  double sideMm = 0;  // c: height and depth of the winding
  double turns = 0;
  double wireMm = 0;  // bare copper diameter
  double wireLengthMm = 0;
  double wireGrams = 0;
  double innerDiameterMm = 0;
  double outerDiameterMm = 0;  // with a 4 % allowance for the bobbin
  double layers = 0;
};
BrooksCoil DesignBrooksCoil(double inductanceUh, double resistanceOhms);

// The inductance in µH of a Brooks coil of side c (mm) with N turns, by Brooks's own formula
// L = 0.0025491·c·N² (0.025491·c·N² with c in cm). The design's factors are rounded versions
// of this law, so a designed coil gives its inductance back to within 1 %.
double BrooksInductanceUh(double sideMm, double turns);

// The DC resistance in Ω of a copper wire of a bare diameter (mm) and a length (mm), with the
// resistivity of annealed copper at 20 °C, 0.01724 Ω·mm²/m.
double CopperResistanceOhms(double wireMm, double lengthMm);

// Microhenries per unit of the inductance unit box ("H", "mH", "uH"); an index outside the
// list reads as microhenries.
double MicrohenryPerUnit(int unitIndex);

// The Brooks coil of an inductance (µH) wound with a given bare wire (mm) instead of the one
// the design asks for: the wire fixes the turns through the design's packing d = 0.841·c/√N and
// Brooks's law L = 0.0025491·c·N², so N = (0.841·L / (0.0025491·d))^0.4 and c = d·√N / 0.841.
// The wire runs N turns of the mean diameter 3·c (from 2·c to 4·c), and its resistance is that
// of annealed copper at 20 °C.
struct BrooksWinding {
  double sideMm = 0;
  double turns = 0;
  double wireLengthMm = 0;
  double resistanceOhms = 0;
};
BrooksWinding BrooksCoilWithWire(double inductanceUh, double wireMm);

}  // namespace ohm
