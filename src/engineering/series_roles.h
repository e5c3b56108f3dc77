// What each curve of the panel stands for, and the one colour it has in every chart: the
// tweeter's section is the same orange on the two- and the three-way page, in the Qt, Windows
// and browser windows alike, in the light palette and in the dark one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ohm::eng {

enum class SeriesRole {
  kResponse,     // a filter's or a box's transfer
  kLow,          // the woofer's section of a crossover
  kMid,          // the mid-range's band-pass
  kHigh,         // the tweeter's section
  kSum,          // the crossover's sections summed
  kDriver,       // a driver's impedance with its voice-coil rise
  kDriverZobel,  // the same with the Zobel network across it
  kVoltage,      // a capacitor's voltage over time
  kOther,        // a curve of a kind not listed (drawn in a neutral grey)
};

enum class Palette { kLight, kDark };

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The role of a curve key as the model names it ("low", "driver+zobel"); kOther for any other.
SeriesRole RoleOf(std::string_view key);
// The key of a role ("low"); "other" for kOther.
std::string_view RoleKey(SeriesRole role);
// The Chinese name of a role as a legend shows it ("高音", "加补偿后").
std::string_view RoleLabel(SeriesRole role);

// The line colour of a role on the chart's plot background of that palette (white, or the dark
// field colour): every colour has a contrast of at least 3:1 against it.
Rgb RoleColour(SeriesRole role, Palette palette);
// The colour of the markers and their captions' dots.
Rgb MarkerColour(Palette palette);
// A band (a tolerance range between two curves) is its role's colour at this opacity.
double BandOpacity(Palette palette);

// "#1f63c6".
std::string HexColour(Rgb colour);

}  // namespace ohm::eng
