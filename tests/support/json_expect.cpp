#include "support/json_expect.h"

#include <algorithm>
#include <cmath>

namespace ohm::test {
namespace {

// The case tables were written on Linux. mingw's C library computes log10, pow and their
// neighbours a last bit away from glibc's now and then, and a subtraction near a target value
// can magnify that bit (a deviation from a standard value, a level near 0 dB). On Windows and in
// the browser build (emscripten's own libm) a floating value therefore matches when it is close
// (kAcrossSystems); on Linux it must be the same double.
bool FloatsAgree(const nlohmann::json& expected, const nlohmann::json& actual) {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
  if (!expected.is_number_float() && !actual.is_number_float()) return false;
  if (!expected.is_number() || !actual.is_number()) return false;
  return NumbersClose(expected.get<double>(), actual.get<double>(), kAcrossSystems);
#else
  (void)expected;
  (void)actual;
  return false;
#endif
}

}  // namespace

namespace {

double RelativeGap(double a, double b) {
  if (a == b) return 0;
  return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

bool NumbersClose(double a, double b, Closeness closeness) {
  return a == b || std::fabs(a - b) < closeness.absolute || RelativeGap(a, b) <= closeness.relative;
}

std::string JsonDifference(const nlohmann::json& a, const nlohmann::json& b, Closeness closeness,
                           Gaps& largest, const std::string& path) {
  const std::string where = path.empty() ? "answer" : path;
  if (a.is_number_float() || b.is_number_float()) {
    if (!a.is_number() || !b.is_number()) return where + ": " + a.dump() + " / " + b.dump();
    const double x = a.get<double>();
    const double y = b.get<double>();
    if (!NumbersClose(x, y, closeness)) return where + ": " + a.dump() + " / " + b.dump();
    if (std::fabs(x - y) < closeness.absolute) {
      largest.absolute = std::max(largest.absolute, std::fabs(x - y));
    } else {
      largest.relative = std::max(largest.relative, RelativeGap(x, y));
    }
    return std::string();
  }
  if (a.type() != b.type()) return where + ": " + a.dump() + " / " + b.dump();
  if (a.is_object()) {
    if (a.size() != b.size()) return where + ": different keys";
    for (const auto& [key, value] : a.items()) {
      if (!b.contains(key)) return where + ": no \"" + key + "\" in the second";
      std::string inner = JsonDifference(value, b[key], closeness, largest, path + "/" + key);
      if (!inner.empty()) return inner;
    }
    return std::string();
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return where + ": arrays of different lengths";
    for (std::size_t i = 0; i < a.size(); ++i) {
      std::string inner =
          JsonDifference(a[i], b[i], closeness, largest, path + "/" + std::to_string(i));
      if (!inner.empty()) return inner;
    }
    return std::string();
  }
  if (a != b) return where + ": " + a.dump() + " / " + b.dump();
  return std::string();
}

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
  if (expected != actual && !FloatsAgree(expected, actual)) {
    return where + ": expected " + expected.dump() + ", got " + actual.dump();
  }
  return std::string();
}

}  // namespace ohm::test
