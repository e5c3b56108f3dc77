// The closed box. The air in a box of volume Vb stiffens the driver's suspension by the
// compliance ratio α = Vo / Vb, so both the resonance and the Q rise by √(α + 1):
//   Fc / Fo = Qtc / Q = √(α + 1),   hence   Vb = Vo / ((Fc / Fo)² − 1).
#pragma once

namespace ohm {

// α = ratio² − 1 for a ratio Fc / Fo or Qtc / Q.
double ComplianceRatio(double riseRatio);
// The net volume Vb = Vo / α, in litres like Vo.
double SealedVolumeLitres(double driverLitres, double complianceRatio);

// The other target from the one given, both rising by the same ratio: Fc = Qtc / Q · Fo and
// Qtc = Fc / Fo · Q.
double SealedBoxHz(double boxQ, double driverQ, double driverHz);
double SealedBoxQ(double boxHz, double driverHz, double driverQ);

// What a box of Vb litres makes of the driver: Fc = Fo·√(Vo / Vb + 1) and Qtc = Q·√(Vo / Vb + 1).
double SealedResonanceHz(double driverHz, double driverLitres, double boxLitres);
double SealedBoxQOfVolume(double driverQ, double driverLitres, double boxLitres);

// A driver with a high Fo / Q (above 80) and a low Q (below 0.3), a strong motor, suits a
// vented box better.
bool SuitsVentedBox(double driverHz, double driverQ);

}  // namespace ohm
