// The few widgets Qt lacks for our controls: a text label and an SVG picture that report clicks.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QSvgRenderer>
#include <QWidget>

namespace ohm::qt {

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// Draws an SVG resource scaled into the widget, keeping its aspect ratio, centred.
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

 private:
  QSvgRenderer m_renderer;
};

// The application icon, drawn from its SVG resource at the usual window-icon sizes. Drawing it
// here spares loading Qt's SVG icon plugin while the window opens.
QIcon ApplicationIcon();

}  // namespace ohm::qt
