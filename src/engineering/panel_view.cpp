#include "engineering/panel_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engineering/panel_cells.h"
#include "engineering/panel_text.h"

namespace ohm::eng {
namespace {

// A result's deviation, whether the model holds it as a number or as one that may be absent.
[[maybe_unused]] std::optional<double> DeviationOf(double percent) { return percent; }
[[maybe_unused]] std::optional<double> DeviationOf(const std::optional<double>& percent) {
  return percent;
}

std::string DeviationCell(const Result& result) {
  if (!std::isfinite(result.value)) return {};
  return FormatDeviation(DeviationOf(result.deviationPct));
}

// The quantities of the table's result columns, in the order the rows first name them.
std::vector<std::string> QuantityNames(const PanelModel& model) {
  std::vector<std::string> names;
  auto add = [&names](const Result& result) {
    if (result.name.empty()) return;
    if (std::find(names.begin(), names.end(), result.name) == names.end()) {
      names.push_back(result.name);
    }
  };
  for (const PartRow& part : model.parts) {
    for (const StandardChoice& choice : part.standard) {
      add(choice.result);
      for (const Result& also : choice.also) add(also);
    }
  }
  return names;
}

const Result* FindResult(const StandardChoice& choice, const std::string& name) {
  if (choice.result.name == name) return &choice.result;
  for (const Result& also : choice.also) {
    if (also.name == name) return &also;
  }
  return nullptr;
}

std::string MarkerLabel(const std::string& name) {
  if (name == "-3dB") return "−3 dB";
  if (name == "crossover") return "分频点";
  return name;
}

bool Finite(const std::array<double, 2>& p) { return std::isfinite(p[0]) && std::isfinite(p[1]); }

// Where two neighbouring sections of a crossover meet: the first frequency, going up, at which
// the upper section's level reaches the lower one's, between samples on a logarithmic
// frequency scale. Both curves are sampled at the same frequencies.
std::optional<std::array<double, 2>> Meeting(const Curve& lower, const Curve& upper) {
  const std::size_t n = std::min(lower.points.size(), upper.points.size());
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const auto& a0 = lower.points[i];
    const auto& a1 = lower.points[i + 1];
    const auto& b0 = upper.points[i];
    const auto& b1 = upper.points[i + 1];
    if (!Finite(a0) || !Finite(a1) || !Finite(b0) || !Finite(b1) || !(a0[0] > 0) || !(a1[0] > 0)) {
      continue;
    }
    const double d0 = a0[1] - b0[1];
    const double d1 = a1[1] - b1[1];
    if (!(d0 > 0 && d1 <= 0)) continue;
    const double t = d0 / (d0 - d1);
    const double lx0 = std::log10(a0[0]);
    const double lx1 = std::log10(a1[0]);
    return std::array<double, 2>{std::pow(10.0, lx0 + t * (lx1 - lx0)),
                                 a0[1] + t * (a1[1] - a0[1])};
  }
  return std::nullopt;
}

// The crossover points of a panel whose curves are a crossover's sections (low, mid, high, in
// the order of the bands), unless its model marks them already.
std::vector<MarkerView> CrossoverPoints(const PanelModel& model) {
  std::vector<MarkerView> points;
  for (const Marker& marker : model.markers) {
    if (marker.name == "crossover") return points;
  }
  std::vector<const Curve*> sections;
  for (SeriesRole role : {SeriesRole::kLow, SeriesRole::kMid, SeriesRole::kHigh}) {
    for (const Curve& curve : model.curves) {
      if (!curve.dashed && curve.role.empty() && RoleOf(curve.name) == role && curve.x == "Hz" &&
          curve.y == "dB") {
        sections.push_back(&curve);
        break;
      }
    }
  }
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
    if (const auto meeting = Meeting(*sections[i], *sections[i + 1])) {
      points.push_back({"crossover", (*meeting)[0], (*meeting)[1], {}});
    }
  }
  return points;
}

}  // namespace

std::string_view PanelTitle() { return "标准元件值与响应"; }

std::string_view PanelWaitingText() { return "计算后在此显示标准元件值与响应曲线"; }

