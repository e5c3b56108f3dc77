/*
 * Scans shown text case-insensitively for "nan" or "inf", then for each "-0" that stands as a
 * whole zero, and answers true at the first hit.
 */
#include "fuzz/shown_text.h"

#include <cctype>
#include <string>

namespace ohm::fuzz {

bool HasRawNumberSpelling(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) return true;
  for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
    if (lower[i] != '-' || lower[i + 1] != '0') continue;
    if (i > 0 && (std::isdigit(static_cast<unsigned char>(lower[i - 1])) || lower[i - 1] == '.' ||
                  lower[i - 1] == 'e')) {
      continue;  // part of an exponent ("1e-05") or of a range written with a dash
    }
    std::size_t j = i + 2;
    if (j < lower.size() && lower[j] == '.') {
      ++j;
      while (j < lower.size() && lower[j] == '0') ++j;
    }
    // "-0.00" runs out of zeros at the end and counts as a signed zero; "-0.05" stops at the 5 and
    // "-0e" at the exponent, so both pass.
    const bool moreDigits = j < lower.size() && std::isdigit(static_cast<unsigned char>(lower[j]));
    const bool exponent = j < lower.size() && lower[j] == 'e';
    if (!moreDigits && !exponent) return true;
  }
  return false;
}

}  // namespace ohm::fuzz
