// The building blocks of a page's panel: a part row with its standard values, and the reading
// of a page's controls after its push.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engineering/panel_model.h"

namespace ohm {
class CDialog;
}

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

// The row of one part: its ideal value, and for each series of its kind the nearest value with
// the key results recomputed from it. Empty standard choices for a value that is not positive
// and finite (nothing to round to).
PartRow StandardRow(int control, std::string name, double ideal, PartKind kind,
                    const Recompute& recompute);

// The row of a winding wire: the next larger nominal enamelled-wire diameter and the current
// density that `amps` gives in it.
PartRow WireRow(int control, std::string name, double idealMm, double amps);

// The value of a number field as it reads after the push; not-a-number when it holds none.
double FieldNumber(const CDialog& page, int controlId);
bool IsChecked(const CDialog& page, int controlId);
int SelectedIndex(const CDialog& page, int controlId);
// The index of the checked radio of a group given by its buttons in order; 0 when none is.
int RadioIndex(const CDialog& page, std::initializer_list<int> radios);
const std::string& FieldText(const CDialog& page, int controlId);

}  // namespace ohm::eng
