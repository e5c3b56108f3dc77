#include "engineering/panel_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engineering/panel_cells.h"
#include "engineering/panel_text.h"
#include "engineering/panel_view.h"

namespace ohm::eng {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

std::string Field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void Row(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    out += Field(cells[i]);
  }
  out += kLineEnd;
}

// A number as a spreadsheet reads it: fixed notation, `digits` significant digits, trailing
// zeros dropped, the ASCII minus; empty when not finite.
std::string Number(double value, int digits) {
  if (!std::isfinite(value)) return {};
  if (value == 0) return "0";
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
  const int decimals = std::max(0, digits - 1 - exponent);
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  return out == "-0" ? "0" : out;
}

std::string Decimals(double value, int decimals) {
  if (!std::isfinite(value)) return {};
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  // A value that rounds to zero has no sign.
  if (out.front() == '-' && std::strtod(text, nullptr) == 0) out.erase(0, 1);
  return out;
}

// A deviation in per cent to two decimals, rounded as the panel's table rounds it (halves away
// from zero), so that the file and the window read the same figure.
std::string Percent(double percent) {
  if (!std::isfinite(percent)) return {};
  const double hundredths = std::round(std::abs(percent) * 100);
  if (hundredths == 0) return "0.00";
  return (percent < 0 ? "-" : "") + Decimals(hundredths / 100, 2);
}

std::string Ordinate(double value, const std::string& unit) {
  return unit == "dB" ? Decimals(value, 2) : Number(value, 4);
}

std::string Heading(std::string_view quantity, std::string_view unit) {
  return unit.empty() ? std::string(quantity)
                      : std::string(quantity) + " (" + std::string(unit) + ")";
}

std::string AxisQuantity(const std::string& unit) {
  if (unit == "Hz") return "频率";
  if (unit == "s") return "时间";
  if (unit == "dB") return "幅度";
  if (unit == "Ω") return "阻抗";
  if (unit == "V") return "电压";
  return unit;
}

void Curves(std::string& out, const PanelModel& model) {
  const Curve& first = model.curves.front();
  std::vector<std::string> header{Heading(AxisQuantity(first.x), first.x)};
  for (const Curve& curve : model.curves) {
    const SeriesRole role = RoleOf(curve.role.empty() ? curve.name : curve.role);
    const std::string label = role == SeriesRole::kOther || !curve.role.empty()
                                  ? curve.name
                                  : std::string(RoleLabel(role));
    header.push_back(Heading(label, curve.y));
  }
  Row(out, header);
  // The curves of a panel share their abscissae: the first one's stand for all.
  for (std::size_t i = 0; i < first.points.size(); ++i) {
    std::vector<std::string> cells{Number(first.points[i][0], 5)};
    for (const Curve& curve : model.curves) {
      cells.push_back(i < curve.points.size() ? Ordinate(curve.points[i][1], curve.y)
                                              : std::string());
    }
    Row(out, cells);
  }
}

// The quantities of the parts' results in the order the rows first name them, with their unit.
std::vector<std::pair<std::string, std::string>> Quantities(const PanelModel& model) {
  std::vector<std::pair<std::string, std::string>> quantities;
  auto add = [&](const Result& result) {
    if (result.name.empty()) return;
    const bool known = std::any_of(quantities.begin(), quantities.end(),
                                   [&](const auto& q) { return q.first == result.name; });
    if (!known) quantities.emplace_back(result.name, result.unit);
  };
  for (const PartRow& part : model.parts) {
    for (const StandardChoice& choice : part.standard) {
      add(choice.result);
      for (const Result& also : choice.also) add(also);
    }
  }
  return quantities;
}

[[maybe_unused]] std::optional<double> DeviationOf(double percent) { return percent; }
[[maybe_unused]] std::optional<double> DeviationOf(const std::optional<double>& percent) {
  return percent;
}

void Parts(std::string& out, const PanelModel& model) {
  const auto quantities = Quantities(model);
  std::vector<std::string> header{"元件", "理想值", "标准值", "单位", "系列"};
  for (const auto& [name, unit] : quantities) {
    header.push_back(Heading(name, unit));
    header.push_back(name + " 偏差 (%)");
  }
  Row(out, header);
  for (const PartRow& part : model.parts) {
    // The ideal and the standard value in the prefixed unit of the ideal one: 600.2 and 560 µH.
    const PrefixedValue ideal = WithPrefix(part.value, part.unit);
    const std::size_t count = std::max<std::size_t>(1, part.standard.size());
    for (std::size_t i = 0; i < count; ++i) {
      std::vector<std::string> cells(header.size());
      cells[0] = PartLabel(part.name);
      cells[1] = Number(ideal.value, 4);
      cells[3] = ideal.unit;
      if (i < part.standard.size()) {
        const StandardChoice& choice = part.standard[i];
        cells[2] = Number(choice.value / ideal.factor, 4);
        cells[4] = choice.series;
        for (std::size_t q = 0; q < quantities.size(); ++q) {
          const Result* result = nullptr;
          if (choice.result.name == quantities[q].first) result = &choice.result;
          for (const Result& also : choice.also) {
            if (also.name == quantities[q].first) result = &also;
          }
          if (result == nullptr || !std::isfinite(result->value)) continue;
          cells[5 + 2 * q] = Number(result->value, 4);
          const std::optional<double> deviation = DeviationOf(result->deviationPct);
          if (deviation) cells[6 + 2 * q] = Percent(*deviation);
        }
      }
      Row(out, cells);
    }
  }
}

