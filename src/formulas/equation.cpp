#include "formulas/equation.h"

#include <cmath>

namespace ohm {

QuadraticRoots SolveQuadratic(double a, double b, double c) {
  QuadraticRoots roots;
  if (a == 0 && b == 0) {
    roots.error = SolveError::NoUnknown;
    return roots;
  }
  if (a == 0) {
    // b·X + c = 0: one root, shown in both fields.
    roots.x1 = (-1 * c) / b;
    roots.x2 = roots.x1;
    return roots;
  }
  if (b == 0) {
    // a·X² = −c: the roots are ±√t, real only for t ≥ 0.
    const double t = (-1 * c) / a;
    if (t < 0) {
      roots.error = SolveError::NoRealRoot;
      return roots;
    }
    roots.x1 = std::sqrt(t);
    roots.x2 = -1 * roots.x1;
    return roots;
  }
  const double discriminant = b * b - (4 * a) * c;
  if (discriminant < 0) {
    roots.error = SolveError::NoRealRoot;
    return roots;
  }
  const double root = std::sqrt(discriminant);
  roots.x1 = (root + (-1 * b)) / (2 * a);
  roots.x2 = ((-1 * b) - root) / (2 * a);
  return roots;
}

LinearSolution SolveLinear2(double a1, double b1, double c1, double a2, double b2, double c2) {
  LinearSolution solution;
  if ((a1 == 0 && a2 == 0) || (b1 == 0 && b2 == 0)) {
    solution.error = SolveError::NoUnknown;
    return solution;
  }
  if (a1 != 0) {
    // The determinant a1·b2 − a2·b1 is 0 exactly when the two lines are parallel or the same:
    // then there is no single crossing point to report.
    const double determinant = a1 * b2 - a2 * b1;
    if (determinant == 0) {
      solution.error = SolveError::NotUnique;
      return solution;
    }
    solution.y = (a2 * c1 - a1 * c2) / determinant;
    solution.x = (solution.y * b1 + c1) / (-1 * a1);
    return solution;
  }
  // a1 = 0, so a2 ≠ 0: X comes from the second equation.
  const double determinant = a2 * b1 - a1 * b2;
  if (determinant == 0) {
    solution.error = SolveError::NotUnique;
    return solution;
  }
  solution.y = (a1 * c2 - a2 * c1) / determinant;
  solution.x = (solution.y * b2 + c2) / (-1 * a2);
  return solution;
}

}  // namespace ohm
