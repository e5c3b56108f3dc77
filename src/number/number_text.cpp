#include "number/number_text.h"

#include <locale.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ohm {
namespace {

// The C library's formatting and conversion follow LC_NUMERIC, which a GUI toolkit (or the
// user's regional settings) sets. Each call here switches its own thread to the "C" locale for
// its duration, leaving every other thread alone.
#ifdef _WIN32
// The Windows C runtime has no uselocale: a thread gets a locale of its own once per-thread
// locales are on for it, and setlocale then changes that one only.
class CLocaleScope {
 public:
  CLocaleScope() : m_mode(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)) {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    if (current != nullptr && std::strcmp(current, "C") != 0) {
      m_previous = current;
      std::setlocale(LC_NUMERIC, "C");
    }
  }
  ~CLocaleScope() {
    if (!m_previous.empty()) std::setlocale(LC_NUMERIC, m_previous.c_str());
    if (m_mode != _ENABLE_PER_THREAD_LOCALE) _configthreadlocale(m_mode);
  }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  int m_mode;              // the thread's setting before: per-thread or the global locale
  std::string m_previous;  // the thread's LC_NUMERIC before, when it was not "C"
};
#else
class CLocaleScope {
 public:
  CLocaleScope() : m_previous(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(m_previous); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  static locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
  }
  locale_t m_previous;
};
#endif

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// True when text is exactly: [sign] (digits [. digits*] | . digits) [(e|E) [sign] digits].
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == n;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return std::string(kNotANumberText);
  std::string text;
  if (value < 0) text += '-';
  text += kInfinityText;
  return text;
}

// "-0", "-0.00", "-0e+00": a zero that printf wrote with the sign of a tiny negative value.
void DropSignOfZero(std::string& text, std::size_t numberStart) {
  if (numberStart >= text.size() || text[numberStart] != '-') return;
  std::size_t i = numberStart + 1;
  bool sawDigit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '0') {
      sawDigit = true;
    } else if (c == '.') {
      continue;
    } else if (IsDigit(c)) {
      return;
    } else {
      break;  // end of the mantissa: an exponent or the format's own trailing text
    }
  }
  if (sawDigit) text.erase(numberStart, 1);
}

std::string Printf(const char* format, double value) {
  CLocaleScope cLocale;
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, format, value);
  if (length < 0) return std::string();
  if (static_cast<std::size_t>(length) < sizeof buffer) return std::string(buffer, length);
  std::string big(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(big.data(), big.size(), format, value);
  big.resize(static_cast<std::size_t>(length));
  return big;
}

struct Conversion {
  std::size_t start = std::string::npos;  // index of '%'
  std::size_t end = 0;                    // one past the conversion letter
};

Conversion FindConversion(const char* format) {
  Conversion conversion;
  const std::size_t n = std::strlen(format);
  for (std::size_t i = 0; i < n; ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < n && format[i + 1] == '%') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < n && std::strchr("+- #0123456789.l", format[j]) != nullptr) ++j;
    if (j < n) {
      conversion.start = i;
      conversion.end = j + 1;
    }
    return conversion;
  }
  return conversion;
}

// The format's own text around the conversion, as printf would copy it ("%%" is one '%').
std::string LiteralText(std::string_view formatText) {
  std::string text;
  for (std::size_t i = 0; i < formatText.size(); ++i) {
    if (formatText[i] == '%' && i + 1 < formatText.size() && formatText[i + 1] == '%') ++i;
    text += formatText[i];
  }
  return text;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  const std::string_view number = TrimBlanks(text);
  if (!IsDecimalNumber(number)) return std::nullopt;
  const std::string copy(number);
  CLocaleScope cLocale;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  if (std::isinf(value)) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> ParseWholeNumber(std::string_view text) {
  const std::string_view digits = TrimBlanks(text);
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

std::string FormatGeneral(double value) { return FormatNumber("%.15g", value); }

std::string FormatNumber(const char* format, double value) {
  const Conversion conversion = FindConversion(format);
  if (conversion.start == std::string::npos) return format;
  if (!std::isfinite(value)) {
    return LiteralText(std::string_view(format, conversion.start)) + NonFiniteText(value) +
           LiteralText(format + conversion.end);
  }
  std::string text = Printf(format, value);
  // Where the number starts: after the format's own text before the conversion, which printf
  // copied unchanged (a "%%" in it reads as one character).
  std::size_t numberStart = 0;
  for (std::size_t i = 0; i < conversion.start; ++i, ++numberStart) {
    if (format[i] == '%') ++i;
  }
  while (numberStart < text.size() && text[numberStart] == ' ') ++numberStart;
  DropSignOfZero(text, numberStart);
  return text;
}

double RoundThroughText(const char* format, double value) {
  if (!std::isfinite(value)) return value;
  const std::string text = Printf(format, value);
  CLocaleScope cLocale;
  return std::strtod(text.c_str(), nullptr);
}

std::string FormatWholeNumber(std::uint32_t value) { return std::to_string(value); }

}  // namespace ohm
