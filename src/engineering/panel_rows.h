// The building blocks of a page's panel: a part row with its standard values, a winding's wire
// row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engineering/panel_model.h"

namespace ohm::eng {

// A key result of a page, without its deviation.
struct Quantity {
  std::string name;
  double value;
  std::string unit;
};

// The page's key results with one part replaced by `part` (the others as computed).
using Recompute = std::function<std::vector<Quantity>(double part)>;

// Resistors are offered in E24 and E96, capacitors in E6 and E12, inductors in E12.
enum class PartKind { kResistor, kCapacitor, kInductor };

// The unit a part of that kind is given in: Ω, F or H.
const char* UnitOf(PartKind kind);

// The row of one part: its ideal value, and for each series of its kind the nearest value with
// the key results recomputed from it. Empty standard choices for a value that is not positive
// and finite (nothing to round to).
PartRow StandardRow(int control, std::string name, double ideal, PartKind kind,
                    const Recompute& recompute);

// The row of a winding wire: the next larger nominal enamelled-wire diameter and the current
// density that `amps` gives in it.
PartRow WireRow(int control, std::string name, double idealMm, double amps);

}  // namespace ohm::eng
