// The power ratings resistors are sold in, and the rating a dissipation needs.
#pragma once

#include <optional>
#include <span>

namespace ohm::eng {

// 0.25, 0.5, 1, 2, 3, 5, 10, 20, 50 W.
std::span<const double> StandardPowerRatingsWatts();

// The smallest standard rating not below `watts`; none above 50 W or for a value that is not
// finite.
std::optional<double> PowerRatingFor(double watts);

}  // namespace ohm::eng
