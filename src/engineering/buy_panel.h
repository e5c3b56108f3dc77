// What a page's panel tells a builder about its parts, added after the page's own rows: the
// sets of standard parts with every key result and its worst case, the tolerances they used,
// the best pair of resistors for each computed one, the checks of ratings, and the note lines
// that name the recommended set and the figures used.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engineering/panel_design.h"
#include "engineering/panel_inputs.h"
#include "engineering/panel_model.h"
#include "engineering/part_sets.h"

namespace ohm::eng {

// The options the sets take from the panel's inputs.
SetOptions SetOptionsOf(const PanelInputs& inputs);

// The sets of the design, its tolerances and the best pairs of its computed resistors, with
// the note naming the recommended set.
void AddSets(PanelModel& model, const PartsDesign& design, const PanelInputs& inputs);
// The same with spreads beside the parts: `results` takes the part values and then the
// spread values.
void AddSets(PanelModel& model, const PartsDesign& design, std::span<const SpreadSpec> spreads,
             const SetFunction& results, const PanelInputs& inputs,
             const std::vector<std::string>& informational = {});

// The response of the circuit with every part at `values` (the parts in order, then the
// spreads), as the curves the panel draws for the ideal design, in the same order and at the
// same frequencies or times.
using SetResponse = std::function<std::vector<Curve>(std::span<const double> values)>;

// Each set's response over the ideal one (dashed, in the same roles) with its band: the least
// and greatest level at each point over the 2^n tolerance corners. Call after AddSets; selects
// the recommended set (or the first).
void AddSetCurves(PanelModel& model, std::span<const SpreadSpec> spreads,
                  const SetResponse& response);

// The same where the page works out each set's bands itself (a crossover's sections each see
// only their own parts' corners): `response(values, box)` gives the curves with their bands.
using SetResponseWithBands = std::function<std::vector<Curve>(std::span<const double> values,
                                                              std::span<const Interval> box)>;
void AddSetCurves(PanelModel& model, std::span<const SpreadSpec> spreads,
                  const SetResponseWithBands& response);

// A line of the notes that go with the sets and checks.
void AddNote(PanelModel& model, const std::string& line);

// A resistor's dissipation against the standard rating it needs: ok where one of 0.25 ... 50 W
// takes it, the text naming that rating ("选 5 W") or saying none does.
Check PowerCheck(const std::string& name, double watts);
// A value against a limit it must not pass; `text` says what passing it means.
Check LimitCheck(const std::string& name, double value, const std::string& unit, double limit,
                 const std::string& okText, const std::string& failText);
// A value that is only reported (a capacitor's peak voltage, a share of the power).
Check InfoCheck(const std::string& name, double value, const std::string& unit,
                const std::string& text);

}  // namespace ohm::eng
