// The panel's chart on Qt Charts: a logarithmic frequency axis (a linear time axis for the RC
// page), dB, Ω or V upwards, the grid, the markers, and the value under the mouse.
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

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
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    chart->legend()->setFont(small);
    m_view->setMinimumHeight(150);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_readout);
  }

  void ShowCurves(const eng::PanelModel& model) override {
    m_model = model;
    m_view->model = &m_model;
    QChart* chart = m_view->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
      chart->removeAxis(axis);
      delete axis;
    }
    m_readout->clear();
    if (model.curves.empty()) return;
    const bool time = model.curves.front().x == "s";
    QAbstractAxis* xAxis = nullptr;
    if (time) {
      auto* axis = new QValueAxis;
      axis->setTitleText(QStringLiteral("t (s)"));
      xAxis = axis;
    } else {
      auto* axis = new QLogValueAxis;
      axis->setBase(10);
      axis->setLabelFormat(QStringLiteral("%g"));
      axis->setMinorTickCount(8);
      axis->setTitleText(QStringLiteral("f (Hz)"));
      xAxis = axis;
    }
    auto* yAxis = new QValueAxis;
    yAxis->setTitleText(ToQt(model.curves.front().y));
    yAxis->setLabelFormat(QStringLiteral("%g"));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (QAbstractAxis* axis : {xAxis, static_cast<QAbstractAxis*>(yAxis)}) {
      axis->setLabelsFont(small);
      axis->setTitleFont(small);
    }
    chart->legend()->setVisible(model.curves.size() > 1);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    double low = INFINITY;
    double high = -INFINITY;
    for (const eng::Curve& curve : model.curves) {
      auto* series = new QLineSeries;
      series->setName(ToQt(eng::CurveLabel(curve.name)));
      for (const auto& [x, y] : curve.points) {
        if (!std::isfinite(y)) continue;
        series->append(x, y);
        low = std::min(low, y);
        high = std::max(high, y);
      }
      chart->addSeries(series);
      series->attachAxis(xAxis);
      series->attachAxis(yAxis);
    }
    if (!model.markers.empty()) {
      auto* markers = new QScatterSeries;
      markers->setName(QStringLiteral("标记"));
      markers->setMarkerSize(9);
      markers->setPointLabelsVisible(true);
      markers->setPointLabelsFormat(QStringLiteral("@xPoint, @yPoint"));
      for (const eng::Marker& marker : model.markers) markers->append(marker.x, marker.y);
      chart->addSeries(markers);
      markers->attachAxis(xAxis);
      markers->attachAxis(yAxis);
    }
    // A dB axis shows the band that matters: from 60 dB below the top, in 10 dB steps.
    if (model.curves.front().y == "dB") {
      const double top = std::ceil(std::min(high, 40.0) / 10) * 10 + 5;
      yAxis->setRange(std::max(low, top - 65), top);
    } else if (std::isfinite(low) && std::isfinite(high)) {
      yAxis->setRange(std::min(0.0, low), high * 1.1 + 1e-12);
    }
    yAxis->applyNiceNumbers();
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
};

}  // namespace
}  // namespace ohm::qt

extern "C" Q_DECL_EXPORT ohm::qt::CurveChart* OhmboxCreateCurveChart(QWidget* parent) {
  return new ohm::qt::ChartWidget(parent);
}
