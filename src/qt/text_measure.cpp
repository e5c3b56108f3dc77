#include "qt/text_measure.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <climits>
#include <memory>

namespace ohm::qt {
namespace {

const char* const kStretchProperty = "ohmboxStretch";

}  // namespace

const QFontMetrics& QtTextMeasure::Metrics(int stretch) {
  auto it = m_metrics.find(stretch);
  if (it == m_metrics.end()) {
    QFont font = m_font;
    if (stretch != kNoStretch) font.setStretch(stretch);
    it = m_metrics.emplace(stretch, QFontMetrics(font)).first;
  }
  return it->second;
}

int QtTextMeasure::LineWidth(const std::string& text, int stretch) {
  return Metrics(stretch).horizontalAdvance(QString::fromStdString(text));
}

int QtTextMeasure::LineHeight(int stretch) { return Metrics(stretch).height(); }

int QtTextMeasure::ParagraphHeight(const std::string& text, int width, int stretch) {
  return Metrics(stretch)
      .boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap | Qt::AlignLeft,
                    QString::fromStdString(text))
      .height();
}

int QtTextMeasure::Padding(ControlKind kind, bool framed) {
  const auto key = std::make_pair(kind, framed);
  const auto it = m_padding.find(key);
  if (it != m_padding.end()) return it->second;
  int padding = 0;
  if (kind == ControlKind::Edit) {
    QLineEdit probe;
    probe.setFrame(framed);
    padding = TextPadding(&probe);
  } else if (kind == ControlKind::CheckBox) {
    padding = TextPadding(std::make_unique<QCheckBox>().get());
  } else if (kind == ControlKind::RadioButton) {
    padding = TextPadding(std::make_unique<QRadioButton>().get());
  }
  m_padding.emplace(key, padding);
  return padding;
}

int TextPadding(const QWidget* widget) {
  QStyle* style = widget->style();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    const QMargins margins = edit->textMargins();
    const int frame = edit->hasFrame()
                          ? 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget)
                          : 0;
    return frame + margins.left() + margins.right() + 4;
  }
  if (qobject_cast<const QCheckBox*>(widget) != nullptr) {
    return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
  }
  if (qobject_cast<const QRadioButton*>(widget) != nullptr) {
    return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
  }
  return 0;
}

void SetStretch(QWidget* widget, int stretch) {
  const int stored = stretch == kNoStretch ? 0 : stretch;
  if (widget->property(kStretchProperty).toInt() == stored) return;
  widget->setProperty(kStretchProperty, stored);
  QFont font;
  if (stored != 0) font.setStretch(stored);
  widget->setFont(font);
}

}  // namespace ohm::qt
