/*
 * Picks a resistor's power rating by scanning a fixed table for the first entry that fits.
 */
#include "engineering/ratings.h"

#include <array>
#include <cmath>

namespace ohm::eng {
namespace {

// Keep ascending: the scan stops at the first fit, so 0.6 W gives 1.
constexpr std::array<double, 9> kRatings = {0.25, 0.5, 1, 2, 3, 5, 10, 20, 50};

}  // namespace

std::span<const double> StandardPowerRatingsWatts() { return kRatings; }

std::optional<double> PowerRatingFor(double watts) {
  if (std::isnan(watts)) return std::nullopt;
  for (double r : kRatings) {
    if (r >= watts) return r;
  }
  return std::nullopt;
}

}  // namespace ohm::eng
