// The panel's chart on Qt Charts: a logarithmic frequency axis (a linear time axis for the RC
// page), dB, Ω or V upwards, the grid, the markers, and the value under the mouse.
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScatterSeries>
#include <QStringList>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engineering/panel_text.h"
#include "qt/curve_chart.h"

namespace ohm::qt {
namespace {

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The chart view that reports the value under the mouse.
class HoverChartView : public QChartView {
 public:
  HoverChartView(QChart* chart, QWidget* parent, QLabel* readout)
      : QChartView(chart, parent), m_readout(readout) {
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
  }
  const eng::PanelModel* model = nullptr;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    QChartView::mouseMoveEvent(event);
    if (model == nullptr || model->curves.empty() || chart()->series().isEmpty()) return;
    const QPointF value = chart()->mapToValue(event->position(), chart()->series().front());
    const eng::Curve& first = model->curves.front();
    // The nearest sample of every curve at that abscissa.
    const auto nearest = std::min_element(
        first.points.begin(), first.points.end(), [&](const auto& a, const auto& b) {
          return std::abs(a[0] - value.x()) < std::abs(b[0] - value.x());
        });
    const std::size_t index = static_cast<std::size_t>(nearest - first.points.begin());
    QString text = ToQt(eng::FormatQuantity((*nearest)[0], first.x));
    for (const eng::Curve& curve : model->curves) {
      if (index >= curve.points.size()) continue;
      text += QStringLiteral("   %1 %2")
                  .arg(ToQt(eng::CurveLabel(curve.name)))
                  .arg(ToQt(eng::FormatQuantity(curve.points[index][1], curve.y)));
    }
    m_readout->setText(text);
  }

