// The application style: the desktop's (Fusion by default) with three changes for dialogs.
// The keyboard focus shows on buttons, check boxes, radio buttons and lists however it got
// there (Fusion shows it only after a focus change by key, not when the program moves it).
// A push button marked current (the navigation button of the page on show) is drawn pressed.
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
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
};

// Puts the dialog style over the current application style, once.
void InstallDialogStyle();

}  // namespace ohm::qt
