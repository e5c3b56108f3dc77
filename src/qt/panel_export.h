// The engineering panel's exports, made to be handed on: a picture (PNG at a fixed size, or SVG)
// with the page's name, its inputs, the chart and the markers' captions; the table and the
// curves as CSV; a PDF report of the page (name, inputs and results, the parts table, the
// chart, the notes). Drawn in a light print palette whatever the window's colours. Each file is
// written beside its place and put there only when complete: a failed export leaves an older
// file of that name as it was.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "app/panel_report.h"
#include "qt/curve_chart.h"

namespace ohm::qt {

struct ExportContent {
  QString pageName;     // "RC无源滤波"
  QString heading;      // "Ohmbox 工程面板报告"
  QStringList inputs;   // the page's choices and fields as they read
  QStringList columns;  // the parts table
  std::vector<QStringList> rows;
  ChartContent chart;
  QStringList captions;  // the markers'
  QStringList notes;     // notes, then warnings
};

// The core's report of a page and its panel in Qt's types, the chart laid out for the
// exported picture.
ExportContent ExportContentOf(const PanelReport& report, const eng::PanelModel* model);

// The picture's size in pixels, whatever the window's.
inline constexpr int kExportWidth = 1800;
inline constexpr int kExportHeight = 1200;

bool WritePng(const QString& path, const ExportContent& content);
bool WriteSvg(const QString& path, const ExportContent& content);
bool WritePdf(const QString& path, const ExportContent& content);
// Bytes as they are (the CSV text the core writes).
bool WriteBytes(const QString& path, const std::string& bytes);

}  // namespace ohm::qt
