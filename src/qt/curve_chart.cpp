/*
 * Paints a chart from a finished description and lets the mouse read values off it. Layout
 * measures the labels, titles and legend to find the plot rectangle, and the resulting Frame maps
 * values to pixels. Painting, the column under the mouse and the readout each compute that Frame
 * afresh from the same content, font and scale, so they agree without a cached layout to
 * invalidate. The widget keeps the content, the mouse column and the readout text; its event
 * handlers change these and ask for a repaint.
 */
#include "qt/curve_chart.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "engineering/panel_text.h"

namespace ohm::qt {
namespace {

// Where the plot sits in the chart's area, and how values map to it.
struct Frame {
  QRectF plot;
  // Borrowed, not owned: the content must outlive the frame, and it must be set before X, Y or Map
  // is called.
  const ChartContent* content = nullptr;

  // The share of the axis at which a value lies, 0 at min and 1 at max, not clamped outside them.
  // On a log axis from 10 to 1000, 100 gives (2 - 1) / (3 - 1) = 0.5. A range or value that cannot
  // be mapped gives 0, which avoids a division by zero or the logarithm of a non-positive number.
  static double Position(const ChartAxis& axis, double value) {
    if (axis.log) {
      if (value <= 0 || axis.min <= 0 || axis.max <= axis.min) return 0;
      return (std::log10(value) - std::log10(axis.min)) /
             (std::log10(axis.max) - std::log10(axis.min));
    }
    return axis.max > axis.min ? (value - axis.min) / (axis.max - axis.min) : 0;
  }
  // The inverse of Position, used to turn a mouse column back into an abscissa: on a log axis from
  // 10 to 1000, 0.5 gives 10^(1 + 0.5 · 2) = 100. Change the two together, or the readout no
  // longer matches the drawing.
  static double Value(const ChartAxis& axis, double position) {
    if (axis.log && axis.min > 0 && axis.max > axis.min) {
      return std::pow(
          10.0, std::log10(axis.min) + position * (std::log10(axis.max) - std::log10(axis.min)));
    }
    return axis.min + position * (axis.max - axis.min);
  }
  double X(double value) const { return plot.left() + Position(content->x, value) * plot.width(); }
  // Pixels grow downwards and values upwards, hence the subtraction from the bottom edge.
  double Y(double value) const {
    return plot.bottom() - Position(content->y, value) * plot.height();
  }
  QPointF Map(QPointF value) const { return {X(value.x()), Y(value.y())}; }
};

double EntryWidth(const QFontMetricsF& metrics, const ChartSeries& series, double scale) {
  if (series.label.isEmpty()) return 0;  // drawn without a legend entry of its own
  // 22 units hold the line sample and the space before the text, 10 separate the next entry: a
  // label 50 wide takes 82 at scale 1. drawEntry places its parts by the same numbers.
  return 22 * scale + metrics.horizontalAdvance(series.label) + 10 * scale;
}

// The legend's entries in one line above the plot, beside the y axis' title.
double LegendWidth(const QFontMetricsF& metrics, const ChartContent& content, double scale) {
  double width = 0;
  for (const ChartSeries& series : content.series) width += EntryWidth(metrics, series, scale);
  return width;
}

// The room between the axes' titles in the line above the plot.
double TitlesGap(const QFontMetricsF& metrics, const ChartContent& content, double scale,
                 double width) {
  // The six gaps are three beside each title, the spacing PaintChart leaves when it puts the
  // legend in this line.
  return width - metrics.horizontalAdvance(content.y.title) -
         metrics.horizontalAdvance(content.x.title) - 6 * 4 * scale;
}

// A legend too wide for that line gets lines of its own under it: the entries of each.
std::vector<std::vector<std::size_t>> LegendRows(const QFontMetricsF& metrics,
                                                 const ChartContent& content, double scale,
                                                 double width) {
  std::vector<std::vector<std::size_t>> rows;
  // No rows means that the legend needs no lines of its own: there are fewer than two series, or
  // the entries fit between the titles.
  if (content.series.size() < 2 ||
      LegendWidth(metrics, content, scale) <= TitlesGap(metrics, content, scale, width)) {
    return rows;
  }
  double used = width;
  for (std::size_t i = 0; i < content.series.size(); ++i) {
    const double entry = EntryWidth(metrics, content.series[i], scale);
    // Greedy filling: three entries of 120 in a width of 300 give the rows {0, 1} and {2}, since
    // 240 + 120 exceeds 300. An entry wider than the line still gets a row to itself.
    if (rows.empty() || used + entry > width) {
      rows.emplace_back();
      used = 0;
    }
    rows.back().push_back(i);
    used += entry;
  }
  return rows;
}

Frame Layout(const QRectF& area, const ChartContent& content, const QFontMetricsF& metrics,
             double scale) {
  Frame frame;
  frame.content = &content;
  double labels = 0;
  for (const ChartTick& tick : content.y.ticks) {
    labels = std::max(labels, metrics.horizontalAdvance(tick.label));
  }
  const double gap = 4 * scale;
  const double line = metrics.height();
  // Left: the widest y label; top: a line for the y title and the legend; bottom: a line of x
  // labels; right: half of the last x label.
  const double left = std::max(labels, metrics.horizontalAdvance(content.y.title) / 2) + 2 * gap;
  const double lastLabel =
      content.x.ticks.empty() ? 0 : metrics.horizontalAdvance(content.x.ticks.back().label);
  // The top label is centred on the plot's edge: half a line more above it, clear of the
  // titles' line and of the legend's own lines, if it has any.
  const double legend =
      static_cast<double>(LegendRows(metrics, content, scale, area.width() - left).size()) * line;
  // With a line of 16, a gap of 4, no legend rows and an area 200 high, the plot starts at 28 and
  // is 200 - 40 - 12 = 148 high, which leaves 24 below it for the x labels. The lower bounds of 1
  // keep the plot from collapsing or turning inside out in a very small area.
  frame.plot = QRectF(area.left() + left, area.top() + 1.5 * line + legend + gap,
                      std::max(1.0, area.width() - left - std::max(gap, lastLabel / 2 + gap)),
                      std::max(1.0, area.height() - 2.5 * line - legend - 3 * gap));
  return frame;
}

QPolygonF Polyline(const Frame& frame, const std::vector<QPointF>& points) {
  QPolygonF shape;
  shape.reserve(static_cast<qsizetype>(points.size()));
  for (const QPointF& point : points) {
    // Points that cannot be placed are dropped, and the line joins their neighbours directly.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) continue;
    if (frame.content->x.log && point.x() <= 0) continue;
    shape << frame.Map(point);
  }
  return shape;
}

}  // namespace

ChartColours ChartColours::FromPalette(const QPalette& palette) {
  // Lightness runs from 0 to 255. The minor grid takes the palette's darker tone on a dark window
  // and a lighter one otherwise, so that it stays fainter than the main grid.
  const bool dark = palette.color(QPalette::Window).lightness() < 128;
  return {palette.color(QPalette::Window), palette.color(QPalette::Base),
          palette.color(QPalette::WindowText), palette.color(QPalette::Mid),
          palette.color(dark ? QPalette::Dark : QPalette::Midlight)};
}

ChartColours ChartColours::Print() {
  return {Qt::white, Qt::white, Qt::black, QColor(0xa0, 0xa0, 0xa0), QColor(0xdd, 0xdd, 0xdd)};
}

void PaintChart(QPainter& painter, const QRectF& area, const ChartContent& content,
                const QFont& font, double scale, const ChartColours& colours) {
  // Paired with the restore at the end, so the caller gets its font, pen, brush and clip back.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(font);
  painter.fillRect(area, colours.background);
  // Measured for the device painted on, since text widths can differ between a screen and an
  // export.
  const QFontMetricsF metrics(font, painter.device());
  const Frame frame = Layout(area, content, metrics, scale);
  const QRectF& plot = frame.plot;
  painter.fillRect(plot, colours.plot);
  const double line = metrics.height();
  const double gap = 4 * scale;

  // The grid: a line at every tick, the labelled ones stronger.
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
  // Two passes, unlabelled ticks first, so that the stronger lines lie over the faint ones where
  // they meet.
  for (const bool major : {false, true}) {
    painter.setPen(QPen(major ? colours.grid : colours.minorGrid, std::max(1.0, 0.8 * scale)));
    for (const ChartTick& tick : content.x.ticks) {
      if (tick.label.isEmpty() == major) continue;
      const double x = frame.X(tick.value);
      painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (const ChartTick& tick : content.y.ticks) {
      if (tick.label.isEmpty() == major) continue;
      const double y = frame.Y(tick.value);
      painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
  }
  // Bands, then curves, then markers over them.
  for (const ChartBand& band : content.bands) {
    QPolygonF shape = Polyline(frame, band.lower);
    QPolygonF upper = Polyline(frame, band.upper);
    // The outline runs forwards along the lower edge and back along the upper one. Without the
    // reversal it would cross itself between the two ends.
    std::reverse(upper.begin(), upper.end());
    shape << upper;
    QColor fill = band.colour;
    fill.setAlphaF(static_cast<float>(band.opacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPolygon(shape);
  }
  painter.setBrush(Qt::NoBrush);
  for (const ChartSeries& series : content.series) {
    QPen pen(series.colour, 1.6 * scale);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Dash lengths count in pen widths: at scale 1 the pen is 1.6 wide, so a dash is 6.4 long and
    // a space 4.8.
    if (series.dashed) pen.setDashPattern({4, 3});
    painter.setPen(pen);
    painter.drawPolyline(Polyline(frame, series.points));
  }
  const double radius = 3.5 * scale;
  for (const ChartMarker& marker : content.markers) {
    if (!std::isfinite(marker.x) || !std::isfinite(marker.y)) continue;
    // A rim in the plot's colour sets the dot off from the curve beneath it.
    painter.setPen(QPen(colours.plot, 1.2 * scale));
    painter.setBrush(marker.colour.isValid() ? marker.colour : colours.text);
    painter.drawEllipse(frame.Map(QPointF(marker.x, marker.y)), radius, radius);
  }
  // The labels and titles lie outside the plot, so the clip must end before they are drawn.
  painter.setClipping(false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours.grid, std::max(1.0, scale)));
  painter.drawRect(plot);

  // The y labels right-aligned left of the plot, each whole; one that would touch the one
  // before is left out.
  painter.setPen(colours.text);
  // Top of the last label drawn. The test below expects ticks in ascending order, which climb the
  // screen. With a line of 16, a label at 100 fills 92 to 108; one at 90 would reach down to 98
  // and is skipped, one at 80 ends at 88 and is drawn.
  double lastTop = INFINITY;
  for (const ChartTick& tick : content.y.ticks) {
    if (tick.label.isEmpty()) continue;
    const double y = frame.Y(tick.value);
    // Half a pixel of tolerance keeps the ticks at the ends of the range despite rounding.
    if (y < plot.top() - 0.5 || y > plot.bottom() + 0.5) continue;
    const QRectF box(area.left(), y - line / 2, plot.left() - gap - area.left(), line);
    if (box.bottom() > lastTop && lastTop != INFINITY) continue;
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, tick.label);
    lastTop = box.top();
  }
  // The x labels centred under their ticks, left to right, none over another.
  double lastRight = -INFINITY;
  const double labelTop = plot.bottom() + gap / 2;
  for (const ChartTick& tick : content.x.ticks) {
    if (tick.label.isEmpty()) continue;
    const double x = frame.X(tick.value);
    if (x < plot.left() - 0.5 || x > plot.right() + 0.5) continue;
    const double width = metrics.horizontalAdvance(tick.label);
    const QRectF box(x - width / 2, labelTop, width, line);
    // Starting from minus infinity lets the first label through; later ones must leave a full gap.
    if (box.left() < lastRight + gap) continue;
    painter.drawText(box, Qt::AlignCenter, tick.label);
    lastRight = box.right();
  }
  // The line above the plot: the y axis' title at the left, the x axis' at the right, the
  // legend between them.
  const QRectF top(area.left(), area.top(), area.width(), line);
  painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, content.y.title);
  painter.drawText(top.adjusted(0, 0, -gap, 0), Qt::AlignRight | Qt::AlignVCenter, content.x.title);
  // Draws one entry and returns where the next begins. An unlabelled series leaves x unchanged,
  // matching its width of 0 in EntryWidth.
  auto drawEntry = [&](const ChartSeries& series, double x, double top) {
    if (series.label.isEmpty()) return x;
    const double y = top + line / 2;
    QPen pen(series.colour, 2 * scale);
    if (series.dashed) pen.setDashPattern({4, 3});
    painter.setPen(pen);
    painter.drawLine(QPointF(x, y), QPointF(x + 16 * scale, y));
    painter.setPen(colours.text);
    const double width = metrics.horizontalAdvance(series.label);
    painter.drawText(QRectF(x + 22 * scale, top, width + 1, line), Qt::AlignLeft | Qt::AlignVCenter,
                     series.label);
    return x + EntryWidth(metrics, series, scale);
  };
  // The same width that Layout passed to LegendRows, as the plot's left edge is the area's plus
  // the left margin. A different one could give more rows than Layout made room for.
  const auto rows = LegendRows(metrics, content, scale, area.right() - plot.left());
  if (content.series.size() > 1 && rows.empty()) {
    // In the titles' line, right-aligned before the x axis' title.
    const double xTitle = metrics.horizontalAdvance(content.x.title) + 3 * gap;
    double x = area.right() - xTitle - LegendWidth(metrics, content, scale);
    x = std::max(x, area.left() + metrics.horizontalAdvance(content.y.title) + 3 * gap);
    for (const ChartSeries& series : content.series) x = drawEntry(series, x, area.top());
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    double x = plot.left();
    for (const std::size_t i : rows[r]) {
      x = drawEntry(content.series[i], x, area.top() + line * static_cast<double>(r + 1));
    }
  }
  painter.restore();
}

QRectF ChartPlotArea(const QRectF& area, const ChartContent& content, const QFont& font,
                     double scale) {
  // The result depends on the tick labels, the titles and the series' labels, so these must be
  // filled in before the call.
  return Layout(area, content, QFontMetricsF(font), scale).plot;
}

CurveChart::CurveChart(QWidget* parent) : QWidget(parent) {
  // Without tracking, move events would arrive only while a button is held.
  setMouseTracking(true);
  // Qt then skips clearing the background, which relies on PaintChart filling the whole area;
  // otherwise old pixels would remain.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumHeight(60);
}

void CurveChart::Show(const ChartContent& content, bool sameCurves) {
  m_content = content;
  if (!sameCurves) {
    // The old column and text belong to curves that are gone; -1 keeps paintEvent from drawing the
    // column.
    m_mouseX = -1;
    m_readout.clear();
  }
  update();
}

void CurveChart::SetScale(double scale) {
  if (scale == m_scale) return;
  m_scale = scale;
  update();
}

void CurveChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const ChartColours colours = ChartColours::FromPalette(palette());
  PaintChart(painter, rect(), m_content, font(), m_scale, colours);
  if (m_mouseX < 0 || m_content.Empty()) return;
  // The column under the mouse.
  const Frame frame = Layout(rect(), m_content, QFontMetricsF(font(), this), m_scale);
  // A column kept across a resize may now fall outside the plot.
  if (m_mouseX < frame.plot.left() || m_mouseX > frame.plot.right()) return;
  painter.setPen(QPen(colours.text, 1, Qt::DotLine));
  painter.drawLine(QPointF(m_mouseX, frame.plot.top()), QPointF(m_mouseX, frame.plot.bottom()));
}

void CurveChart::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  if (m_content.Empty()) return;
  const Frame frame = Layout(rect(), m_content, QFontMetricsF(font(), this), m_scale);
  const double column = event->position().x();
  // Over the margins the last column and text stay as they are.
  if (column < frame.plot.left() || column > frame.plot.right()) return;
  m_mouseX = column;
  // With the plot from 50 to 450 on a log axis from 10 to 1000, column 250 is position 0.5 and
  // reads 100.
  const double x =
      Frame::Value(m_content.x, (column - frame.plot.left()) / std::max(1.0, frame.plot.width()));
  // Distance is measured in axis units, on a log axis too. The caller skips empty series, since
  // the result is dereferenced.
  const auto nearest = [x](const std::vector<QPointF>& points) {
    return std::min_element(points.begin(), points.end(), [x](const QPointF& a, const QPointF& b) {
      return std::abs(a.x() - x) < std::abs(b.x() - x);
    });
  };
  const std::string xUnit = m_content.x.unit.toStdString();
  const std::string yUnit = m_content.y.unit.toStdString();
  QString text;
  for (const ChartSeries& series : m_content.series) {
    if (series.points.empty() || series.label.isEmpty()) continue;
    const auto at = nearest(series.points);
    // The abscissa shown is that of the first labelled series' nearest sample, not the exact mouse
    // position. Each series is searched on its own, so they need not share abscissae.
    if (text.isEmpty()) text = QString::fromStdString(eng::FormatQuantity(at->x(), xUnit));
    text += QStringLiteral("   %1 %2")
                .arg(series.label, QString::fromStdString(eng::FormatQuantity(at->y(), yUnit)));
  }
  m_readout = text;
  if (m_onReadout) m_onReadout(m_readout);
  update();
}

void CurveChart::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  m_mouseX = -1;
  m_readout.clear();
  // The empty text tells the listener that no value is under the mouse any more.
  if (m_onReadout) m_onReadout(m_readout);
  update();
}

}  // namespace ohm::qt
