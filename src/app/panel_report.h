// The report of a page with its engineering panel, as a structure that a front end lays out
// (the Qt window's PDF, a printed page on Windows, the browser's print view): the page's name,
// its inputs and results as the page shows them (the same lines as "复制本页"), the parts table
// with every cell as it reads, the markers' captions, the notes and warnings. The chart is the
// panel's view (engineering/panel_view.h), drawn by the front end where the layout puts it.
#pragma once

#include <string>
#include <vector>

#include "engineering/panel_model.h"
#include "engineering/panel_view.h"

namespace ohm {

class CDialog;

struct PanelReport {
  std::string title;                 // the page's name: "有源滤波"
  std::string heading;               // "Ohmbox 工程面板报告"
  std::vector<std::string> page;     // the page's choices and fields, one a line
  eng::PanelView view;               // chart, parts table, notes and warnings
  std::vector<std::string> markers;  // the markers' captions, one a line
};

// The section headings a layout writes above each part, the same in every front end.
inline constexpr const char* kReportPageHeading = "输入与结果";
inline constexpr const char* kReportPartsHeading = "标准元件";
inline constexpr const char* kReportSetsHeading = "标准组";
inline constexpr const char* kReportSetNotesHeading = "选购说明";
inline constexpr const char* kReportChecksHeading = "检查";
inline constexpr const char* kReportChartHeading = "响应曲线";
inline constexpr const char* kReportNotesHeading = "说明";

// The report of `page` with its panel (none: the page alone).
PanelReport BuildPanelReport(const CDialog& page, const eng::PanelModel* model);

// The report as plain text: the title, then each section under its heading, the parts table as
// tab-separated rows with its header; sections without content are left out.
std::string ReportText(const PanelReport& report);

}  // namespace ohm
