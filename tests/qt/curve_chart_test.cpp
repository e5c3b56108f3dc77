// The panel's chart as PaintChart draws a description: a curve where its values say, a set of
// standard parts dashed, a tolerance band shaded between its curves.
#include "qt/curve_chart.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace ohm::test {
namespace {

const QColor kCurve(0x1f, 0x63, 0xc6);
const QColor kBand(0xd9, 0x48, 0x0f);

qt::ChartContent Line(bool dashed) {
  qt::ChartContent chart;
  chart.x = {QStringLiteral("频率 (Hz)"), QStringLiteral("Hz"), 10, 10000, true, {}};
  for (const double f : {10.0, 100.0, 1000.0, 10000.0}) {
    chart.x.ticks.push_back({f, QString::number(f)});
  }
  chart.y = {QStringLiteral("幅度 (dB)"), QStringLiteral("dB"), -40, 0, false, {}};
  for (int db = -40; db <= 0; db += 10) chart.y.ticks.push_back({double(db), QString::number(db)});
  qt::ChartSeries series{QStringLiteral("响应"), kCurve, dashed, {}};
  for (double f = 10; f <= 10000; f *= 1.1) series.points.emplace_back(f, -20);
  chart.series.push_back(series);
  return chart;
}

QImage Draw(const qt::ChartContent& chart, QSize size = QSize(600, 300)) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  qt::PaintChart(painter, image.rect(), chart, QFont(), 1.0, qt::ChartColours::Print());
  return image;
}

int Count(const QImage& image, const QColor& colour, int tolerance = 40) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c(image.pixel(x, y));
      n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                       std::abs(c.blue() - colour.blue()) <
                   tolerance
               ? 1
               : 0;
    }
  }
  return n;
}

TEST(CurveChart, TheCurveIsDrawnAtItsLevelAndADashedOneWithGaps) {
  const qt::ChartContent solid = Line(false);
  const QImage image = Draw(solid);
  // The curve at -20 dB: the row half way down the plot.
  const QRectF plot = qt::ChartPlotArea(QRectF(image.rect()), solid, QFont(), 1.0);
  const int row = static_cast<int>(plot.top() + plot.height() / 2);
  int onRow = 0;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int x = static_cast<int>(plot.left()); x < plot.right(); ++x) {
      onRow += Count(image.copy(x, row + dy, 1, 1), kCurve);
    }
  }
  EXPECT_GT(onRow, plot.width() * 0.9);
  const int dashed = Count(Draw(Line(true)), kCurve);
  EXPECT_LT(dashed, Count(image, kCurve) * 0.8) << "a set of standard parts is drawn dashed";
  EXPECT_GT(dashed, Count(image, kCurve) * 0.3);
}

TEST(CurveChart, ABandIsShadedBetweenItsCurves) {
  qt::ChartContent chart = Line(false);
  qt::ChartBand band{QStringLiteral("容差"), kBand, 1.0, {}, {}};
  for (double f = 10; f <= 10000; f *= 1.1) {
    band.lower.emplace_back(f, -30);
    band.upper.emplace_back(f, -10);
  }
  chart.bands.push_back(band);
  const QImage image = Draw(chart);
  const QRectF plot = qt::ChartPlotArea(QRectF(image.rect()), chart, QFont(), 1.0);
  // Between -30 and -10 dB: half the plot's height, all its width, less the curve and grid.
  EXPECT_GT(Count(image, kBand), plot.width() * plot.height() * 0.5 * 0.7);
  EXPECT_EQ(
      Count(image.copy(plot.toRect().adjusted(2, 2, -2, -static_cast<int>(plot.height() * 0.8))),
            kBand),
      0)
      << "nothing above -10 dB";
}

TEST(CurveChart, ALegendTooWideForTheTitlesLineTakesLinesOfItsOwnAboveThePlot) {
  // A crossover with its standard sets: eight curves. Beside the titles they would run over the
  // x axis' title; they flow over lines of their own, and the plot starts below them.
  const QRectF area(0, 0, 500, 260);
  const qt::ChartContent two = [] {
    qt::ChartContent chart = Line(false);
    chart.series.push_back(chart.series.front());
    return chart;
  }();
  qt::ChartContent eight = Line(false);
  for (int i = 0; i < 7; ++i) {
    qt::ChartSeries series = eight.series.front();
    series.label = QStringLiteral("E6 组 中音 %1").arg(i);
    eight.series.push_back(series);
  }
  const QFont font;
  const double line = QFontMetricsF(font).height();
  const QRectF plotTwo = qt::ChartPlotArea(area, two, font, 1.0);
  const QRectF plotEight = qt::ChartPlotArea(area, eight, font, 1.0);
  EXPECT_GE(plotEight.top() - plotTwo.top(), line) << "at least one line more above the plot";
  EXPECT_DOUBLE_EQ(plotEight.bottom(), plotTwo.bottom());
  // Drawn: the titles' line holds the two titles alone, each where it always is.
  QImage image(area.size().toSize(), QImage::Format_RGB32);
  QPainter painter(&image);
  qt::PaintChart(painter, area, eight, font, 1.0, qt::ChartColours::Print());
  painter.end();
  const double yTitle = QFontMetricsF(font).horizontalAdvance(eight.y.title);
  const double xTitle = QFontMetricsF(font).horizontalAdvance(eight.x.title);
  const QImage between =
      image.copy(static_cast<int>(yTitle) + 8, 0,
                 static_cast<int>(area.width() - yTitle - xTitle) - 24, static_cast<int>(line));
  EXPECT_EQ(Count(between, kCurve), 0) << "no legend entry in the titles' line";
}

}  // namespace
}  // namespace ohm::test
