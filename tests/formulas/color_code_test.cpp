// Reading the bands: every multiplier colour, with the five-band digits brown red orange
// (N = 123) and the four-band digits yellow violet (N = 47).
#include "formulas/color_code.h"

#include <gtest/gtest.h>

#include <string>

namespace ohm {
namespace {

struct MultiplierCase {
  const char* name;
  bool fourBands;
  // Index of the multiplier's colour: 0 to 7 are the powers 10^0 to 10^7, while 8 (gold) is 0.1
  // and 9 (silver) is 0.01, so the index is not the exponent throughout.
  int multiplier;
  double value;
  int unitIndex;  // 0 Ω, 1 KΩ, 2 MΩ
};

class MultiplierTest : public testing::TestWithParam<MultiplierCase> {};

TEST_P(MultiplierTest, ScalesIntoTheShownUnit) {
  const MultiplierCase& c = GetParam();
  // ReadBands takes three digits in both forms. With four bands the first is passed as 0 and the
  // two real digits, 4 and 7, come second and third.
  const BandReading reading = c.fourBands ? ReadBands(true, 0, 4, 7, c.multiplier)
                                          : ReadBands(false, 1, 2, 3, c.multiplier);
  EXPECT_EQ(reading.value, c.value);  // rounded through text: exactly the shown number
  EXPECT_EQ(reading.unitIndex, c.unitIndex);
}

// Both forms run through all ten multipliers. The unit moves up at a thousand: 470 Ω stays in
// ohms, but 123 × 10 = 1230 Ω reads 1.23 KΩ. MΩ is the last unit, so 123 × 10^7 Ω stays 1230 MΩ.
INSTANTIATE_TEST_SUITE_P(AllColours, MultiplierTest,
                         testing::Values(
                             // 123 × 10^k Ω
                             MultiplierCase{"five_black_123_ohm", false, 0, 123, 0},
                             MultiplierCase{"five_brown_1_23_k", false, 1, 1.23, 1},
                             MultiplierCase{"five_red_12_3_k", false, 2, 12.3, 1},
                             MultiplierCase{"five_orange_123_k", false, 3, 123, 1},
                             MultiplierCase{"five_yellow_1_23_m", false, 4, 1.23, 2},
                             MultiplierCase{"five_green_12_3_m", false, 5, 12.3, 2},
                             MultiplierCase{"five_blue_123_m", false, 6, 123, 2},
                             MultiplierCase{"five_violet_1230_m", false, 7, 1230, 2},
                             MultiplierCase{"five_gold_12_3_ohm", false, 8, 12.3, 0},
                             MultiplierCase{"five_silver_1_23_ohm", false, 9, 1.23, 0},
                             // 47 × 10^k Ω
                             MultiplierCase{"four_black_47_ohm", true, 0, 47, 0},
                             MultiplierCase{"four_brown_470_ohm", true, 1, 470, 0},
                             MultiplierCase{"four_red_4_7_k", true, 2, 4.7, 1},
                             MultiplierCase{"four_orange_47_k", true, 3, 47, 1},
                             MultiplierCase{"four_yellow_470_k", true, 4, 470, 1},
                             MultiplierCase{"four_green_4_7_m", true, 5, 4.7, 2},
                             MultiplierCase{"four_blue_47_m", true, 6, 47, 2},
                             MultiplierCase{"four_violet_470_m", true, 7, 470, 2},
                             MultiplierCase{"four_gold_4_7_ohm", true, 8, 4.7, 0},
                             MultiplierCase{"four_silver_0_47_ohm", true, 9, 0.47, 0}),
                         [](const testing::TestParamInfo<MultiplierCase>& info) {
                           // GoogleTest wants unique names of letters, digits and underscores, so
                           // 4.7 is written 4_7 in them.
                           return std::string(info.param.name);
                         });

// A lookup read forward gives the value back, to three significant digits.
TEST(ColourLookup, ReadsBackThroughTheBands) {
  // readBack differs from value only where three digits cannot hold it: 12.34 comes back as 12.3
  // and 1234 MΩ as 1230. 0.1 Ω needs a leading zero digit, since the smallest multiplier is 0.01:
  // 010 × 0.01 or 001 × 0.1. 4700 MΩ is 470 × 10^7 Ω and uses the largest multiplier.
  struct {
    double value;
    int unit;
    double readBack;
    int readUnit;
  } const cases[] = {
      {4.7, 0, 4.7, 0},    {68, 0, 68, 0},     {220, 0, 220, 0}, {1.5, 1, 1.5, 1},
      {33, 1, 33, 1},      {560, 1, 560, 1},   {2.2, 2, 2.2, 2}, {15, 2, 15, 2},
      {100, 2, 100, 2},    {4700, 2, 4700, 2}, {0, 0, 0, 0},     {0.1, 0, 0.1, 0},
      {12.34, 0, 12.3, 0}, {1234, 2, 1230, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " at unit " << c.unit);
    const BandLookup lookup = LookupBands(c.value, c.unit);
    // An assertion, because bands from a failed lookup would say nothing when read back; it ends
    // the test at the first such case.
    ASSERT_EQ(lookup.error, LookupError::None);
    const BandReading reading =
        ReadBands(false, lookup.bands[0], lookup.bands[1], lookup.bands[2], lookup.bands[3]);
    EXPECT_EQ(reading.value, c.readBack);
    EXPECT_EQ(reading.unitIndex, c.readUnit);
  }
}

}  // namespace
}  // namespace ohm
