// The two solvers of the equation page: the real roots of a·X² + b·X + c = 0 and the solution
// of the linear system a1·X + b1·Y + c1 = 0, a2·X + b2·Y + c2 = 0, both unrounded.
#pragma once

namespace ohm {

// Why a solver found no answer; each reason has its own message on the page.
enum class SolveError {
  None,
  NoUnknown,   // every coefficient of an unknown is 0: nothing to solve for
  NoRealRoot,  // the quadratic has only complex roots
  NotUnique,   // the two linear equations are parallel or the same line
};

struct QuadraticRoots {
  SolveError error = SolveError::None;
  double x1 = 0;
  double x2 = 0;
};

// Real roots of a·X² + b·X + c = 0, unrounded. With a = 0 the single root of the linear
// equation is given twice. With b = 0 the roots are ±√(−c/a), the non-negative one first;
// otherwise X1 = (√D − b) / 2a and X2 = (−b − √D) / 2a with D = b² − 4ac.
QuadraticRoots SolveQuadratic(double a, double b, double c);

struct LinearSolution {
  SolveError error = SolveError::None;
  double x = 0;
  double y = 0;
};

// The solution of a1·X + b1·Y + c1 = 0, a2·X + b2·Y + c2 = 0, unrounded. Y comes from
// eliminating X (Cramer's rule), then X from whichever equation has a non-zero X coefficient.
LinearSolution SolveLinear2(double a1, double b1, double c1, double a2, double b2, double c2);

}  // namespace ohm
