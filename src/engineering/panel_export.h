// What the panel's exports hold, written once for every front end: the CSV file (curves, then
// the parts table, then the markers, with Chinese headers and units and rounded numbers) and
// the name an exported file is offered under. The front ends only write the bytes (and draw the
// pictures: PNG, SVG, the PDF report of app/panel_report.h).
#pragma once

#include <string>
#include <string_view>

#include "engineering/panel_model.h"

namespace ohm::eng {

// The panel as CSV (RFC 4180: comma-separated, CRLF line ends, fields with a comma, a quote
// or a line break quoted), in UTF-8 with a byte-order mark so that a spreadsheet on Windows
// reads the Chinese headers. Up to five tables, an empty line between them, each only when the
// panel has it:
//   1. the curves: "频率 (Hz)" (or "时间 (s)") and one column a curve, "低音 (dB)"; abscissae to
//      five significant digits, levels in dB to two decimals, other values to four significant
//      digits, never in exponent form, with the ASCII minus;
//   2. the parts: "元件", "理想值", "标准值" in the unit of a column "单位" ("µH"), "系列", then
//      for each quantity its value in the column's unit ("fc (Hz)") and its deviation
//      ("fc 偏差 (%)", two decimals); a result that cannot be computed is left empty;
//   3. the standard sets: "组", each part in the unit of its column ("C1 (nF)"), each key
//      result with its deviation and its least and greatest value over the tolerances
//      ("fc 最小 (Hz)", "fc 最大 (Hz)"), and "推荐" (是 for the recommended set);
//   4. the checks: "检查", "值", "单位", "限值", "结论" (in words), "通过" (是 or 否);
//   5. the markers: "标记" and the curves' two axes.
std::string PanelCsv(const PanelModel& model);

// The name an export of a page's panel is offered under: "有源滤波-工程面板.png"; characters
// that a file name cannot hold on Windows or Linux (/ \ : * ? " < > | and controls) become "-",
// so "补偿/衰减" gives "补偿-衰减-工程面板.csv". `extension` without the dot.
std::string ExportFileName(std::string_view pageName, std::string_view extension);

}  // namespace ohm::eng
