// The vented-box alignment chart and the formulas of the bass-reflex page.
#include "formulas/reflex_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "formulas/reflex_alignment.h"
#include "number/number_text.h"

namespace ohm {
namespace {

// The Q a user's entry becomes before the lookup.
double TwoDecimals(double q) { return RoundThroughText("%.2f", q); }

TEST(ReflexAlignmentChart, HasOneRowForEveryHundredthFrom020To077) {
  const auto rows = ReflexAlignments();
  ASSERT_EQ(rows.size(), 58u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string text = "0." + std::to_string(i + 20);
    // Exactly the double of the two-decimal text, so that a rounded Q compares equal.
    EXPECT_EQ(rows[i].q, std::strtod(text.c_str(), nullptr)) << text;
  }
}

TEST(ReflexAlignmentChart, KeepsItsPrintedValuesAtTheEndsAndAroundQ049) {
  struct Row {
    double q, tuning, cutoff, compliance;
  };
  constexpr Row kExpected[] = {
      {0.20, 1.92, 2.50, 7.62}, {0.40, 1.00, 1.00, 1.06}, {0.48, 0.83, 0.75, 0.52},
      {0.49, 0.84, 0.73, 0.49}, {0.50, 0.80, 0.71, 0.46}, {0.77, 0.58, 0.50, 0.16},
  };
  for (const Row& want : kExpected) {
    const ReflexAlignment* row = FindReflexAlignment(want.q);
    ASSERT_NE(row, nullptr) << want.q;
    EXPECT_EQ(row->tuningRatio, want.tuning) << want.q;
    EXPECT_EQ(row->cutoffRatio, want.cutoff) << want.q;
    EXPECT_EQ(row->complianceRatio, want.compliance) << want.q;
  }
}

TEST(ReflexAlignmentChart, FallsWithQExceptTheTuningAt049) {
  const auto rows = ReflexAlignments();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LE(rows[i].cutoffRatio, rows[i - 1].cutoffRatio) << rows[i].q;
    EXPECT_LE(rows[i].complianceRatio, rows[i - 1].complianceRatio) << rows[i].q;
    if (rows[i].q != 0.49) {
      EXPECT_LE(rows[i].tuningRatio, rows[i - 1].tuningRatio) << rows[i].q;
    }
  }
}

TEST(ReflexAlignmentChart, FindsARoundedQAndMissesOutside) {
  EXPECT_EQ(FindReflexAlignment(TwoDecimals(0.404))->q, 0.40);
  EXPECT_EQ(FindReflexAlignment(TwoDecimals(0.195))->q, 0.20);
  EXPECT_EQ(FindReflexAlignment(TwoDecimals(0.7749))->q, 0.77);
  EXPECT_EQ(FindReflexAlignment(TwoDecimals(0.194)), nullptr);
  EXPECT_EQ(FindReflexAlignment(TwoDecimals(0.775)), nullptr);
  EXPECT_EQ(FindReflexAlignment(0.405), nullptr);  // only two-decimal values are in the chart
  // Every row is found from its own Q as a user would type it, 0.57 and 0.58 included (which a
  // sum of 0.01 steps would miss).
  for (const ReflexAlignment& row : ReflexAlignments()) {
    EXPECT_EQ(FindReflexAlignment(TwoDecimals(row.q)), &row) << row.q;
  }
}

TEST(ReflexBoxFormulas, FlattestFits) {
  // Q 0.4, Fo 40 Hz, Vo 50 L: Vb = 0.4^2.87 · 750 = 54.072 L, Fb = 16.8 / 0.4^0.9 = 38.32 Hz,
  // F3 = 10.4 / 0.4^1.4 = 37.51 Hz.
  const ReflexDesign design = FlattestReflexDesign(0.4, 40, 50);
  EXPECT_NEAR(design.volumeLitres, 54.072, 0.0005);
  EXPECT_NEAR(design.tuningHz, 38.32, 0.005);
  EXPECT_NEAR(design.cutoffHz, 37.51, 0.005);

  const ReflexDesign none = FlattestReflexDesign(0, 40, 50);
  EXPECT_EQ(none.volumeLitres, 0);
  EXPECT_EQ(none.tuningHz, std::numeric_limits<double>::infinity());
  EXPECT_EQ(none.cutoffHz, std::numeric_limits<double>::infinity());
}

TEST(ReflexBoxFormulas, ChartDesign) {
  // Q 0.40 is the row (1.00, 1.00, 1.06): with Fo 40 Hz and Vo 50 L, Vb = 50 / 1.06 = 47.17 L,
  // Fb = F3 = 40 Hz.
  const ReflexDesign design = ChartReflexDesign(*FindReflexAlignment(0.40), 40, 50);
  EXPECT_NEAR(design.volumeLitres, 47.1698, 0.0001);
  EXPECT_EQ(design.tuningHz, 40);
  EXPECT_EQ(design.cutoffHz, 40);
}

TEST(ReflexBoxFormulas, AdviceOnTheBoxType) {
  // Fo / Q below 80 with Q above 0.45: a weak motor, better closed.
  EXPECT_TRUE(SuitsSealedBox(30, 0.5));    // 60
  EXPECT_FALSE(SuitsSealedBox(40, 0.5));   // exactly 80
  EXPECT_FALSE(SuitsSealedBox(20, 0.45));  // Q not above 0.45
}

TEST(ReflexBoxFormulas, PortLengthOfAHelmholtzResonator) {
  // A 70 mm port: Sp = 35² π = 3848.45 mm². Tuned to 40 Hz in 50/1.06 L:
  // 340.29² · 3848.45 / (4π² · 40² · 47.17) = 149.56 mm, less 0.82 · √3848.45 = 50.87 mm.
  const double area = PortAreaMm2(70);
  EXPECT_NEAR(area, 3848.45, 0.005);
  EXPECT_NEAR(PortLengthMm(area, 40, 50 / 1.06), 98.69, 0.01);
  // Doubling the volume halves the first term.
  EXPECT_NEAR(PortLengthMm(area, 40, 100 / 1.06), 149.56 / 2 - 50.87, 0.01);
}

TEST(ReflexBoxFormulas, ThePortLengthGivesBackItsTuning) {
  // The 98.69 mm port above tunes 47.17 L back to 40 Hz.
  EXPECT_NEAR(PortTuningHz(PortAreaMm2(70), 98.69, 50 / 1.06), 40, 0.005);
  for (double diameter : {50.0, 70.0, 102.0}) {
    for (double hz : {25.0, 40.0, 55.0}) {
      const double area = PortAreaMm2(diameter);
      const double length = PortLengthMm(area, hz, 60);
      EXPECT_NEAR(PortTuningHz(area, length, 60), hz, 1e-9 * hz) << diameter << " " << hz;
    }
  }
}

TEST(ReflexBoxFormulas, PortMustBeATenthOfTheCone) {
  const double cone = ConeAreaMm2(80);  // 20106 mm²
  EXPECT_NEAR(cone, 20106.19, 0.005);
  EXPECT_TRUE(PortTooNarrow(PortAreaMm2(50.5), cone));
  EXPECT_FALSE(PortTooNarrow(PortAreaMm2(50.6), cone));
  EXPECT_FALSE(PortTooNarrow(cone / 10, cone));  // exactly a tenth is enough
}

}  // namespace
}  // namespace ohm
