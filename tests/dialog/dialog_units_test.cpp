// Dialog units to pixels: the rounding of MulDiv and the conversion of a template rectangle.
#include "dialog/dialog_units.h"

#include <gtest/gtest.h>

namespace ohm {
namespace {

TEST(DialogUnitsTest, MulDivRoundsHalvesAwayFromZero) {
  const struct {
    int value, numerator, denominator, expected;
  } cases[] = {
      {3, 1, 2, 2},   {-3, 1, 2, -2}, {5, 1, 4, 1}, {-5, 1, 4, -1}, {7, 1, 4, 2},
      {-7, 1, 4, -2}, {0, 7, 4, 0},   {6, 6, 4, 9}, {1, 13, 8, 2},  {1, 11, 8, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MulDiv(c.value, c.numerator, c.denominator), c.expected)
        << c.value << "*" << c.numerator << "/" << c.denominator;
  }
  // The product is formed in 64 bits: no overflow before the division.
  EXPECT_EQ(MulDiv(100000, 100000, 10000), 1000000);
}

TEST(DialogUnitsTest, RectangleScalesWithTheFontsBaseUnits) {
  // The headless host's 10-point CJK face: 7 by 13 pixels.
  const BaseUnits units{7, 13};
  EXPECT_EQ(DialogUnitsToPixels(DluRect{0, 0, 240, 150}, units), (PixelRect{0, 0, 420, 244}));
  EXPECT_EQ(DialogUnitsToPixels(DluRect{4, 8, 4, 8}, units), (PixelRect{7, 13, 14, 26}));
  EXPECT_EQ(DialogUnitsToPixels(DluRect{-4, -8, 4, 8}, units), (PixelRect{-7, -13, 0, 0}));
}

TEST(DialogUnitsTest, SizeInPixelsDoesNotDependOnPosition) {
  const BaseUnits units{7, 13};
  for (int x = 0; x < 8; ++x) {
    const PixelRect rect = DialogUnitsToPixels(DluRect{x, x, 1, 1}, units);
    EXPECT_EQ(rect.Width(), 2) << x;   // 7/4 = 1.75
    EXPECT_EQ(rect.Height(), 2) << x;  // 13/8 = 1.625
  }
}

}  // namespace
}  // namespace ohm
