#include "qt/style.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleOption>
#include <algorithm>

namespace ohm::qt {

void DialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const bool current = widget != nullptr && widget->property("ohmboxCurrent").toBool();
  if (button != nullptr && ((button->state & State_HasFocus) || current)) {
    QStyleOptionButton shown(*button);
    if (shown.state & State_HasFocus) shown.state |= State_KeyboardFocusChange;
    // The navigation button of the page on show stays pressed.
    if (current) shown.state |= State_On | State_Sunken;
    QProxyStyle::drawControl(element, &shown, painter, widget);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void DialogStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (box != nullptr && (box->state & State_HasFocus)) {
    QStyleOptionComboBox focused(*box);
    focused.state |= State_KeyboardFocusChange;
    QProxyStyle::drawComplexControl(control, &focused, painter, widget);
    return;
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int DialogStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(widget) != nullptr) {
    return 1;
  }
  if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) return 4;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect DialogStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl part, const QWidget* widget) const {
  if (control == CC_ComboBox && option != nullptr &&
      (part == SC_ComboBoxArrow || part == SC_ComboBoxEditField)) {
    const QRect frame = option->rect;
    const int arrow = std::max(12, frame.height() * 3 / 5);
    if (part == SC_ComboBoxArrow) {
      return visualRect(option->direction, frame,
                        QRect(frame.right() - arrow, frame.top(), arrow + 1, frame.height()));
    }
    return visualRect(
        option->direction, frame,
        QRect(frame.left() + 3, frame.top() + 2, frame.width() - arrow - 5, frame.height() - 4));
  }
  return QProxyStyle::subControlRect(control, option, part, widget);
}

void InstallDialogStyle() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Over the desktop's style (made once, by the proxy), or the one the user asked for.
  const QString asked = qEnvironmentVariable("QT_STYLE_OVERRIDE");
  QApplication::setStyle(asked.isEmpty() ? new DialogStyle() : new DialogStyle(asked));
}

}  // namespace ohm::qt
