// The chart of the engineering panel: the response curves of the design, drawn with QPainter
// from a description that holds every decision already made (the axes' ranges, ticks and
// labels, each curve's colour, the markers' captions), so that the widget, the PNG, the SVG
// and the PDF report draw the same picture at any size. Nothing here chooses a tick or formats
// a number but the value under the mouse.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

namespace ohm::qt {

struct ChartTick {
  double value = 0;
  QString label;  // empty: a minor grid line without a label
};

struct ChartAxis {
  QString title;  // "f (Hz)", "dB"
  QString unit;   // the unit the values are in ("Hz", "s", "dB", "Ω", "V"), for the readout
  double min = 0;
  double max = 1;
  bool log = false;
  std::vector<ChartTick> ticks;
};

struct ChartSeries {
  QString label;  // in the legend and the readout
  QColor colour;
  bool dashed = false;  // a set curve: the design built from the chosen standard parts
  std::vector<QPointF> points;
};

// A shaded area between two curves of the same abscissae (a tolerance band).
struct ChartBand {
  QString label;
  QColor colour;
  double opacity = 0.25;
  std::vector<QPointF> lower;
  std::vector<QPointF> upper;
};

struct ChartMarker {
  double x = 0;
  double y = 0;
  QString caption;  // "fc: 1.592 kHz, -3.01 dB"
  QColor colour;
};

struct ChartContent {
  ChartAxis x;
  ChartAxis y;
  std::vector<ChartBand> bands;
  std::vector<ChartSeries> series;
  std::vector<ChartMarker> markers;
  bool Empty() const { return series.empty(); }
};

// The colours a chart is drawn in: the window's palette on screen, a light one for exports.
struct ChartColours {
  QColor background;  // around the plot
  QColor plot;        // the plot area
  QColor text;
  QColor grid;
  QColor minorGrid;
  static ChartColours FromPalette(const QPalette& palette);
  static ChartColours Print();
};

// Draws `content` into `area`: `font` for the labels, `scale` for lines, markers and gaps (1 at
// the normal size). Labels never shorten: the margins are made to fit them, and a tick label
// that would run into another is left out (its grid line stays).
void PaintChart(QPainter& painter, const QRectF& area, const ChartContent& content,
                const QFont& font, double scale, const ChartColours& colours);

// Where PaintChart puts the plot within `area`.
QRectF ChartPlotArea(const QRectF& area, const ChartContent& content, const QFont& font,
                     double scale);

class CurveChart : public QWidget {
 public:
  explicit CurveChart(QWidget* parent);

  // New content; `sameCurves`: the same curves with other ticks (the chart was resized), the
  // value under the mouse stays.
  void Show(const ChartContent& content, bool sameCurves = false);
  const ChartContent& Content() const { return m_content; }
  // Lines, markers and gaps are drawn `scale` times their normal size (the window's zoom);
  // the font is the widget's.
  void SetScale(double scale);
  double Scale() const { return m_scale; }
  // The value under the mouse, as the line under the chart shows it (empty: none), and who is
  // told when it changes.
  QString Readout() const { return m_readout; }
  void OnReadout(std::function<void(const QString&)> callback) {
    m_onReadout = std::move(callback);
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  ChartContent m_content;
  double m_scale = 1.0;
  double m_mouseX = -1;  // the pixel column under the mouse, -1 when outside
  QString m_readout;
  std::function<void(const QString&)> m_onReadout;
};

}  // namespace ohm::qt
