// Fuzzes the number text rules with arbitrary bytes: reading never crashes, an accepted number
// is finite and its push form reads back, and no format shows a raw non-finite value or a
// signed zero.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/shown_text.h"
#include "number/number_text.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckShown(const std::string& text) { Require(!ohm::fuzz::HasRawNumberSpelling(text)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto number = ohm::ParseNumber(text)) {
    Require(std::isfinite(*number));
    const std::string shown = ohm::FormatGeneral(*number);
    CheckShown(shown);
    const auto again = ohm::ParseNumber(shown);
    Require(again.has_value());
    Require(ohm::FormatGeneral(*again) == shown);
  }
  if (const auto whole = ohm::ParseWholeNumber(text)) {
    Require(ohm::ParseWholeNumber(ohm::FormatWholeNumber(*whole)) == whole);
  }

  // Any eight bytes as a double, through every kind of format the pages use.
  if (size >= sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    for (const char* format : {"%.15g", "%.2f", "%.3f", "%.12f", "%.0f", "Q=%.3f", "%.1f%%"}) {
      CheckShown(ohm::FormatNumber(format, value));
    }
    for (const char* format : {"%.0f", "%.2f", "%.3f", "%.12f"}) {
      CheckShown(ohm::FormatGeneral(ohm::RoundThroughText(format, value)));
    }
  }
  return 0;
}
