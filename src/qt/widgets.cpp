/*
 * Paints and handles input for small widgets, and draws the window icon. SvgPicture reads its file
 * once and keeps the raw text; LoadInk recolours that text through InkedSvg when the palette's ink
 * changes, and paintEvent renders the result. Both clicked signals fire on the mouse release,
 * before the base class sees the event.
 */
#include "qt/widgets.h"

#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFocusRect>

#include "qt/palette.h"

namespace ohm::qt {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the widget that took the press even if the pointer has left it, so the
  // rectangle test lets the user cancel by dragging off.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  // Styles such as Fusion draw the focus frame only with this flag set, and initFrom does not set
  // it in every case.
  option.state |= QStyle::State_KeyboardFocusChange;
  option.backgroundColor = palette().color(QPalette::Window);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const QString text = title();
  const int top = text.isEmpty() ? 0 : metrics.height() / 2;
  // An etched line: a shadow, and a light line one pixel to the right and below.
  const QRect outer = rect().adjusted(0, top, -2, -2);
  const QColor shadow = FrameShadowColor(palette());
  const QColor light = FrameLightColor(palette());
  painter.setPen(light);
  // In a box 200 wide the shadow's outline ends at column 198 and this copy at 199, the last one.
  // It goes first so that the shadow wins where the two cross.
  painter.drawRect(outer.translated(1, 1));
  painter.setPen(shadow);
  painter.drawRect(outer);
  if (text.isEmpty()) return;
  // The title, one character in from the frame's corner, on the window's own background.
  const int gap = metrics.averageCharWidth() / 2;
  const int textWidth = metrics.horizontalAdvance(text);
  int x = metrics.averageCharWidth() + gap;
  if (alignment() & Qt::AlignHCenter) x = (width() - textWidth) / 2;
  if (alignment() & Qt::AlignRight) x = width() - textWidth - x;
  const QRect label(x, 0, textWidth, metrics.height());
  // Erases the frame line behind the title and gap pixels to each side, so it must come after the
  // rectangles and before the text.
  painter.fillRect(label.adjusted(-gap, 0, gap, 0), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(label, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

QByteArray InkedSvg(const QByteArray& source, const QColor& ink) {
  QByteArray inked = source;
  return inked.replace("currentColor", ink.name(QColor::HexRgb).toLatin1());
}

SvgPicture::SvgPicture(const QString& resource, QWidget* parent) : QWidget(parent) {
  QFile file(resource);
  if (file.open(QIODevice::ReadOnly)) m_source = file.readAll();
  LoadInk();
}

void SvgPicture::LoadInk() {
  const QColor ink = palette().color(QPalette::WindowText);
  if (ink == m_ink && m_renderer.isValid()) return;
  m_ink = ink;
  // Starts from m_source each time, since inked text no longer holds a currentColor to replace.
  m_renderer.load(InkedSvg(m_source, ink));
}

void SvgPicture::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    LoadInk();
    update();
  }
  QWidget::changeEvent(event);
}

void SvgPicture::paintEvent(QPaintEvent*) {
  if (!m_renderer.isValid()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QSizeF size = m_renderer.defaultSize();
  // A 100 by 50 picture in a 200 by 200 widget becomes 200 by 100, and target starts at y = 50.
  size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
  const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                      size.height());
  m_renderer.render(&painter, target);
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QWidget::mouseReleaseEvent(event);
}

QIcon ApplicationIcon() {
  // Drawn on the first call and then kept. QPixmap needs the application object, so that call must
  // come after it is created.
  static const QIcon icon = [] {
    QIcon drawn;
    QSvgRenderer renderer(QStringLiteral(":/images/icon_128.svg"));
    for (const int size : {16, 32, 64}) {
      QPixmap pixmap(size, size);
      pixmap.fill(Qt::transparent);
      QPainter painter(&pixmap);
      painter.setRenderHint(QPainter::Antialiasing);
      renderer.render(&painter);
      painter.end();
      drawn.addPixmap(pixmap);
    }
    return drawn;
  }();
  return icon;
}

}  // namespace ohm::qt
