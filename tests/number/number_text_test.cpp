// The number text rules: what a number field accepts, how numbers are shown, and rounding
// through text, all independent of the user's locale.
#include "number/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace ohm {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row of the parsing table. `value` is compared only for accepted texts, so the 0 in a
// rejected row is a filler.
struct ParseCase {
  const char* text;
  bool accepted;
  double value;
};

const ParseCase kParseCases[] = {
    {"100", true, 100},   {"  12.5\t", true, 12.5},
    {"-3", true, -3},     {"+3", true, 3},
    {".5", true, 0.5},    {"5.", true, 5},
    {"1e+3", true, 1000}, {"1E-3", true, 0.001},
    {"1e3", true, 1000},  {"-.25e1", true, -2.5},
    {"0", true, 0},       {"1e-400", true, 0},  // below the smallest double: reads as zero
    {"", false, 0},       {"   ", false, 0},
    {".", false, 0},      {"-", false, 0},
    {"e3", false, 0},     {"1e", false, 0},
    {"1e+", false, 0},    {"0x10", false, 0},
    {"inf", false, 0},    {"nan", false, 0},
    {"1,000", false, 0},  {"12,5", false, 0},
    {"10k", false, 0},    {"5 5", false, 0},
    {"1..2", false, 0},   {"1e999", false, 0},  // too large for a double: would become infinite
    {"\n5", false, 0},
};

TEST(NumberText, ParseNumberFollowsTheDecimalRules) {
  for (const ParseCase& c : kParseCases) {
    const auto parsed = ParseNumber(c.text);
    EXPECT_EQ(parsed.has_value(), c.accepted) << '"' << c.text << '"';
    // The guard keeps an empty result from being dereferenced. A wrong verdict has already been
    // reported above, and the loop goes on to the remaining rows.
    if (parsed && c.accepted) {
      EXPECT_DOUBLE_EQ(*parsed, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(NumberText, ParseWholeNumberTakesDecimalDigitsUpToTheUnsignedLimit) {
  EXPECT_EQ(ParseWholeNumber("0"), 0u);
  EXPECT_EQ(ParseWholeNumber(" 1000 "), 1000u);
  EXPECT_EQ(ParseWholeNumber("4294967295"), 4294967295u);
  // 4294967296 is one past the largest 32-bit value and must be refused, not wrapped to 0; the
  // twenty nines overflow 64 bits as well. Signs, points and exponents are refused even where the
  // value would be whole, as in "1e3".
  for (const char* rejected :
       {"4294967296", "99999999999999999999", "-1", "+1", "1.0", "1e3", "", " ", "12a", "0x1"}) {
    EXPECT_FALSE(ParseWholeNumber(rejected).has_value()) << '"' << rejected << '"';
  }
}

struct FormatCase {
  double value;
  const char* general;
};

const FormatCase kGeneralCases[] = {
    {1000, "1000"},     {12.5, "12.5"},  {33.333333333333, "33.333333333333"},
    {0.1 + 0.2, "0.3"},  // 15 significant digits hide the binary remainder
    {1e20, "1e+20"},    {1e-7, "1e-07"}, {123456789012345678.0, "1.23456789012346e+17"},
    {0.0, "0"},         {-0.0, "0"},     {-2.5, "-2.5"},
    {kInf, "∞"},        {-kInf, "-∞"},   {kNaN, "无意义"},
};

TEST(NumberText, GeneralFormIsPercentPoint15g) {
  for (const FormatCase& c : kGeneralCases) EXPECT_EQ(FormatGeneral(c.value), c.general);
}

TEST(NumberText, PageFormatsShowTheValueWithoutNegativeZeroOrRawInfinity) {
  EXPECT_EQ(FormatNumber("%.2f", 12.5), "12.50");
  EXPECT_EQ(FormatNumber("%.2f", 0), "0.00");
  EXPECT_EQ(FormatNumber("%.2f", -0.0), "0.00");
  // Two decimals turn -0.001 into "-0.00", so the sign has to be judged after rounding, not on the
  // value. -0.01 survives the rounding and keeps its sign.
  EXPECT_EQ(FormatNumber("%.2f", -0.001), "0.00");
  EXPECT_EQ(FormatNumber("%.2f", -0.01), "-0.01");
  EXPECT_EQ(FormatNumber("%.0f", -0.4), "0");
  EXPECT_EQ(FormatNumber("Q=%.3f", 0.7071), "Q=0.707");
  EXPECT_EQ(FormatNumber("%.1f%%", 12.34), "12.3%");
  EXPECT_EQ(FormatNumber("%.2f", kInf), "∞");
  // The infinity sign replaces the conversion alone; the text around it in the format stays.
  EXPECT_EQ(FormatNumber("Fb=%.1fHz", -kInf), "Fb=-∞Hz");
  EXPECT_EQ(FormatNumber("%.2f", kNaN), "无意义");
  // The product is far below the smallest double and underflows to -0.0, which must lose its sign
  // in exponent form too.
  EXPECT_EQ(FormatNumber("%.3e", -1e-300 * 1e-300), "0.000e+00");
}

TEST(NumberText, RoundingThroughTextKeepsOnlyTheFormatsDecimals) {
  EXPECT_EQ(RoundThroughText("%.2f", 12.5), 12.5);
  // Exact equality holds because the text "0.67" reads back as the same double as the literal.
  EXPECT_EQ(RoundThroughText("%.2f", 2.0 / 3.0), 0.67);
  // Twelve decimals of 33.33… make 14 significant digits, which fit in the 15 of the general form,
  // so nothing more is rounded away.
  EXPECT_EQ(FormatGeneral(RoundThroughText("%.12f", 100.0 / 3.0)), "33.333333333333");
  EXPECT_EQ(FormatGeneral(RoundThroughText("%.2f", 3)), "3");
  EXPECT_TRUE(std::isinf(RoundThroughText("%.2f", kInf)));
}

// A desktop session in German writes "12,5" from a bare printf; our rules must not follow it.
TEST(NumberText, DoesNotFollowTheUsersLocale) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "emscripten's C library accepts a German locale and still prints a point";
#endif
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because a later setlocale call may overwrite the string the pointer refers to.
  const std::string saved = previous != nullptr ? previous : "C";
  // A name that is not installed returns null and leaves the locale as it was, so the skip below
  // has nothing to restore.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
      std::setlocale(LC_ALL, "de_DE") == nullptr) {
    GTEST_SKIP() << "no German locale on this machine";
  }
  char probe[16];
  // Shows that the switch took effect: if printf still wrote "1.5", the expectations below would
  // pass without testing anything.
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ(probe, "1,5") << "the German locale is not in effect";
  EXPECT_EQ(ParseNumber("12.5"), 12.5);
  EXPECT_FALSE(ParseNumber("12,5").has_value());
  EXPECT_EQ(FormatGeneral(12.5), "12.5");
  EXPECT_EQ(FormatNumber("%.2f", 12.5), "12.50");
  EXPECT_EQ(RoundThroughText("%.2f", 2.0 / 3.0), 0.67);
  // The locale belongs to the whole process, so it is put back for the tests that follow. The
  // checks above are EXPECT, not ASSERT, so a failure still reaches this line.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace ohm
