// What may appear where a number is shown: the push form of a finite value, ∞ or -∞, or the
// not-a-number text; never printf's raw "nan", "inf", "-nan" or a negative zero.
#pragma once

#include <string_view>

namespace ohm::fuzz {

// True when the text holds a raw non-finite spelling or a signed zero ("-0", "-0.00").
bool HasRawNumberSpelling(std::string_view text);

}  // namespace ohm::fuzz
