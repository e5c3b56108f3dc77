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
#include "qt/curve_chart.h"

namespace ohm::qt {

struct TableContent {
  QStringList columns;
  std::vector<QStringList> rows;
};

TableContent PanelTable(const eng::PanelModel& model);
// The chart for a chart area of `size` pixels whose labels are drawn with `font` (the view then
// gives the ticks that fit), in the light or the dark palette's colours.
ChartContent PanelChart(const eng::PanelModel& model, bool dark, QSize size, const QFont& font);
QStringList PanelNotes(const eng::PanelModel& model);
QStringList PanelWarnings(const eng::PanelModel& model);
QString PanelTitleText();
QString PanelWaiting();
// The CSV file: the curves (abscissa and one column a curve, headed with their units), then
// the parts table.
QString PanelCsv(const eng::PanelModel& model);
// A file name made from the page's name: "RC无源滤波-工程面板".
QString PanelFileStem(const QString& pageName);

}  // namespace ohm::qt