 private:
  QLabel* m_readout;
};

class ChartWidget : public CurveChart {
 public:
  explicit ChartWidget(QWidget* parent) : CurveChart(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_readout = new QLabel(this);
    m_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_view = new HoverChartView(new QChart(), this, m_readout);
    QChart* chart = m_view->chart();
    // The chart follows the window's palette rather than Qt Charts' own white theme: the plot
    // on the field colour, text and grid in the palette's text and mid tones.
    const QPalette colours = palette();
    const bool dark = colours.color(QPalette::Window).lightness() < 128;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(colours.color(QPalette::Window));
    chart->setPlotAreaBackgroundBrush(colours.color(QPalette::Base));
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->setLabelColor(colours.color(QPalette::WindowText));
    // Beside the plot, so that the few pixels of height the page leaves go to the curves.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    chart->legend()->setFont(small);
    m_view->setMinimumHeight(110);
    m_frequencyAxis = new QLogValueAxis;
    m_frequencyAxis->setBase(10);
    m_frequencyAxis->setLabelFormat(QStringLiteral("%g"));
    m_frequencyAxis->setMinorTickCount(8);
    m_frequencyAxis->setTitleText(QStringLiteral("f (Hz)"));
    m_timeAxis = new QValueAxis;
    m_timeAxis->setTitleText(QStringLiteral("t (s)"));
    m_yAxis = new QValueAxis;
    m_yAxis->setLabelFormat(QStringLiteral("%g"));
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(m_frequencyAxis), static_cast<QAbstractAxis*>(m_timeAxis),
          static_cast<QAbstractAxis*>(m_yAxis)}) {
      axis->setLabelsFont(small);
      axis->setTitleFont(small);
      axis->setLabelsColor(colours.color(QPalette::WindowText));
      axis->setTitleBrush(colours.color(QPalette::WindowText));
      axis->setGridLineColor(colours.color(QPalette::Mid));
      axis->setMinorGridLineColor(colours.color(dark ? QPalette::Dark : QPalette::Midlight));
    }
    chart->addAxis(m_frequencyAxis, Qt::AlignBottom);
    chart->addAxis(m_timeAxis, Qt::AlignBottom);
    chart->addAxis(m_yAxis, Qt::AlignLeft);
    m_markers = new QScatterSeries;
    m_markers->setMarkerSize(9);
    // Markers close together (a Bessel corner and its -3 dB point) would write their labels over
    // one another: the chart shows the dots, the line under it names them.
    m_markers->setPointLabelsVisible(false);
    chart->addSeries(m_markers);
    m_markers->attachAxis(m_yAxis);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_readout);
  }

  void ShowCurves(const eng::PanelModel& model) override {
    m_model = model;
    m_view->model = &m_model;
    m_readout->clear();
    QChart* chart = m_view->chart();
    // The series and axes are made once and refilled: a chart rebuilt from scratch on every
    // computation grows slower with each one.
    const bool time = !model.curves.empty() && model.curves.front().x == "s";
    QAbstractAxis* xAxis = time ? static_cast<QAbstractAxis*>(m_timeAxis) : m_frequencyAxis;
    QAbstractAxis* otherX = time ? static_cast<QAbstractAxis*>(m_frequencyAxis) : m_timeAxis;
    otherX->hide();
    xAxis->show();
    while (m_lines.size() < model.curves.size()) {
      auto* series = new QLineSeries;
      chart->addSeries(series);
      series->attachAxis(m_yAxis);
      m_lines.push_back(series);
    }
    auto attachX = [&](QXYSeries* series) {
      if (series->attachedAxes().contains(otherX)) series->detachAxis(otherX);
      if (!series->attachedAxes().contains(xAxis)) series->attachAxis(xAxis);
    };
    double low = INFINITY;
    double high = -INFINITY;
    double left = INFINITY;
    double right = -INFINITY;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
      QLineSeries* series = m_lines[i];
      QList<QPointF> points;
      if (i < model.curves.size()) {
        const eng::Curve& curve = model.curves[i];
        series->setName(ToQt(eng::CurveLabel(curve.name)));
        points.reserve(static_cast<qsizetype>(curve.points.size()));
        for (const auto& [x, y] : curve.points) {
          if (!std::isfinite(y)) continue;
          points.append(QPointF(x, y));
          low = std::min(low, y);
          high = std::max(high, y);
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      series->replace(points);
      series->setVisible(i < model.curves.size());
      attachX(series);
    }
    QList<QPointF> marks;
    QStringList named;
    const std::string xUnit = model.curves.empty() ? "Hz" : model.curves.front().x;
    const std::string yUnit = model.curves.empty() ? "dB" : model.curves.front().y;
    for (const eng::Marker& marker : model.markers) {
      marks.append(QPointF(marker.x, marker.y));
      named << QStringLiteral("%1: %2, %3")
                   .arg(ToQt(marker.name), ToQt(eng::FormatQuantity(marker.x, xUnit)),
                        ToQt(eng::FormatQuantity(marker.y, yUnit)));
    }
    // Until the mouse moves over the chart, the line under it names the markers.
    m_readout->setText(named.join(QStringLiteral("   ")));
    m_markers->replace(marks);
    m_markers->setVisible(!marks.isEmpty());
    attachX(m_markers);
    // Only the curves in the legend, and only when there are several.
    for (QLegendMarker* legend : chart->legend()->markers()) {
      legend->setVisible(legend->series() != m_markers && legend->series()->isVisible());
    }
    chart->legend()->setVisible(model.curves.size() > 1);
    if (model.curves.empty() || !std::isfinite(low)) return;
    xAxis->setRange(left, right);
    m_yAxis->setTitleText(ToQt(model.curves.front().y));
    // A dB axis shows the band that matters: from 60 dB below the top, in 10 dB steps.
    if (model.curves.front().y == "dB") {
      const double top = std::ceil(std::min(high, 40.0) / 10) * 10 + 5;
      m_yAxis->setRange(std::max(low, top - 65), top);
    } else {
      m_yAxis->setRange(std::min(0.0, low), high * 1.1 + 1e-12);
    }
    m_yAxis->applyNiceNumbers();
  }

  bool SaveImage(const QString& path, bool svg) override {
    if (!svg) return m_view->grab().save(path, "PNG");
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(m_view->size());
    generator.setViewBox(QRect(QPoint(0, 0), m_view->size()));
    generator.setTitle(QStringLiteral("Ohmbox"));
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    m_view->render(&painter);
    return painter.end();
  }

 private:
  HoverChartView* m_view;
  QLabel* m_readout;
  eng::PanelModel m_model;
  QLogValueAxis* m_frequencyAxis;
  QValueAxis* m_timeAxis;
  QValueAxis* m_yAxis;
  QScatterSeries* m_markers;
  std::vector<QLineSeries*> m_lines;
};

}  // namespace
}  // namespace ohm::qt

extern "C" Q_DECL_EXPORT ohm::qt::CurveChart* OhmboxCreateCurveChart(QWidget* parent) {
  return new ohm::qt::ChartWidget(parent);
}
