// Comparing a scenario's answer with what a case expects. An expected object names only the
// keys it cares about (a subset); arrays and plain values must match exactly, element by
// element, with the same subset rule for objects inside them.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace ohm::test {

// Empty when actual satisfies expected, otherwise where and how it differs.
std::string JsonMismatch(const nlohmann::json& expected, const nlohmann::json& actual,
                         const std::string& path = "");

}  // namespace ohm::test
