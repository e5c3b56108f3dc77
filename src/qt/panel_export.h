// The engineering panel's exports, made to be handed on: a picture (PNG at a fixed size, or SVG)
// with the page's name, its inputs, the chart and the markers' captions; the table and the
// curves as CSV; a PDF report of the page (name, inputs and results, the parts table, the
// chart, the notes). Drawn in a light print palette whatever the window's colours.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "qt/curve_chart.h"

namespace ohm::qt {

struct ExportContent {
  QString pageName;     // "RC无源滤波"
  QStringList inputs;   // the page's fields as they read: "电阻R 10 kΩ"
  QStringList columns;  // the parts table
  std::vector<QStringList> rows;
  ChartContent chart;
  QStringList captions;  // the markers'
  QStringList notes;
  QString csv;  // the CSV file's text
};

// The picture's size in pixels, whatever the window's.
inline constexpr int kExportWidth = 1800;
inline constexpr int kExportHeight = 1200;

bool WritePng(const QString& path, const ExportContent& content);
bool WriteSvg(const QString& path, const ExportContent& content);
bool WritePdf(const QString& path, const ExportContent& content);
// UTF-8 with a byte-order mark, so that a spreadsheet reads the Chinese headers.
bool WriteCsv(const QString& path, const ExportContent& content);

}  // namespace ohm::qt
