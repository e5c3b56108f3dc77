#include "qt/style.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "qt/palette.h"

namespace ohm::qt {
namespace {

// The size of a check box or radio button's indicator at zoom 1, in pixels.
constexpr int kIndicatorSize = 13;

int Zoomed(int pixels, const QWidget* widget) {
  return std::max(1, static_cast<int>(std::lround(pixels * ZoomOf(widget))));
}

// The rim of an indicator: the palette's frame shadow, darkened or lightened (towards the text
// colour) as far as it needs to stand out from the window and from the indicator's own fill.
QColor RimColor(const QPalette& palette) {
  return Readable(FrameShadowColor(palette), palette.color(QPalette::Active, QPalette::WindowText),
                  {palette.color(QPalette::Active, QPalette::Window)}, kIndicatorContrast);
}

// The open page's mark: the highlight colour, moved towards the text colour where it does not
// stand out from the button, pressed or not (a style draws its face a little lighter or darker
// than the palette's button colour, and in a gradient).
QColor CurrentMarkColor(const QPalette& palette) {
  const QColor button = palette.color(QPalette::Active, QPalette::Button);
  return Readable(palette.color(QPalette::Active, QPalette::Highlight),
                  palette.color(QPalette::Active, QPalette::ButtonText),
                  {button, button.darker(120), button.lighter(140),
                   palette.color(QPalette::Active, QPalette::Window)},
                  kIndicatorContrast);
}

void DrawIndicator(bool radio, const QStyleOption& option, QPainter& painter,
                   const QWidget* widget) {
  const QPalette& palette = option.palette;
  const bool enabled = option.state & QStyle::State_Enabled;
  const bool on = option.state & QStyle::State_On;
  const bool partial = option.state & QStyle::State_NoChange;
  const double zoom = ZoomOf(widget);
  const double line = std::max(1.0, std::round(zoom));
  // The indicator square, centred in the option's rectangle, the rim drawn inside it.
  const int side = std::min(option.rect.width(), option.rect.height());
  const QRectF box(option.rect.x() + (option.rect.width() - side) / 2.0,
                   option.rect.y() + (option.rect.height() - side) / 2.0, side, side);
  const QRectF rim = box.adjusted(line / 2, line / 2, -line / 2, -line / 2);
  QColor fill = palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Base);
  if (option.state & QStyle::State_Sunken) fill = palette.color(QPalette::Active, QPalette::Window);
  QColor rimColor = RimColor(palette);
  QColor mark = palette.color(QPalette::Active, QPalette::Text);
  if (!enabled) {
    rimColor = palette.color(QPalette::Disabled, QPalette::WindowText);
    mark = palette.color(QPalette::Disabled, QPalette::Text);
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(rimColor, line));
  painter.setBrush(fill);
  if (radio) {
    painter.drawEllipse(rim);
  } else {
    painter.drawRect(rim);
  }
  if (on || partial) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    if (radio) {
      const double dot = side * 0.45;
      painter.drawEllipse(QRectF(box.center().x() - dot / 2, box.center().y() - dot / 2, dot, dot));
    } else if (partial) {
      painter.drawRect(
          QRectF(box.left() + side * 0.25, box.center().y() - line, side * 0.5, 2 * line));
    } else {
      QPainterPath tick;
      tick.moveTo(box.left() + side * 0.22, box.top() + side * 0.52);
      tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.72);
      tick.lineTo(box.left() + side * 0.78, box.top() + side * 0.30);
      painter.strokePath(tick, QPen(mark, std::max(1.5, side * 0.14), Qt::SolidLine, Qt::SquareCap,
                                    Qt::MiterJoin));
    }
  }
  painter.restore();
}

}  // namespace

double ZoomOf(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant zoom = w->property(kZoomProperty);
    if (zoom.isValid()) return zoom.toDouble();
  }
  return 1.0;
}

void DialogStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  if (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox) {
    DrawIndicator(element == PE_IndicatorRadioButton, *option, *painter, widget);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void DialogStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const bool current = widget != nullptr && widget->property("ohmboxCurrent").toBool();
  if (button != nullptr && ((button->state & State_HasFocus) || current)) {
    QStyleOptionButton shown(*button);
    if (shown.state & State_HasFocus) shown.state |= State_KeyboardFocusChange;
    // The navigation button of the page on show stays pressed, and shows a bar along its
    // bottom (a pressed button alone differs too little from the others in a dark palette).
    if (current) shown.state |= State_On | State_Sunken;
    QProxyStyle::drawControl(element, &shown, painter, widget);
    if (current && element == CE_PushButton) {
      // Under the text, inside the frame: a navigation button's text may fill its width.
      const int inset = Zoomed(5, widget);
      const int thickness = Zoomed(2, widget);
      const QRect bar(shown.rect.left() + inset,
                      shown.rect.bottom() - Zoomed(2, widget) - thickness + 1,
                      shown.rect.width() - 2 * inset, thickness);
      painter->fillRect(bar, CurrentMarkColor(shown.palette));
    }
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
  if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) {
    return Zoomed(4, widget);
  }
  if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight ||
      metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) {
    return Zoomed(kIndicatorSize, widget);
  }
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
