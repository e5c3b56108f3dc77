// Two standard resistors for one computed value: the pair of one series, in series or in
// parallel, that comes closest to it.
#pragma once

#include <optional>
#include <string>

#include "engineering/buy_model.h"
#include "engineering/e_series.h"

namespace ohm::eng {

// The best pair of `series` for `ideal` (Ω), by the smallest error in either way of joining
// (the values from a thousandth to a thousand times the ideal; on a tie the series join and
// then the pair with the larger first value). Beside it the nearest single value and whether
// the pair beats it. None for a value that is not positive and finite.
std::optional<PartPair> BestPair(const std::string& part, const ESeries& series, double ideal);

}  // namespace ohm::eng
