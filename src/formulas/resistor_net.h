// Resistors in parallel and in series, and the unit a resistance is shown in.
#pragma once

namespace ohm {

// The three items of a resistance unit box.
struct OhmUnit {
  double factor;    // ohms per unit
  const char* tag;  // the letter used in the chain texts
};
// The unit at a list index; an index outside the list reads as ohms.
const OhmUnit& OhmUnitAt(int index);

// R1 // R2 = R1·R2 / (R1 + R2), in ohms.
double ParallelOhms(double r1Ohms, double r2Ohms);
// The X that gives R in parallel with R2: X = R·R2 / (R2 − R). Infinite (an open circuit) when
// R equals R2.
double ReverseParallelOhms(double targetOhms, double knownOhms);
// R1 + R2, in ohms.
double SeriesOhms(double r1Ohms, double r2Ohms);

struct ScaledResistance {
  int unitIndex;  // 0 Ω, 1 KΩ, 2 MΩ
  double value;   // in that unit
};
// The unit a result is shown in: Ω below 1000, KΩ below 1000000, MΩ for the rest (negative
// values included).
ScaledResistance ChooseOhmUnit(double ohms);

}  // namespace ohm