// Each standard set a row: its series, every part in the prefixed unit its first set reads in
// ("C1 (nF)"), every key result with its deviation and its least and greatest value over the
// tolerances, and whether it is the recommended one.
void Sets(std::string& out, const PanelModel& model) {
  const PartSet& first = model.sets.front();
  std::vector<std::string> header{"组"};
  std::vector<PrefixedValue> partUnits;
  for (const SetPart& part : first.parts) {
    partUnits.push_back(WithPrefix(part.value, part.unit));
    header.push_back(Heading(PartLabel(part.name), partUnits.back().unit));
  }
  for (const SetResult& result : first.results) {
    header.push_back(Heading(result.name, result.unit));
    header.push_back(result.name + " 偏差 (%)");
    header.push_back(Heading(result.name + " 最小", result.unit));
    header.push_back(Heading(result.name + " 最大", result.unit));
  }
  header.push_back("推荐");
  Row(out, header);
  for (const PartSet& set : model.sets) {
    std::vector<std::string> cells{set.series};
    for (std::size_t i = 0; i < partUnits.size(); ++i) {
      cells.push_back(i < set.parts.size() ? Number(set.parts[i].value / partUnits[i].factor, 4)
                                           : std::string());
    }
    for (std::size_t i = 0; i < first.results.size(); ++i) {
      if (i >= set.results.size()) {
        cells.insert(cells.end(), 4, std::string());
        continue;
      }
      const SetResult& result = set.results[i];
      const bool known = std::isfinite(result.value);
      cells.push_back(Number(result.value, 4));
      cells.push_back(known ? Percent(result.deviationPct) : std::string());
      cells.push_back(Number(result.min, 4));
      cells.push_back(Number(result.max, 4));
    }
    cells.push_back(set.recommended ? "是" : "");
    Row(out, cells);
  }
}

// Each check of a rating or a limit a row, with its verdict in words.
void Checks(std::string& out, const PanelModel& model) {
  Row(out, {"检查", "值", "单位", "限值", "结论", "通过"});
  for (const Check& check : model.checks) {
    Row(out, {check.name, Number(check.value, 4), check.unit, Number(check.limit, 4), check.text,
              check.ok ? "是" : "否"});
  }
}

void Markers(std::string& out, const PanelModel& model, const std::vector<MarkerView>& markers) {
  const Curve& first = model.curves.front();
  Row(out,
      {"标记", Heading(AxisQuantity(first.x), first.x), Heading(AxisQuantity(first.y), first.y)});
  for (const MarkerView& marker : markers) {
    const std::string name = marker.name == "-3dB"        ? "-3 dB"
                             : marker.name == "crossover" ? "分频点"
                                                          : marker.name;
    Row(out, {name, Number(marker.x, 5), Ordinate(marker.y, first.y)});
  }
}

}  // namespace

std::string PanelCsv(const PanelModel& model) {
  std::string out(kByteOrderMark);
  bool any = false;
  auto separate = [&] {
    if (any) out += kLineEnd;
    any = true;
  };
  if (!model.curves.empty()) {
    separate();
    Curves(out, model);
  }
  if (!model.parts.empty()) {
    separate();
    Parts(out, model);
  }
  if (!model.sets.empty()) {
    separate();
    Sets(out, model);
  }
  if (!model.checks.empty()) {
    separate();
    Checks(out, model);
  }
  // The markers as the chart shows them, a crossover's points among them.
  const std::vector<MarkerView> markers = BuildChartView(model).markers;
  if (!model.curves.empty() && !markers.empty()) {
    separate();
    Markers(out, model, markers);
  }
  return out;
}

std::string ExportFileName(std::string_view pageName, std::string_view extension) {
  std::string name;
  for (char c : pageName) {
    const bool forbidden = static_cast<unsigned char>(c) < 0x20 ||
                           std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    name += forbidden ? '-' : c;
  }
  // Windows drops trailing dots and spaces; leading ones hide a file on Linux.
  const std::size_t first = name.find_first_not_of(" .");
  const std::size_t last = name.find_last_not_of(" .");
  name = first == std::string::npos ? std::string("Ohmbox") : name.substr(first, last - first + 1);
  return name + "-工程面板." + std::string(extension);
}

}  // namespace ohm::eng
