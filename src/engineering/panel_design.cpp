/*
 * Turns a design into panel rows by recomputing the whole circuit for each candidate value of one
 * part.
 */
#include "engineering/panel_design.h"

namespace ohm::eng {

std::vector<double> PartsDesign::IdealValues() const {
  std::vector<double> values;
  values.reserve(parts.size());
  for (const DesignPart& part : parts) values.push_back(part.ideal);
  return values;
}

void AddPartRows(PanelModel& model, const PartsDesign& design) {
  const std::vector<double> ideal = design.IdealValues();
  for (std::size_t i = 0; i < design.parts.size(); ++i) {
    const DesignPart& part = design.parts[i];
    // A skipped part keeps its slot in `ideal`, so `i` fits both lists.
    if (!part.row) continue;
    model.parts.push_back(
        StandardRow(part.control, part.name, part.ideal, part.kind, [&](double value) {
          // A fresh copy for each candidate: with ideals {1000, 2000} and i = 1, 2200 is computed
          // as {1000, 2200}.
          std::vector<double> values = ideal;
          values[i] = value;
          std::vector<Quantity> all = design.results(values);
          if (part.shows.empty()) return all;
          std::vector<Quantity> shown;
          for (std::size_t index : part.shows) shown.push_back(all[index]);
          return shown;
        }));
  }
}

}  // namespace ohm::eng
