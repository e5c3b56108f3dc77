#include "qt/text_measure.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>
#include <climits>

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

int QtTextMeasure::FieldPadding(bool framed) {
  int& padding = m_fieldPadding[framed ? 1 : 0];
  if (padding >= 0) return padding;
  QLineEdit probe;
  probe.setFrame(framed);
  const QMargins margins = probe.textMargins();
  const int frame =
      framed ? 2 * probe.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &probe) : 0;
  padding = frame + margins.left() + margins.right() + 4;
  return padding;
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