TableView BuildTableView(const PanelModel& model) {
  TableView table;
  if (model.parts.empty()) return table;
  const std::vector<std::string> quantities = QuantityNames(model);
  table.columns = {"元件", "理想值", "系列", "标准值"};
  for (const std::string& name : quantities) {
    table.columns.push_back(name);
    table.columns.push_back(name + " 偏差");
  }
  const std::size_t width = table.columns.size();
  for (const PartRow& part : model.parts) {
    const std::size_t count = std::max<std::size_t>(1, part.standard.size());
    for (std::size_t i = 0; i < count; ++i) {
      std::vector<std::string> row(width);
      // The part's name and ideal value once, on its first row.
      if (i == 0) {
        row[0] = PartLabel(part.name);
        row[1] = FormatValue(part.value, part.unit);
      }
      if (i < part.standard.size()) {
        const StandardChoice& choice = part.standard[i];
        row[2] = choice.series;
        row[3] = FormatValue(choice.value, part.unit);
        for (std::size_t q = 0; q < quantities.size(); ++q) {
          const Result* result = FindResult(choice, quantities[q]);
          if (result == nullptr) continue;
          row[4 + 2 * q] = FormatValue(result->value, result->unit);
          row[5 + 2 * q] = DeviationCell(*result);
        }
      }
      table.rows.push_back(std::move(row));
    }
    // The best pairs for a computed resistor, a line each under its rows.
    for (const PartPair& pair : model.combos) {
      if (pair.part != part.name) continue;
      std::vector<std::string> row(width);
      row[2] = pair.series + (pair.parallel ? " 并联" : " 串联");
      if (!pair.better) {
        row[3] = "两只不优于单只";
        table.rows.push_back(std::move(row));
        continue;
      }
      row[3] = FormatValue(pair.a, part.unit) + (pair.parallel ? " ∥ " : " + ") +
               FormatValue(pair.b, part.unit);
      for (std::size_t q = 0; q < quantities.size(); ++q) {
        for (const SetResult& r : pair.results) {
          if (r.name != quantities[q]) continue;
          row[4 + 2 * q] = FormatValue(r.value, r.unit);
          if (std::isfinite(r.value)) row[5 + 2 * q] = FormatDeviation(DeviationOf(r.deviationPct));
        }
      }
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

namespace {

std::string Cell(double value, const std::string& unit) {
  return std::isfinite(value) ? FormatValue(value, unit) : std::string();
}

}  // namespace

TableView BuildSetTableView(const PanelModel& model) {
  TableView table;
  if (model.sets.empty()) return table;
  const PartSet& first = model.sets.front();
  table.columns.push_back("组");
  for (const SetPart& part : first.parts) table.columns.push_back(PartLabel(part.name));
  for (const SetResult& r : first.results) {
    for (const char* suffix : {"", " 偏差", " 最小", " 最大"})
      table.columns.push_back(r.name + suffix);
  }
  table.columns.push_back("推荐");
  for (const PartSet& set : model.sets) {
    std::vector<std::string> row;
    row.push_back(set.series);
    for (const SetPart& part : set.parts) row.push_back(Cell(part.value, part.unit));
    for (const SetResult& r : set.results) {
      row.push_back(Cell(r.value, r.unit));
      row.push_back(std::isfinite(r.value) && std::isfinite(r.deviationPct)
                        ? FormatDeviation(DeviationOf(r.deviationPct))
                        : std::string());
      row.push_back(Cell(r.min, r.unit));
      row.push_back(Cell(r.max, r.unit));
    }
    row.push_back(set.recommended ? "推荐" : "");
    row.resize(table.columns.size());
    table.rows.push_back(std::move(row));
  }
  return table;
}

TableView BuildCheckTableView(const PanelModel& model) {
  TableView table;
  if (model.checks.empty()) return table;
  table.columns = {"检查", "值", "限值", "结论", "说明"};
  for (const Check& c : model.checks) {
    table.rows.push_back({c.name, Cell(c.value, c.unit), Cell(c.limit, c.unit),
                          !std::isfinite(c.limit) ? ""
                          : c.ok                  ? "合格"
                                                  : "不合格",
                          c.text});
  }
  return table;
}

ChartView BuildChartView(const PanelModel& model, PlotRoom room) {
  ChartView chart;
  double left = INFINITY, right = -INFINITY, low = INFINITY, high = -INFINITY;
  auto seeX = [&](double x) {
    left = std::min(left, x);
    right = std::max(right, x);
  };
  auto seeY = [&](double y) {
    low = std::min(low, y);
    high = std::max(high, y);
  };
  std::vector<const Curve*> curves;
  for (const Curve& curve : model.curves) curves.push_back(&curve);
  if (model.selectedSet >= 0 &&
      static_cast<std::size_t>(model.selectedSet) < model.setCurves.size()) {
    for (const Curve& curve : model.setCurves[static_cast<std::size_t>(model.selectedSet)]) {
      curves.push_back(&curve);
    }
  }
  for (std::size_t index = 0; index < curves.size(); ++index) {
    const Curve& curve = *curves[index];
    SeriesView series;
    series.curve = curve.name;
    series.role = RoleOf(curve.role.empty() ? curve.name : curve.role);
    // A curve in another's role (a set drawn over the ideal design) is named by itself.
    series.label = series.role == SeriesRole::kOther || !curve.role.empty()
                       ? curve.name
                       : std::string(RoleLabel(series.role));
    series.dashed = curve.dashed;
    // A set's several curves (a crossover's sections and sum) take one legend entry, the
    // set's name on its first: the dashes in the sections' colours say the rest.
    if (index > model.curves.size()) {
      series.label.clear();
    } else if (index == model.curves.size() && curves.size() > model.curves.size() + 1) {
      series.label = model.sets[static_cast<std::size_t>(model.selectedSet)].series + " 组";
    }
    for (const auto& point : curve.points) {
      if (!Finite(point)) continue;
      series.points.push_back(point);
      seeX(point[0]);
      seeY(point[1]);
    }
    for (const auto& point : curve.band) {
      if (!std::isfinite(point[0]) || !std::isfinite(point[1]) || !std::isfinite(point[2]))
        continue;
      series.band.push_back(point);
      seeX(point[0]);
      seeY(point[1]);
      seeY(point[2]);
    }
    chart.series.push_back(std::move(series));
  }
  // Curves that could not be computed anywhere (a design of absurd values) leave nothing to
  // draw: no chart rather than axes around nothing.
  if (!std::isfinite(left) || !std::isfinite(low)) {
    chart.series.clear();
    return chart;
  }
  const std::string& xUnit = model.curves.front().x;
  const std::string& yUnit = model.curves.front().y;
  if (xUnit == "Hz") {
    chart.x = FrequencyAxis(left, right, room.width);
  } else if (xUnit == "s") {
    chart.x = TimeAxis(left, right, MaxHorizontalTicks(room.width));
  } else {
    chart.x = LinearAxis(xUnit, xUnit, left, right, MaxHorizontalTicks(room.width));
  }
  const int yTicks = MaxVerticalTicks(room.height);
  if (yUnit == "dB") {
    chart.y = LevelAxis(low, high, yTicks);
  } else if (yUnit == "Ω") {
    // An impedance from zero up, with a tenth of room above the highest.
    chart.y = LinearAxis("阻抗", "Ω", std::min(0.0, low), high * 1.1, yTicks);
  } else if (yUnit == "V") {
    const double top = std::max(0.0, high);
    const double bottom = std::min(0.0, low);
    chart.y = LinearAxis("电压", "V", bottom, top + (top - bottom) * 0.05, yTicks);
  } else {
    chart.y = LinearAxis(yUnit, yUnit, low, high, yTicks);
  }
  std::vector<MarkerView> markers;
  // A marker the chart cannot place (not finite) is left out.
  for (const Marker& marker : model.markers) {
    if (std::isfinite(marker.x) && std::isfinite(marker.y)) {
      markers.push_back({marker.name, marker.x, marker.y, {}});
    }
  }
  for (MarkerView& point : CrossoverPoints(model)) markers.push_back(std::move(point));
  for (MarkerView& marker : markers) {
    marker.caption = MarkerLabel(marker.name) + ": " + FormatValue(marker.x, xUnit) + ", " +
                     FormatValue(marker.y, yUnit);
  }
  chart.markers = std::move(markers);
  return chart;
}

PanelView BuildPanelView(const PanelModel& model, PlotRoom room) {
  PanelView view;
  view.title = PanelTitle();
  view.chart = BuildChartView(model, room);
  view.table = BuildTableView(model);
  view.sets = BuildSetTableView(model);
  view.selectedSet = model.selectedSet;
  view.checks = BuildCheckTableView(model);
  view.setNotes = model.buyNotes;
  std::size_t start = 0;
  while (start <= model.note.size()) {
    const std::size_t end = std::min(model.note.find('\n', start), model.note.size());
    if (end > start) view.notes.push_back(model.note.substr(start, end - start));
    start = end + 1;
  }
  // A series without a choice (its value beyond the largest number), said by the part's row.
  for (const PartRow& part : model.parts) {
    if (!part.note.empty()) view.notes.push_back(part.note);
  }
  // A check that fails is a warning too, in words.
  for (const Check& c : model.checks) {
    if (!c.ok) view.warnings.push_back(c.name + ": " + c.text);
  }
  if (!model.curves.empty() && view.chart.series.empty()) {
    view.warnings.push_back("响应曲线无法计算：输入值超出可计算的范围");
  }
  for (const PartRow& part : model.parts) {
    if (!part.standard.empty()) continue;
    const std::string name = PartLabel(part.name);
    if (part.unit == "mm" && part.value > 0 && std::isfinite(part.value)) {
      view.warnings.push_back(name + "：没有这么粗的标准漆包线");
    } else {
      view.warnings.push_back(name + "：理想值不是正的有限值，没有标准值可选");
    }
  }
  return view;
}

}  // namespace ohm::eng
