// The panel's own inputs, which no page has: the amplifier's power, a regulator's load current
// and input voltage, a driver's cone excursion, the tolerance of each kind of part, the targets
// of the recommended set and the finer resistor series. A front end shows them as fields and
// remembers them; the runner sets them with {"panel": "power", "value": "50"}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engineering/buy_model.h"

namespace ohm::eng {

struct PanelInputs {
  double powerWatts = 100;         // "power": the amplifier's sine into the page's impedance
  double loadAmps = 0.5;           // "load_current": the LM317's load
  std::optional<double> vinVolts;  // "vin": the LM317's input; none: the page's least Vin
  double excursionMm = 5;          // "excursion": the cone's peak excursion
  Tolerances tolerances;  // "tolerance_r", "tolerance_c", "tolerance_l" (%, empty: by series)
  double frequencyTargetPct = 2;  // "target": every result that is not a voltage
  double voltageTargetPct = 1;    // "target_v"
  bool resistorE48 = false;       // "series": "E48", "E192", "E48,E192" or ""
  bool resistorE192 = false;
};

// The names of the inputs, in the order a front end shows them.
const std::vector<std::string>& PanelInputNames();

// The input's Chinese label and unit for a front end ("功放功率", "W").
struct PanelInputLabel {
  std::string label;
  std::string unit;
};
PanelInputLabel PanelInputLabelOf(std::string_view name);

// Sets one input from its text; the message to show when the name is unknown or the text is
// not an acceptable value (a number in range; empty text puts a tolerance back to its series'
// and the input voltage back to the page's). Nothing changes on an error.
std::optional<std::string> SetPanelInput(PanelInputs& inputs, std::string_view name,
                                         std::string_view text);

// The text of an input as a field shows it and a front end stores it.
std::string PanelInputText(const PanelInputs& inputs, std::string_view name);

}  // namespace ohm::eng
