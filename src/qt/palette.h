// Colours: every one comes from the palette in use (the desktop's, or the light or dark one the
// screenshot tool asks for). Greyed fields hold results the user reads, so their text is dimmed
// only as far as it stays readable.
#pragma once

#include <QColor>
#include <QPalette>

namespace ohm::qt {

// The contrast of two colours as the accessibility guidelines define it: from 1 (the same
// luminance) to 21 (black on white). Text wants at least 4.5.
double ContrastRatio(const QColor& a, const QColor& b);

// The least change of `text` towards `strong` (a colour of high contrast to the background)
// that reads at `minimum` against every one of `backgrounds`.
QColor Readable(const QColor& text, const QColor& strong, std::initializer_list<QColor> backgrounds,
                double minimum);

// The palette with its greyed texts and its link made readable against the fields and the
// window they are drawn on.
QPalette ReadablePalette(const QPalette& palette);

// Fusion's light palette, and a dark one of the same make.
QPalette LightPalette();
QPalette DarkPalette();

// The two lines of an etched frame.
QColor FrameShadowColor(const QPalette& palette);
QColor FrameLightColor(const QPalette& palette);

// The contrast greyed text is kept at: the guideline asks 4.5 of the text colour, and the thin
// antialiased stems of a small digit come out lighter than the colour itself.
inline constexpr double kTextContrast = 9.0;
// The link: a colour of its own, kept clearly above the guideline's 4.5.
inline constexpr double kLinkContrast = 6.0;

}  // namespace ohm::qt
