// Dialog units to pixels. A template lays its controls out in units of its font: a horizontal
// unit is a quarter of the font's average character width, a vertical unit an eighth of its
// height, so a dialog grows with its font. The host measures the font (BaseUnits).
#pragma once

#include "dialog/dialog_template.h"
#include "dialog/host.h"
#include "dialog/win_types.h"

namespace ohm {

// value · numerator / denominator, rounded to the nearest whole number, halves away from zero.
int MulDiv(int value, int numerator, int denominator);

// The rectangle in pixels. The width and height are converted on their own and added to the
// converted corner, so a control's size in pixels depends only on its size in units, never on
// where it sits.
PixelRect DialogUnitsToPixels(const DluRect& rect, const BaseUnits& units);

}  // namespace ohm
