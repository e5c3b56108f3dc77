// Resistors in parallel and in series: the reverse of a parallel pair gives the resistor back.
#include "formulas/resistor_net.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ohm {
namespace {

TEST(ResistorNet, ReverseParallelGivesTheResistorBack) {
  // 100 Ω // 50 Ω = 5000 / 150 = 33.3333 Ω; the reverse of 33.3333 Ω with 50 Ω is 100 Ω.
  EXPECT_NEAR(ParallelOhms(100, 50), 33.333333333333, 1e-9);
  EXPECT_NEAR(ReverseParallelOhms(ParallelOhms(100, 50), 50), 100, 1e-9);
  struct Case {
    double targetOhms, knownOhms;
  };
  for (const Case& c : {Case{1000, 4700}, Case{8, 10}, Case{0.5, 1e6}, Case{33e3, 47e3}}) {
    const double x = ReverseParallelOhms(c.targetOhms, c.knownOhms);
    EXPECT_NEAR(ParallelOhms(x, c.knownOhms), c.targetOhms, 1e-9 * c.targetOhms) << c.targetOhms;
  }
  // Equal to the known resistor: only an open circuit leaves it alone.
  EXPECT_TRUE(std::isinf(ReverseParallelOhms(50, 50)));
  EXPECT_EQ(SeriesOhms(1e6, 470), 1000470);
}

}  // namespace
}  // namespace ohm
