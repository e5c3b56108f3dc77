// The equation solvers, checked by putting each answer back into its equations.
#include "formulas/equation.h"

#include <gtest/gtest.h>

namespace ohm {
namespace {

struct QuadraticCase {
  double a, b, c;
  double x1, x2;  // worked by hand
};
// x² − 3x + 2 = (x − 1)(x − 2); 2x² − 8 = 0 gives ±2; 4x + 2 = 0 gives −0.5 twice;
// x² + 2x − 1: (−2 ± √8) / 2 = −1 ± √2.
constexpr QuadraticCase kQuadratics[] = {
    {1, -3, 2, 2, 1},
    {2, 0, -8, 2, -2},
    {0, 4, 2, -0.5, -0.5},
    {1, 2, -1, 0.41421356237, -2.41421356237},
};

TEST(Equation, RootsSolveTheQuadratic) {
  for (const QuadraticCase& q : kQuadratics) {
    const QuadraticRoots roots = SolveQuadratic(q.a, q.b, q.c);
    ASSERT_EQ(roots.error, SolveError::None) << q.a << q.b << q.c;
    EXPECT_NEAR(roots.x1, q.x1, 1e-10);
    EXPECT_NEAR(roots.x2, q.x2, 1e-10);
    for (double x : {roots.x1, roots.x2}) EXPECT_NEAR(q.a * x * x + q.b * x + q.c, 0, 1e-12);
  }
  EXPECT_EQ(SolveQuadratic(1, 0, 1).error, SolveError::NoRealRoot);
  EXPECT_EQ(SolveQuadratic(1, 1, 1).error, SolveError::NoRealRoot);
  EXPECT_EQ(SolveQuadratic(0, 0, 1).error, SolveError::NoUnknown);
}

TEST(Equation, SolutionLiesOnBothLines) {
  // x + y − 3 = 0 and x − y − 1 = 0 cross at (2, 1); with a1 = 0, 2y − 4 = 0 and x + y − 5 = 0
  // cross at (3, 2).
  struct Case {
    double a1, b1, c1, a2, b2, c2, x, y;
  };
  for (const Case& c : {Case{1, 1, -3, 1, -1, -1, 2, 1}, Case{0, 2, -4, 1, 1, -5, 3, 2},
                        Case{3, -2, 7, -5, 4, 1, -15, -19}}) {
    const LinearSolution s = SolveLinear2(c.a1, c.b1, c.c1, c.a2, c.b2, c.c2);
    ASSERT_EQ(s.error, SolveError::None);
    EXPECT_NEAR(s.x, c.x, 1e-12);
    EXPECT_NEAR(s.y, c.y, 1e-12);
    EXPECT_NEAR(c.a1 * s.x + c.b1 * s.y + c.c1, 0, 1e-12);
    EXPECT_NEAR(c.a2 * s.x + c.b2 * s.y + c.c2, 0, 1e-12);
  }
  EXPECT_EQ(SolveLinear2(1, 2, 3, 2, 4, 5).error, SolveError::NotUnique);
  EXPECT_EQ(SolveLinear2(0, 1, 1, 0, 2, 1).error, SolveError::NoUnknown);
}

}  // namespace
}  // namespace ohm
