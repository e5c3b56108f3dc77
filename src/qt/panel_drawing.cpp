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

}  // namespace ohm::qt
