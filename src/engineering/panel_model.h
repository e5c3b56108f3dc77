// What the engineering panel beside a page shows after a computation: the standard parts
// nearest to each computed value with the page's key result recomputed, and the response
// curves of the design. Plain data, drawn by a front end and written out by the runner.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engineering/buy_model.h"

namespace ohm::eng {

// A quantity the page computes from its parts, recomputed with one standard part.
struct Result {
  std::string name;  // "Vout", "fc", "J", ...
  double value = 0;
  std::string unit;
  // Against the same quantity with the ideal part; not-a-number (none) when either of the two
  // cannot be computed (is not finite) or the ideal one is 0 and this one is not.
  double deviationPct = 0;
};

// The nearest value of one series (or the next larger wire) and what the page then gives.
struct StandardChoice {
  std::string series;  // "E24", "E96", ..., "IEC 60317-0-1"
  double value = 0;
  Result result;
  std::vector<Result> also;  // further key results where the page has more than one
};

struct PartRow {
  int control = 0;   // the page's field of that part
  std::string name;  // "R2", "C1", "secondary 3", ...
  double value = 0;  // the ideal value, in Ω, F, H or mm
  std::string unit;
  std::vector<StandardChoice> standard;
  // Why a series has no choice, when one has none (its nearest value lies beyond the largest
  // number); empty otherwise.
  std::string note;
};

struct Curve {
  std::string name;  // "response", "low", "mid", "high", "sum", "driver", "driver+zobel", "voltage"
  std::string x;     // "Hz" or "s"
  std::string y;     // "dB", "Ω" or "V"
  std::vector<std::array<double, 2>> points;
  // What it stands for when that is not its name (a standard set's response drawn over the
  // ideal one keeps the ideal curve's role): empty means the name is the role.
  std::string role;
  bool dashed = false;  // drawn dashed: a set of standard parts rather than the ideal design
  // A range drawn as a shaded band under the curve: {x, lowest y, highest y}; empty for none.
  std::vector<std::array<double, 3>> band;
};

struct Marker {
  std::string name;  // "fc", "-3dB", "UC", ...
  double x = 0;
  double y = 0;
};

struct PanelModel {
  int page = 0;     // the template of the page it belongs to
  int command = 0;  // the button whose computation it shows
  std::vector<PartRow> parts;
  std::vector<Curve> curves;
  std::vector<Marker> markers;
  std::string note;  // a short remark under the table, often empty; lines split by "\n"
  // What a builder buys: the sets of standard parts, the tolerances the user set, the best pairs
  // of resistors and the checks of ratings.
  std::vector<PartSet> sets;
  Tolerances tolerance;
  std::vector<PartPair> combos;
  std::vector<Check> checks;
  // The lines that go with the sets and checks: which set is recommended, the tolerances, the
  // figures used (a regulator's spread, the amplifier's power).
  std::vector<std::string> buyNotes;
  // Each set's response, in the order of `sets`: the ideal curves' counterparts, dashed, in the
  // ideal curves' roles, each with the band of its range over the tolerance corners.
  std::vector<std::vector<Curve>> setCurves;
  // The set whose response the chart draws over the ideal one: the recommended set, or the
  // first, until the user picks another; -1 for none.
  int selectedSet = -1;
};

}  // namespace ohm::eng
