#include "qt/panel_drawing.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "engineering/panel_text.h"
#include "engineering/panel_view.h"

namespace ohm::qt {
namespace {

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(eng::Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

ChartAxis AxisFrom(const eng::AxisView& view, const std::string& curveUnit) {
  ChartAxis axis;
  axis.title = ToQt(view.title);
  axis.unit = ToQt(curveUnit);
  axis.min = view.min;
  axis.max = view.max;
  axis.log = view.log;
  for (const double value : view.grid) axis.ticks.push_back({value, QString()});
  for (const eng::Tick& tick : view.ticks) axis.ticks.push_back({tick.value, ToQt(tick.label)});
  return axis;
}

}  // namespace

TableContent PanelTable(const eng::PanelModel& model) {
  const eng::TableView view = eng::BuildTableView(model);
  TableContent table;
  for (const std::string& column : view.columns) table.columns << ToQt(column);
  for (const auto& row : view.rows) {
    QStringList cells;
    for (const std::string& cell : row) cells << ToQt(cell);
    table.rows.push_back(cells);
  }
  return table;
}

ChartContent PanelChart(const eng::PanelModel& model, bool dark, QSize size, const QFont& font) {
  ChartContent chart;
  if (model.curves.empty()) return chart;
  // The plot's room in lines of the label font: the chart less its margins (about four
  // characters for the y labels, a line above and one below the plot).
  const double line = std::max(1.0, QFontMetricsF(font).height());
  const eng::PlotRoom room{std::max(1.0, size.width() / line - 4),
                           std::max(1.0, size.height() / line - 2.5)};
  const eng::ChartView view = eng::BuildChartView(model, room);
  const eng::Palette palette = dark ? eng::Palette::kDark : eng::Palette::kLight;
  chart.x = AxisFrom(view.x, model.curves.front().x);
  chart.y = AxisFrom(view.y, model.curves.front().y);
  for (const eng::SeriesView& series : view.series) {
    const QColor colour = ToQColor(eng::RoleColour(series.role, palette));
    if (!series.band.empty()) {
      ChartBand band;
      band.label = ToQt(series.label);
      band.colour = colour;
      band.opacity = eng::BandOpacity(palette);
      for (const auto& [x, low, high] : series.band) {
        band.lower.emplace_back(x, low);
        band.upper.emplace_back(x, high);
      }
      chart.bands.push_back(std::move(band));
    }
    ChartSeries drawn;
    drawn.label = ToQt(series.label);
    drawn.colour = colour;
    drawn.dashed = series.dashed;
    for (const auto& [x, y] : series.points) drawn.points.emplace_back(x, y);
    chart.series.push_back(std::move(drawn));
  }
  const QColor marker = ToQColor(eng::MarkerColour(palette));
  for (const eng::MarkerView& view : view.markers) {
    chart.markers.push_back({view.x, view.y, ToQt(view.caption), marker});
  }
  return chart;
}

QStringList PanelNotes(const eng::PanelModel& model) {
  QStringList notes;
  for (const std::string& note : eng::BuildPanelView(model).notes) notes << ToQt(note);
  return notes;
}

QStringList PanelWarnings(const eng::PanelModel& model) {
  QStringList warnings;
  for (const std::string& warning : eng::BuildPanelView(model).warnings) warnings << ToQt(warning);
  return warnings;
}

QString PanelTitleText() { return ToQt(eng::PanelTitle()); }
QString PanelWaiting() { return ToQt(eng::PanelWaitingText()); }

QString PanelCsv(const eng::PanelModel& model) {
  // The curves (the abscissa, then one column a curve, each headed with its unit), a blank
  // line, the parts table.
  auto quoted = [](QString cell) {
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"'))) return cell;
    return QLatin1Char('"') + cell.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
  };
  QString text;
  if (!model.curves.empty()) {
    const eng::Curve& first = model.curves.front();
    text += (first.x == "s" ? QStringLiteral("时间 (s)") : QStringLiteral("频率 (Hz)"));
    for (const eng::Curve& curve : model.curves) {
      text += QStringLiteral(",%1 (%2)").arg(ToQt(eng::CurveLabel(curve.name)), ToQt(curve.y));
    }
    text += QLatin1Char('\n');
    for (std::size_t i = 0; i < first.points.size(); ++i) {
      text += QString::number(first.points[i][0], 'g', 6);
      for (const eng::Curve& curve : model.curves) {
        text += QLatin1Char(',');
        if (i < curve.points.size() && std::isfinite(curve.points[i][1])) {
          text += QString::number(curve.points[i][1], 'g', 5);
        }
      }
      text += QLatin1Char('\n');
    }
  }
  const TableContent table = PanelTable(model);
  if (!table.rows.empty()) {
    if (!text.isEmpty()) text += QLatin1Char('\n');
    QStringList header;
    for (const QString& column : table.columns) header << quoted(column);
    text += header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const QStringList& row : table.rows) {
      QStringList cells;
      for (const QString& cell : row) cells << quoted(cell);
      text += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
  }
  return text;
}

QString PanelFileStem(const QString& pageName) {
  QString stem = pageName;
  for (const QChar bad : QStringLiteral("/\\:*?\"<>| ")) stem.replace(bad, QLatin1Char('-'));
  return stem + QStringLiteral("-工程面板");
}

}  // namespace ohm::qt
