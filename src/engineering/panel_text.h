// The panel's numbers as a builder reads them (22 nF, 1.5 kΩ, 3.01 kHz), its Chinese labels,
// and its curves as CSV. No toolkit here: the front end and the tests share them.
#pragma once

#include <string>
#include <string_view>

#include "engineering/panel_model.h"

namespace ohm::eng {

// A value with an SI prefix for its unit ("720 Ω", "22 nF", "0.45 mH", "15.92 kHz"), four
// significant digits; units without prefixes ("V", "dB", "A/mm²", "mm") plainly.
std::string FormatQuantity(double value, std::string_view unit);

// The label of a curve key ("low" → "低音").
std::string_view CurveLabel(std::string_view key);
// The label of a part row: part names as they are ("R2", "C1"), windings in Chinese
// ("primary" → "初级", "secondary 3" → "组3", "wire" → "漆包线").
std::string PartLabel(std::string_view name);

// Every curve as columns of one table: "Hz,response" then one row a point (all curves of a
// panel share their abscissae); full precision.
std::string CurvesCsv(const PanelModel& model);

}  // namespace ohm::eng
