// The vented-box alignment chart: for every driver total Q from 0.20 to 0.77 in steps of 0.01,
// the box tuning Fb / Fo, the cut-off F3 / Fo and the compliance ratio Vo / Vb that the box
// needs for that driver.
#pragma once

#include <span>

namespace ohm {

struct ReflexAlignment {
  double q;                // driver total Q, two decimals
  double tuningRatio;      // Fb / Fo
  double cutoffRatio;      // F3 / Fo
  double complianceRatio;  // Vo / Vb
};

// The 58 rows, by rising Q.
std::span<const ReflexAlignment> ReflexAlignments();

// The row whose Q equals the given one exactly (a Q already rounded to two decimals through
// text compares equal to the row's literal); null for a Q outside the table.
const ReflexAlignment* FindReflexAlignment(double roundedQ);

}  // namespace ohm
