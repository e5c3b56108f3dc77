/*
 * Gathers a page's text and its panel's view into one structure, then writes such a structure as
 * plain text. ReportText reads nothing but the structure, so page and model are needed only while
 * BuildPanelReport runs. Every part after the title and heading goes through one helper, which
 * drops it when it has no lines.
 */
#include "app/panel_report.h"

#include <algorithm>

#include "app/page_text.h"
#include "dialog/dialog.h"

namespace ohm {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // The minimum turns "not found" into the text's end, so a last line without a newline counts.
    // Empty lines are dropped: "a\n\nb" gives "a" at 0, nothing at 2 and "b" at 3.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string Tabbed(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += '\t';
    line += cells[i];
  }
  return line;
}

}  // namespace

PanelReport BuildPanelReport(const CDialog& page, const eng::PanelModel* model) {
  PanelReport report;
  report.title = PageName(page.GetTemplateId());
  report.heading = "Ohmbox 工程面板报告";
  report.page = Lines(PageText(page));
  // The page's text starts with its name, which is the report's title.
  if (!report.page.empty() && report.page.front() == report.title) {
    // A page without a button has an empty title, which matches no line because Lines yields no
    // empty ones, so its text stays whole.
    report.page.erase(report.page.begin());
  }
  if (model != nullptr) {
    report.view = eng::BuildPanelView(*model);
    for (const eng::MarkerView& marker : report.view.chart.markers) {
      report.markers.push_back(marker.caption);
    }
  }
  return report;
}

std::string ReportText(const PanelReport& report) {
  std::string text = report.title + "\n" + report.heading + "\n";
  auto section = [&text](const char* heading, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    text += std::string("\n") + heading + "\n";
    for (const std::string& line : lines) text += line + "\n";
  };
  section(kReportPageHeading, report.page);
  auto tableSection = [&section](const char* heading, const eng::TableView& table) {
    // Tested before the column names are added, since that header row alone would make the section
    // count as filled.
    if (table.rows.empty()) return;
    std::vector<std::string> rows{Tabbed(table.columns)};
    for (const auto& row : table.rows) rows.push_back(Tabbed(row));
    section(heading, rows);
  };
  tableSection(kReportPartsHeading, report.view.table);
  tableSection(kReportSetsHeading, report.view.sets);
  section(kReportSetNotesHeading, report.view.setNotes);
  tableSection(kReportChecksHeading, report.view.checks);
  section(kReportChartHeading, report.markers);
  // Works on a copy, so the warnings can follow the notes under one heading while the report stays
  // unchanged.
  std::vector<std::string> notes = report.view.notes;
  notes.insert(notes.end(), report.view.warnings.begin(), report.view.warnings.end());
  section(kReportNotesHeading, notes);
  return text;
}

}  // namespace ohm
