/*
 * Turns the text of the panel's input fields into values in PanelInputs and back again. kRanges
 * supplies the list of names and the limits: SetPanelInput finds the name's row there, trims and
 * parses the text, tests the range and writes through the pointer that ToleranceOf or NumberOf
 * gives. vin and series are handled by name, as an optional number and a pair of flags.
 * PanelInputText reads through the same two lookups.
 */
#include "engineering/panel_inputs.h"

#include <cmath>

#include "number/number_text.h"

namespace ohm::eng {
namespace {

struct InputRange {
  const char* name;
  const char* label;
  const char* unit;
  double low;   // the least value accepted (excluded where `open`)
  double high;  // the greatest
  bool open;
};

// The ranges a serious design stays within: a tolerance of 0 % is allowed (an ideal part).
constexpr InputRange kRanges[] = {
    {"power", "功放功率", "W", 0, 10000, true},     {"load_current", "负载电流", "A", 0, 10, false},
    {"vin", "输入电压", "V", 0, 100, true},         {"excursion", "振幅峰值", "mm", 0, 100, true},
    {"tolerance_r", "电阻容差", "%", 0, 50, false}, {"tolerance_c", "电容容差", "%", 0, 50, false},
    {"tolerance_l", "电感容差", "%", 0, 50, false}, {"target", "频率/Q 目标", "%", 0, 100, true},
    {"target_v", "电压目标", "%", 0, 100, true},    {"series", "电阻另加系列", "", 0, 0, false},
};

const InputRange* RangeOf(std::string_view name) {
  for (const InputRange& r : kRanges) {
    if (name == r.name) return &r;
  }
  return nullptr;
}

// Returns the address of the optional itself so that a caller can clear it as well as set it. Null
// means the name is not a tolerance, which differs from a tolerance that is empty.
std::optional<double>* ToleranceOf(PanelInputs& inputs, std::string_view name) {
  if (name == "tolerance_r") return &inputs.tolerances.resistorPct;
  if (name == "tolerance_c") return &inputs.tolerances.capacitorPct;
  if (name == "tolerance_l") return &inputs.tolerances.inductorPct;
  return nullptr;
}

// vin is absent because its field is an optional, and series because it is two flags. Any other
// name in kRanges needs a case here or in ToleranceOf, since SetPanelInput dereferences the result
// without a test.
double* NumberOf(PanelInputs& inputs, std::string_view name) {
  if (name == "power") return &inputs.powerWatts;
  if (name == "load_current") return &inputs.loadAmps;
  if (name == "excursion") return &inputs.excursionMm;
  if (name == "target") return &inputs.frequencyTargetPct;
  if (name == "target_v") return &inputs.voltageTargetPct;
  return nullptr;
}

// Strips spaces and tabs only. Blank text has to return early, because substr from npos would
// throw.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

const std::vector<std::string>& PanelInputNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const InputRange& r : kRanges) out.emplace_back(r.name);
    return out;
  }();
  return names;
}

PanelInputLabel PanelInputLabelOf(std::string_view name) {
  const InputRange* r = RangeOf(name);
  return r != nullptr ? PanelInputLabel{r->label, r->unit} : PanelInputLabel{};
}

std::optional<std::string> SetPanelInput(PanelInputs& inputs, std::string_view name,
                                         std::string_view text) {
  const InputRange* range = RangeOf(name);
  if (range == nullptr) return "面板没有输入 " + std::string(name);
  const std::string value = Trimmed(text);
  if (name == "series") {
    bool e48 = false;
    bool e192 = false;
    std::size_t start = 0;
    // The bound includes value.size() so that empty text still gets one pass; its empty item is
    // skipped and both series end up off.
    while (start <= value.size()) {
      const std::size_t comma = value.find(',', start);
      const std::string item = Trimmed(std::string_view(value).substr(
          start, comma == std::string::npos ? std::string::npos : comma - start));
      if (item == "E48") {
        e48 = true;
      } else if (item == "E192") {
        e192 = true;
      } else if (!item.empty()) {
        return "电阻另加系列只能是 E48、E192";
      }
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    // Written only after the whole list has parsed: "E48,E12" fails at its second item and leaves
    // the earlier choice as it was.
    inputs.resistorE48 = e48;
    inputs.resistorE192 = e192;
    return std::nullopt;
  }
  const bool clearable = ToleranceOf(inputs, name) != nullptr || name == "vin";
  if (value.empty() && clearable) {
    if (name == "vin") {
      inputs.vinVolts.reset();
    } else {
      ToleranceOf(inputs, name)->reset();
    }
    return std::nullopt;
  }
  const std::optional<double> number = ParseNumber(value);
  // `open` affects the lower end only: 0 is refused for power but accepted for load_current, while
  // the greatest value is accepted for both.
  const bool inRange = number && std::isfinite(*number) &&
                       (range->open ? *number > range->low : *number >= range->low) &&
                       *number <= range->high;
  if (!inRange) {
    return std::string(range->label) + "应在 " + FormatGeneral(range->low) + " 与 " +
           FormatGeneral(range->high) + (range->unit[0] != 0 ? " " : "") + range->unit + " 之间";
  }
  if (name == "vin") {
    inputs.vinVolts = *number;
  } else if (std::optional<double>* tolerance = ToleranceOf(inputs, name)) {
    *tolerance = *number;
  } else {
    *NumberOf(inputs, name) = *number;
  }
  return std::nullopt;
}

std::string PanelInputText(const PanelInputs& inputs, std::string_view name) {
  // The lookups take a mutable PanelInputs, so a const one has to be copied to reuse them; their
  // pointers lead into this copy and are read before it goes.
  PanelInputs copy = inputs;
  if (name == "series") {
    std::string out = inputs.resistorE48 ? "E48" : "";
    if (inputs.resistorE192) out += out.empty() ? "E192" : ",E192";
    return out;
  }
  if (name == "vin") return inputs.vinVolts ? FormatGeneral(*inputs.vinVolts) : "";
  if (std::optional<double>* tolerance = ToleranceOf(copy, name)) {
    return *tolerance ? FormatGeneral(**tolerance) : "";
  }
  if (double* number = NumberOf(copy, name)) return FormatGeneral(*number);
  return "";
}

}  // namespace ohm::eng
