// The colour bands of a through-hole resistor: from four or five bands to the resistance, and
// from a resistance back to the first four bands of a five-band resistor.
#pragma once

#include <array>

namespace ohm {

// A resistance as the page shows it: a value in the unit at index 0 Ω, 1 KΩ, 2 MΩ.
struct BandReading {
  double value;
  int unitIndex;
};

// The resistance of the bands. The digit rows hold colour indexes 0 (black) to 9 (white); the
// multiplier index is 0 (×1) to 7 (×10 000 000), 8 gold (×0.1) or 9 silver (×0.01). With
// four bands the first digit is not used. The value is rounded to the decimals that the
// multiplier leaves (4.7 KΩ, 3.33 Ω, 9990 MΩ).
BandReading ReadBands(bool fourBands, int digit1, int digit2, int digit3, int multiplier);

enum class LookupError {
  None,
  Negative,        // a resistance below 0
  AboveKiloRange,  // above 999 in Ω or KΩ: a larger unit is needed
  AboveMegaRange,  // above 9990 MΩ: no five-band resistor
};

struct BandLookup {
  LookupError error = LookupError::None;
  std::array<int, 4> bands{};  // three digit colours and the multiplier colour
};

// The first four bands of a five-band resistor for a value in the unit at unitIndex. The
// first three significant digits are kept and the rest dropped (12.34 Ω reads 12.3 Ω); the
// value is first written with two decimals, so 9.996 Ω reads as 10.0 Ω.
BandLookup LookupBands(double value, int unitIndex);

}  // namespace ohm
