/*
 * Turns the engineering panel's view, built by the core without Qt types, into the strings,
 * colours and chart parts that the Qt widgets and the exports draw. Two entry styles share the
 * same translation: TableOf, ChartOf and LinesOf take a view the caller has already built, while
 * the Panel functions build one from the model first. For a chart, RoomFor comes before the view
 * is built, because the pixel size and label font decide the room passed to the core. Nothing is
 * kept between calls.
 */
#include "qt/panel_drawing.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "engineering/panel_text.h"
#include "engineering/panel_view.h"

namespace ohm::qt {
namespace {

QString ToQt(std::string_view text) {
  // The length is passed explicitly because a string_view need not end in a null character.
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
  // Grid values become ticks with an empty label and the labelled ticks follow, so one list
  // carries both and the label tells them apart.
  for (const double value : view.grid) axis.ticks.push_back({value, QString()});
  for (const eng::Tick& tick : view.ticks) axis.ticks.push_back({tick.value, ToQt(tick.label)});
  return axis;
}

}  // namespace

TableContent TableOf(const eng::TableView& view) {
  TableContent table;
  for (const std::string& column : view.columns) table.columns << ToQt(column);
  for (const auto& row : view.rows) {
    QStringList cells;
    for (const std::string& cell : row) cells << ToQt(cell);
    table.rows.push_back(cells);
  }
  return table;
}

QStringList LinesOf(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << ToQt(line);
  return out;
}

eng::PlotRoom RoomFor(QSize size, const QFont& font) {
  // The plot's room in lines of the label font: the chart less its margins (about four
  // characters for the y labels, the titles' line above the plot and the labels' below).
  const double line = std::max(1.0, QFontMetricsF(font).height());
  // With a 20 pixel line, a 900 by 400 chart gives 900 / 20 - 4 = 41 lines across and 400 / 20 -
  // 2.5 = 17.5 down; a tiny or empty size still gives 1 each way.
  return {std::max(1.0, size.width() / line - 4), std::max(1.0, size.height() / line - 2.5)};
}

ChartContent ChartOf(const eng::ChartView& view, const eng::PanelModel& model, bool dark) {
  ChartContent chart;
  // The axis units below come from the first curve, and front() on an empty vector is undefined,
  // so a model without curves gives an empty chart.
  if (model.curves.empty()) return chart;
  const eng::Palette palette = dark ? eng::Palette::kDark : eng::Palette::kLight;
  chart.x = AxisFrom(view.x, model.curves.front().x);
  chart.y = AxisFrom(view.y, model.curves.front().y);
  for (const eng::SeriesView& series : view.series) {
    const QColor colour = ToQColor(eng::RoleColour(series.role, palette));
    // A band is added beside its series' line, not instead of it, and shares its label and colour.
    // Each (x, low, high) is split so that both edges keep the same x values in the same order.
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
    drawn.points.reserve(series.points.size());
    for (const auto& [x, y] : series.points) drawn.points.emplace_back(x, y);
    chart.series.push_back(std::move(drawn));
  }
  const QColor marker = ToQColor(eng::MarkerColour(palette));
  for (const eng::MarkerView& view : view.markers) {
    chart.markers.push_back({view.x, view.y, ToQt(view.caption), marker});
  }
  return chart;
}

TableContent PanelTable(const eng::PanelModel& model) {
  return TableOf(eng::BuildTableView(model));
}

ChartContent PanelChart(const eng::PanelModel& model, bool dark, QSize size, const QFont& font) {
  if (model.curves.empty()) return {};
  return ChartOf(eng::BuildChartView(model, RoomFor(size, font)), model, dark);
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
