// What the Qt panel draws, as the core's panel view (engineering/panel_view.h) decides it: the
// table's header and cells, the chart's axes, ticks, series colours and marker captions, the
// notes and warnings. Only translated into Qt's types here; nothing is chosen or formatted.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "engineering/panel_model.h"
#include "engineering/panel_view.h"
#include "qt/curve_chart.h"

namespace ohm::qt {

struct TableContent {
  QStringList columns;
  std::vector<QStringList> rows;
};

// The parts of a view built once (engineering/panel_view.h), in Qt's types.
TableContent TableOf(const eng::TableView& view);
ChartContent ChartOf(const eng::ChartView& view, const eng::PanelModel& model, bool dark);
QStringList LinesOf(const std::vector<std::string>& lines);
// The room of a chart area of `size` pixels whose labels are drawn with `font`, in lines.
eng::PlotRoom RoomFor(QSize size, const QFont& font);

TableContent PanelTable(const eng::PanelModel& model);
// The chart for a chart area of `size` pixels whose labels are drawn with `font` (the view then
// gives the ticks that fit), in the light or the dark palette's colours.
ChartContent PanelChart(const eng::PanelModel& model, bool dark, QSize size, const QFont& font);
QStringList PanelNotes(const eng::PanelModel& model);
QStringList PanelWarnings(const eng::PanelModel& model);
QString PanelTitleText();
QString PanelWaiting();

}  // namespace ohm::qt
