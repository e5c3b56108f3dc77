// The application style: the desktop's (Fusion by default) with three changes for dialogs.
// The keyboard focus shows on buttons, check boxes, radio buttons and lists however it got
// there (Fusion shows it only after a focus change by key, not when the program moves it).
// A push button marked current (the navigation button of the page on show) is drawn pressed,
// with a bar of the highlight colour along its bottom that stands out from the button.
// Check boxes and radio buttons are drawn by this style from the palette, at the dialog's zoom,
// with a rim that stands out from the window in a light and a dark palette alike.
// Edits keep one pixel of frame instead of two, and a drop-down list's arrow button is as narrow
// as a scroll bar, so a number or a unit fills the field as it would in the dialog manager the
// layouts were drawn for.
#pragma once

#include <QProxyStyle>

namespace ohm::qt {

class DialogStyle : public QProxyStyle {
  Q_OBJECT
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
};

// The zoom a widget of a dialog is drawn at (1 outside any dialog).
double ZoomOf(const QWidget* widget);
inline constexpr const char* kZoomProperty = "ohmboxZoom";

// The least contrast of a check box's or radio button's rim against the window, and of the
// open page's mark against its button (the guidelines ask 3:1 of the parts of a control a user
// must see to tell its state).
inline constexpr double kIndicatorContrast = 3.2;

// Puts the dialog style over the current application style, once.
void InstallDialogStyle();

}  // namespace ohm::qt
