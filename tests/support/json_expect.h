// Comparing a scenario's answer with what a case expects. An expected object names only the
// keys it cares about (a subset); arrays and plain values must match exactly, element by
// element, with the same subset rule for objects inside them. On Windows and in the browser
// build a floating value matches when it is close to the expected one (kAcrossSystems; see
// json_expect.cpp).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ohm::test {

// Empty when actual satisfies expected, otherwise where and how it differs.
std::string JsonMismatch(const nlohmann::json& expected, const nlohmann::json& actual,
                         const std::string& path = "");

// Whether two floating values computed on different systems agree: within `relative` of the
// larger, or closer than `absolute`. The absolute floor is for results near zero that come from
// a difference (a level near 0 dB, a deviation of 0 % from a standard value): a last bit lost
// in the operands shows there as a large relative gap, 100 × 2⁻⁵² for a percentage.
struct Closeness {
  double relative;
  double absolute;
};
inline constexpr Closeness kAcrossSystems{1e-9, 1e-12};
bool NumbersClose(double a, double b, Closeness closeness);

// The largest gaps seen: absolute among the pairs under the absolute floor, relative among the
// others.
struct Gaps {
  double relative = 0;
  double absolute = 0;
};

// Empty when the two values have the same shape and the same keys, strings and whole numbers,
// and every pair of floating values is close (NumbersClose); otherwise where and how they
// differ. `largest` grows with every pair compared.
std::string JsonDifference(const nlohmann::json& a, const nlohmann::json& b, Closeness closeness,
                           Gaps& largest, const std::string& path = "");

}  // namespace ohm::test
