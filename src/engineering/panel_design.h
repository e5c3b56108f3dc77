// A page's design as its panel sees it: every part of the circuit with its ideal value, and the
// page's key results recomputed from any full set of part values at once.
//
// A page's panel builder (src/pages/<group>/<page>_panel.cpp) reads the design its own handler
// filled (the typed inputs, the mode in the page's own enum, the computed values before the
// page's rounding) and describes the circuit as a PartsDesign:
//
//   PartsDesign design;
//   design.parts = {{IDC_R1, "R1", PartKind::kResistor, r1Ohms, /*computed=*/true},
//                   {IDC_C1, "C1", PartKind::kCapacitor, c1Farads, /*computed=*/false}};
//   design.results = [](std::span<const double> v) -> std::vector<Quantity> {
//     return {{"fc", CornerHz(v[0], v[1]), "Hz"}, {"Q", ..., ""}};
//   };
//   AddPartRows(model, design);
//
// `results` takes one value per part, in the order of `parts`, in SI units (Ω, F, H), and
// gives every key result of the circuit built from exactly those values: a part row replaces
// one value (the others ideal), a set of standard parts or a tolerance corner replaces several
// at once. Results(IdealValues()) is the ideal design.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engineering/panel_model.h"
#include "engineering/panel_rows.h"

namespace ohm::eng {

struct DesignPart {
  int control = 0;   // the page's field of the part
  std::string name;  // "R1", "C2", "L3"
  PartKind kind = PartKind::kResistor;
  double ideal = 0;       // Ω, F or H, before the page's rounding
  bool computed = false;  // the page computed it; false: the user typed it
  bool row = true;        // the panel gives it a row of standard values
  // The results its row shows, as indexes into what `results` gives (a crossover part shows the
  // edge of its own section); empty: all of them.
  std::vector<std::size_t> shows;
};

// The key results with every part at `values` (one per part, in the order of the parts).
using DesignResults = std::function<std::vector<Quantity>(std::span<const double> values)>;

struct PartsDesign {
  std::vector<DesignPart> parts;
  DesignResults results;

  // Every part at its ideal value, in order.
  std::vector<double> IdealValues() const;
  // The key results with every part at its ideal value.
  std::vector<Quantity> Results() const { return results(IdealValues()); }
};

// The rows of the parts marked `row`, in order: each part's standard values with the results
// its row shows recomputed with that part alone replaced.
void AddPartRows(PanelModel& model, const PartsDesign& design);

}  // namespace ohm::eng
