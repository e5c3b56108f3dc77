/*
 * Scales a dialog-unit rectangle to pixel edges, multiplying in 64 bits and adding half the
 * denominator toward the product's sign before the truncating division.
 */
#include "dialog/dialog_units.h"

namespace ohm {

int MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

PixelRect DialogUnitsToPixels(const DluRect& rect, const BaseUnits& units) {
  // With cx 6, x = 3 gives (18 + 2) / 4 = 5, rounded from 4.5.
  const int left = MulDiv(rect.x, units.cx, 4);
  const int top = MulDiv(rect.y, units.cy, 8);
  return PixelRect{left, top, left + MulDiv(rect.w, units.cx, 4),
                   top + MulDiv(rect.h, units.cy, 8)};
}

}  // namespace ohm
