// The few widgets Qt lacks for our controls: a text label and an SVG picture that report clicks,
// and a group box drawn as a dialog manager draws one.
#pragma once

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QSvgRenderer>
#include <QWidget>

namespace ohm::qt {

// A label that reports clicks. Reached with the keyboard (a link), it shows the focus with the
// style's focus frame around its text.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// A group box as a dialog manager draws it: the frame fills the control's rectangle, its top
// line runs through the middle of the title, and the title interrupts the line. (Fusion puts
// the title above the line, which cuts into the first row of a layout made for the former.)
class FrameBox : public QGroupBox {
  Q_OBJECT
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Draws an SVG resource scaled into the widget, keeping its aspect ratio, centred, in the
// palette's colours: the pictures have no background of their own (the window shows through)
// and draw their lines and texts in `currentColor`, which becomes the palette's window text.
class SvgPicture : public QWidget {
  Q_OBJECT
 public:
  SvgPicture(const QString& resource, QWidget* parent);
  bool IsLoaded() const { return m_renderer.isValid(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void LoadInk();

  QByteArray m_source;
  QColor m_ink;
  QSvgRenderer m_renderer;
};

// An SVG's text with `currentColor` drawn in `ink`.
QByteArray InkedSvg(const QByteArray& source, const QColor& ink);

// The application icon, drawn from its SVG resource at the usual window-icon sizes. Drawing it
// here spares loading Qt's SVG icon plugin while the window opens.
QIcon ApplicationIcon();

}  // namespace ohm::qt
