// Nominal conductor diameters of enamelled round copper winding wire (IEC 60317-0-1, the R20
// preferred numbers from 0.10 mm to 5.00 mm), and the wire a winding should be wound with.
#pragma once

#include <optional>
#include <span>

namespace ohm::eng {

// The nominal diameters in mm, ascending.
std::span<const double> NominalWireDiameters();

// The smallest nominal diameter not below `diameterMm` (a wire never thinner than the design
// asks for); none above 5.00 mm or for a value that is not finite.
std::optional<double> NextLargerWire(double diameterMm);

// The largest overall diameter in mm of the enamelled wire of a nominal diameter, grade 1 (the
// thinnest enamel) of IEC 60317-0-1: 0.117 mm for 0.100 mm copper, 1.062 mm for 1.000 mm. None
// for a diameter that is not one of the nominal ones.
std::optional<double> EnamelledOverallMm(double nominalMm);

// The current density in A/mm² of `amps` in a round wire of `diameterMm`.
double CurrentDensity(double amps, double diameterMm);

}  // namespace ohm::eng
