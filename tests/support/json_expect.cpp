#include "support/json_expect.h"

namespace ohm::test {

std::string JsonMismatch(const nlohmann::json& expected, const nlohmann::json& actual,
                         const std::string& path) {
  const std::string where = path.empty() ? "answer" : path;
  if (expected.is_object()) {
    if (!actual.is_object()) return where + ": expected an object, got " + actual.dump();
    for (const auto& [key, value] : expected.items()) {
      if (!actual.contains(key)) return where + ": no \"" + key + "\"";
      std::string inner = JsonMismatch(value, actual[key], path + "/" + key);
      if (!inner.empty()) return inner;
    }
    return std::string();
  }
  if (expected.is_array()) {
    if (!actual.is_array() || actual.size() != expected.size()) {
      return where + ": expected " + expected.dump() + ", got " + actual.dump();
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
      std::string inner = JsonMismatch(expected[i], actual[i], path + "/" + std::to_string(i));
      if (!inner.empty()) return inner;
    }
    return std::string();
  }
  if (expected != actual) return where + ": expected " + expected.dump() + ", got " + actual.dump();
  return std::string();
}

}  // namespace ohm::test
