// What a front end draws of the engineering panel, decided once below every front end: the
// table with the text of every cell, the chart with its axes, ticks, series in their roles'
// colours, markers with their captions, and the note and warning lines. A pure function of the
// panel's model; the Qt, Windows and browser windows draw it as it stands and decide nothing of
// their own, so that the three show the same panel and the runner can report what they show.
//
// Drawing it (every front end):
//   - the title line, then the chart (when `chart.series` is not empty), the table (when
//     `table.rows` is not empty), then each note and each warning on a line of its own
//     (warnings in the palette's warning colour, their text saying what is wrong);
//   - the chart: plot rectangle; x by `chart.x` and y by `chart.y` (see axis_ticks.h); every
//     series as a polyline of its points in RoleColour(role, palette), dashed where `dashed`,
//     its band (if any) filled between the lower and upper values at BandOpacity; the markers
//     as dots in MarkerColour with their captions in a line under the chart; a legend of the
//     series' labels when there are two or more;
//   - the table: `columns` as the header, `rows` as they are, one cell per column; the table of
//     sets and the table of checks the same way, under it (when they have rows), the row of
//     `selectedSet` shown selected; a click on a set's row asks for that set to be selected
//     (PanelController::SelectSet), which rebuilds the model and so the chart;
// When the plot changes size, BuildChartView with the new room gives the ticks that fit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engineering/axis_ticks.h"
#include "engineering/panel_model.h"
#include "engineering/series_roles.h"

namespace ohm::eng {

struct SeriesView {
  std::string curve;  // the model's curve it draws
  SeriesRole role = SeriesRole::kOther;
  std::string label;  // for the legend: "高音"
  bool dashed = false;
  std::vector<std::array<double, 2>> points;  // finite points only, in order of x
  std::vector<std::array<double, 3>> band;    // {x, low, high}; empty for none
};

struct MarkerView {
  std::string name;  // the model's marker, or "crossover" for a crossover point found here
  double x = 0;      // in the curves' units
  double y = 0;
  std::string caption;  // "fc: 1.592 kHz, −3.01 dB", "分频点: 2.5 kHz, −3.01 dB"
};

struct ChartView {
  AxisView x;
  AxisView y;
  std::vector<SeriesView> series;
  std::vector<MarkerView> markers;
};

struct TableView {
  std::vector<std::string> columns;  // "元件", "理想值", "系列", "标准值", "fc", "fc 偏差"
  std::vector<std::vector<std::string>> rows;  // each as many cells as there are columns
};

struct PanelView {
  std::string title;
  ChartView chart;
  TableView table;
  // What a builder buys: one row per standard set (the row of `selectedSet` is the one drawn on
  // the chart; a click on a row selects that set), and the checks of ratings and limits, each
  // with its verdict in words.
  TableView sets;
  int selectedSet = -1;
  TableView checks;
  std::vector<std::string> setNotes;  // shown with the sets and checks
  std::vector<std::string> notes;
  std::vector<std::string> warnings;
};

// The room the runner reports the chart for, and the size a front end may assume before it
// knows its plot: 40 lines wide, 16 high (some 520 × 210 pixels at a 13-pixel line).
inline constexpr PlotRoom kDefaultPlotRoom{40, 16};

PanelView BuildPanelView(const PanelModel& model, PlotRoom room = kDefaultPlotRoom);
ChartView BuildChartView(const PanelModel& model, PlotRoom room = kDefaultPlotRoom);
TableView BuildTableView(const PanelModel& model);
TableView BuildSetTableView(const PanelModel& model);
TableView BuildCheckTableView(const PanelModel& model);

// The title line of a page's panel: of a panel shown, of a page that has computed nothing yet,
// of a page without a panel.
std::string_view PanelTitle();
std::string_view PanelWaitingText();

}  // namespace ohm::eng
