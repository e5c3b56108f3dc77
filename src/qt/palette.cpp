/*
 * Supplies a light and a dark palette, adjusts a palette's greyed text and links until they stand
 * out from their backgrounds, and derives frame edge colours. The adjustment rests on one chain:
 * colour channels become linear light, two luminances give a contrast ratio, and Readable blends a
 * colour towards a stronger one until that ratio is high enough. The functions share no state;
 * each returns a new value and leaves its arguments alone.
 */
#include "qt/palette.h"

#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <memory>

namespace ohm::qt {
namespace {

// Undoes the sRGB encoding, because luminance has to be summed in linear light: 128 is half of the
// byte range but gives only about 0.216.
double Channel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
  return 0.2126 * Channel(color.red()) + 0.7152 * Channel(color.green()) +
         0.0722 * Channel(color.blue());
}

// An amount of 0 gives `from` and 1 gives `to`, each channel rounded separately. Alpha is not
// carried over, so the result is opaque.
QColor Mix(const QColor& from, const QColor& to, double amount) {
  auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

// The limit is on linear luminance, not on the byte value: a grey of 123 still counts as dark, 124
// does not.
bool IsDark(const QPalette& palette) {
  return Luminance(palette.color(QPalette::Active, QPalette::Window)) < 0.2;
}

}  // namespace

// The order of the arguments does not matter. The ratio runs from 1 for equal luminance to 21 for
// black and white (1.05 / 0.05).
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Tries 21 blends in steps of 5 percent and returns the first that reaches `minimum` on all the
// backgrounds, so a colour that already reads well keeps its shade. If even `strong` falls short
// it is returned anyway; callers get the best end of the blend, not a guarantee.
QColor Readable(const QColor& text, const QColor& strong, std::initializer_list<QColor> backgrounds,
                double minimum) {
  auto readsWell = [&](const QColor& color) {
    return std::all_of(backgrounds.begin(), backgrounds.end(),
                       [&](const QColor& back) { return ContrastRatio(color, back) >= minimum; });
  };
  for (int step = 0; step <= 20; ++step) {
    const QColor candidate = Mix(text, strong, step / 20.0);
    if (readsWell(candidate)) return candidate;
  }
  return strong;
}

// Backgrounds and the Active text colours serve as fixed references here: the text changes go to
// the Disabled group, so no step shifts what a later one measures against.
QPalette ReadablePalette(const QPalette& source) {
  QPalette palette = source;
  const QColor window = palette.color(QPalette::Active, QPalette::Window);
  const QColor base = palette.color(QPalette::Active, QPalette::Base);
  const QColor greyBase = palette.color(QPalette::Disabled, QPalette::Base);
  const QColor greyWindow = palette.color(QPalette::Disabled, QPalette::Window);
  const QColor button = palette.color(QPalette::Disabled, QPalette::Button);
  // Greyed text keeps its dimmed look where the palette's own reads well enough, and moves
  // towards the normal text colour where it does not. A read-only field has the window's
  // background, so a result reads on either.
  const QColor text = palette.color(QPalette::Active, QPalette::Text);
  palette.setColor(QPalette::Disabled, QPalette::Text,
                   Readable(palette.color(QPalette::Disabled, QPalette::Text), text,
                            {greyBase, greyWindow, window, base}, kTextContrast));
  const QColor windowText = palette.color(QPalette::Active, QPalette::WindowText);
  palette.setColor(QPalette::Disabled, QPalette::WindowText,
                   Readable(palette.color(QPalette::Disabled, QPalette::WindowText), windowText,
                            {greyWindow, window}, kTextContrast));
  const QColor buttonText = palette.color(QPalette::Active, QPalette::ButtonText);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                   Readable(palette.color(QPalette::Disabled, QPalette::ButtonText), buttonText,
                            {button}, kTextContrast));
  // Links are blended in the Active and Inactive groups, both measured against the Active window
  // colour; the Disabled link stays as it was.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(
        group, QPalette::Link,
        Readable(palette.color(group, QPalette::Link), windowText, {window}, kLinkContrast));
  }
  return palette;
}

// The created style belongs to the caller, hence the unique_ptr; the palette is returned by value
// and outlives it. Without a Fusion style the default palette is used.
QPalette LightPalette() {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  return fusion != nullptr ? fusion->standardPalette() : QPalette();
}

QPalette DarkPalette() {
  const QColor window(0x35, 0x35, 0x35);
  const QColor base(0x24, 0x24, 0x24);
  const QColor text(0xee, 0xee, 0xee);
  const QColor grey(0x80, 0x80, 0x80);
  // Roles not set below keep what QPalette derives from this one colour.
  QPalette palette(window);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, QColor(0x3c, 0x3c, 0x3c));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, QColor(0xff, 0x6b, 0x6b));
  palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
  palette.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x42));
  palette.setColor(QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
  palette.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
  palette.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
  palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
  palette.setColor(QPalette::LinkVisited, QColor(0xb4, 0x8c, 0xff));
  palette.setColor(QPalette::ToolTipBase, window);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, grey);
  // The calls above without a group wrote all three groups, so the Disabled colours have to come
  // after them or they would be overwritten.
  palette.setColor(QPalette::Disabled, QPalette::Base, window);
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, grey);
  }
  return palette;
}

// Moves from the window colour towards its text colour, so with light text on a dark window this
// edge comes out lighter than the window.
QColor FrameShadowColor(const QPalette& palette) {
  return Mix(palette.color(QPalette::Window), palette.color(QPalette::WindowText),
             IsDark(palette) ? 0.3 : 0.4);
}

// On a dark window this edge is darker than its surroundings: darker(150) divides the brightness
// by 1.5, taking 0x35 (53) to about 35.
QColor FrameLightColor(const QPalette& palette) {
  return IsDark(palette) ? palette.color(QPalette::Window).darker(150)
                         : palette.color(QPalette::Light);
}

}  // namespace ohm::qt
