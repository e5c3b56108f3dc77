// The toroid and EI-core designs: worked examples by hand, and the designed turns put back
// into the sine-wave EMF law E = 4.44·f·N·A·B, which must give the winding's voltage again.
#include <gtest/gtest.h>

#include "formulas/ei_transformer.h"
#include "formulas/toroid.h"
#include "formulas/transformer_common.h"

namespace ohm {
namespace {

Secondaries Groups(std::initializer_list<std::pair<double, double>> voltsAndAmps) {
  Secondaries s;
  int i = 0;
  for (const auto& [volts, amps] : voltsAndAmps) {
    s.volts[i] = volts;
    s.amps[i] = amps;
    ++i;
  }
  return s;
}

TEST(TransformerCommon, SecondaryPowerAndUnusedGroups) {
  // A group with a voltage but no current (or the other way round) adds nothing and is wound
  // with nothing.
  const Secondaries s = Groups({{12, 2}, {15, 0}, {0, 3}, {5, 1}});
  EXPECT_EQ(SecondaryWatts(s), 29);
  const SecondaryWindings w = WindSecondaries(s, 2, &EiWireMm, 2.5);
  EXPECT_EQ(w.turns[0], 24);
  EXPECT_EQ(w.turns[1], 0);
  EXPECT_EQ(w.wireMm[1], 0);
  EXPECT_EQ(w.turns[2], 0);
  EXPECT_EQ(w.wireMm[2], 0);
  EXPECT_EQ(w.turns[3], 10);
  EXPECT_FALSE(AnySecondaryNegative(s));
  EXPECT_TRUE(AnySecondaryNegative(Groups({{12, 2}, {0, 0}, {0, -0.1}})));
  EXPECT_TRUE(Within(1.3, 1, 1.3));
  EXPECT_FALSE(Within(1.31, 1, 1.3));
}

struct ToroidCase {
  ToroidInputs in;
  // Worked by hand.
  double sectionCm2, turnsPerVolt, primaryTurns, ratedWatts, primaryWireMm;
  double turns1, wire1Mm;
};

ToroidInputs Toroid(double outer, double inner, double height, double flux, double density,
                    double stacking, double grade, double primary, double hz, Secondaries s) {
  ToroidInputs in;
  in.outerDiameterMm = outer;
  in.innerDiameterMm = inner;
  in.heightMm = height;
  in.fluxGauss = flux;
  in.ampsPerMm2 = density;
  in.stacking = stacking;
  in.gradeCoefficient = grade;
  in.primaryVolts = primary;
  in.frequencyHz = hz;
  in.secondaries = s;
  return in;
}

// 100/50/50 mm at 14000 Gs: A = 25·50/100 = 12.5 cm²;
//   n = 10⁸ / (4.44·50·12.5·0.96·14000) = 10⁸ / 37296000 = 2.681253; Np = 220·n = 589.876;
//   P = (12.5·0.96 / 0.68)² = 17.64706² = 311.4187 W; dp = √(311.4187 / (220·3·π)) = 0.38755;
//   12 V: 12·1.07·n = 34.427 turns; 2 A: √(2 / 3 / π) = 0.46066.
// 120/70/40 mm at 16000 Gs, 60 Hz, 2.5 A/mm², 0.95, grade A (0.6): A = 25·40/100 = 10 cm²;
//   n = 10⁸ / (4.44·60·10·0.95·16000) = 10⁸ / 40492800 = 2.469575; Np = 230·n = 568.002;
//   P = (10·0.95 / 0.6)² = 15.83333² = 250.6944 W; dp = √(250.6944 / (230·2.5·π)) = 0.37253;
//   24 V: 24·1.07·n = 63.418 turns; 3 A: √(3 / 2.5 / π) = 0.61804.
const ToroidCase kToroidCases[] = {
    {Toroid(100, 50, 50, 14000, 3, 0.96, 0.68, 220, 50, Groups({{12, 2}})), 12.5, 2.681253, 589.876,
     311.4187, 0.38755, 34.427, 0.46066},
    {Toroid(120, 70, 40, 16000, 2.5, 0.95, 0.6, 230, 60, Groups({{24, 3}, {6, 0.5}})), 10, 2.469575,
     568.002, 250.6944, 0.37253, 63.418, 0.61804},
};

TEST(Toroid, WorkedExamples) {
  for (const ToroidCase& c : kToroidCases) {
    const ToroidDesign d = DesignToroid(c.in);
    EXPECT_DOUBLE_EQ(d.sectionCm2, c.sectionCm2);
    EXPECT_NEAR(d.turnsPerVolt, c.turnsPerVolt, 1e-6);
    EXPECT_NEAR(d.secondaryTurnsPerVolt, c.turnsPerVolt * 1.07, 1e-6);
    EXPECT_NEAR(d.primaryTurns, c.primaryTurns, 1e-3);
    EXPECT_NEAR(d.ratedWatts, c.ratedWatts, 1e-4);
    EXPECT_NEAR(d.primaryWireMm, c.primaryWireMm, 1e-5);
    EXPECT_NEAR(d.secondaries.turns[0], c.turns1, 1e-3);
    EXPECT_NEAR(d.secondaries.wireMm[0], c.wire1Mm, 1e-5);
    EXPECT_DOUBLE_EQ(d.secondaryWatts, SecondaryWatts(c.in.secondaries));
  }
}

TEST(Toroid, DesignedTurnsGiveBackTheirVoltage) {
  for (const ToroidCase& c : kToroidCases) {
    const ToroidDesign d = DesignToroid(c.in);
    // The iron in the section is the section times the stacking factor.
    const double ironCm2 = d.sectionCm2 * c.in.stacking;
    const double f = c.in.frequencyHz;
    EXPECT_NEAR(SineWindingVolts(f, d.primaryTurns, ironCm2, c.in.fluxGauss), c.in.primaryVolts,
                1e-9);
    for (int i = 0; i < kToroidGroups; ++i) {
      if (d.secondaries.turns[i] == 0) continue;
      // Less the 7 % added for the copper losses, a secondary's turns give its voltage.
      const double turns = d.secondaries.turns[i] / kToroidSecondaryRegulation;
      EXPECT_NEAR(SineWindingVolts(f, turns, ironCm2, c.in.fluxGauss), c.in.secondaries.volts[i],
                  1e-9);
      EXPECT_NEAR(ToroidCurrentDensityAmpsPerMm2(d.secondaries.wireMm[i], c.in.secondaries.amps[i]),
                  c.in.ampsPerMm2, 1e-12);
    }
  }
}

struct EiCase {
  EiInputs in;
  // Worked by hand, and the page's shown values beside them.
  double ratedWatts, stackMm, turnsPerVolt, primaryTurns, primaryAmps, primaryWireMm;
  double turns1, wire1Mm;
};

EiInputs Ei(Secondaries s, EiPowerTier tier) {
  EiInputs in;  // the page's defaults
  in.secondaries = s;
  in.primaryVolts = 220;
  in.frequencyHz = 50;
  in.tongueWidthMm = 30;
  in.fluxGauss = 12000;
  in.primaryCompensation = 1.12;
  in.secondaryCompensation = 1.06;
  in.tier = tier;
  in.ampsPerMm2 = 2.5;
  return in;
}

// 12 V 2 A + 15 V 1 A = 39 W, tier (0.8, 1.6): Pin = 48.75, Pr = 43.875 W (shown 43.88);
//   A = √43.875·160 = 1059.809 mm², stack = A / 27 = 39.252 (39.25);
//   n = 10¹⁰ / (4.44·50·12000·A) = 3.541908 (3.54); Np = 220·n = 779.220 (shown +1: 780);
//   Ip = 48.75·1.12 / 220 = 0.248182 (0.25); dp = √(Ip / 2.5)·1.13 = 0.35604 (0.36);
//   12 V: 12·1.06·n = 45.053 (45); 2 A: √(2 / 2.5)·1.13 = 1.01070 (1.01).
// 24 V 5 A = 120 W, tier (0.85, 1.45): Pin = 141.1765, Pr = 130.5882 (130.59);
//   A = √130.5882·145 = 1656.990, stack = 61.370 (61.37); n = 2.265404 (2.27); Np = 498.389 (499);
//   Ip = 141.1765·1.12 / 220 = 0.718717 (0.72); dp = √(Ip / 2.5)·1.13 = 0.60589 (0.61);
//   24 V: 24·1.06·n = 57.632 (58); 5 A: √2·1.13 = 1.59806 (1.6).
const EiCase kEiCases[] = {
    {Ei(Groups({{12, 2}, {15, 1}}), {0.8, 1.6}), 43.875, 39.2523, 3.541908, 779.2197, 0.248182,
     0.35604, 45.0531, 1.01070},
    {Ei(Groups({{24, 5}}), {0.85, 1.45}), 130.5882, 61.3700, 2.265404, 498.3890, 0.718717, 0.60588,
     57.6319, 1.59806},
};

TEST(EiTransformer, WorkedExamples) {
  for (const EiCase& c : kEiCases) {
    const EiDesign d = DesignEiTransformer(c.in);
    EXPECT_NEAR(d.ratedWatts, c.ratedWatts, 1e-4);
    EXPECT_NEAR(d.stackMm, c.stackMm, 1e-4);
    EXPECT_NEAR(d.turnsPerVolt, c.turnsPerVolt, 1e-6);
    EXPECT_NEAR(d.primaryTurns, c.primaryTurns, 1e-3);
    EXPECT_NEAR(d.primaryAmps, c.primaryAmps, 1e-6);
    EXPECT_NEAR(d.primaryWireMm, c.primaryWireMm, 1e-5);
    EXPECT_NEAR(d.secondaries.turns[0], c.turns1, 1e-3);
    EXPECT_NEAR(d.secondaries.wireMm[0], c.wire1Mm, 1e-5);
  }
}

TEST(EiTransformer, DesignedTurnsGiveBackTheirVoltage) {
  for (const EiCase& c : kEiCases) {
    const EiDesign d = DesignEiTransformer(c.in);
    const double ironCm2 = d.coreMm2 / 100;
    const double f = c.in.frequencyHz;
    const double b = c.in.fluxGauss;
    EXPECT_NEAR(SineWindingVolts(f, d.primaryTurns, ironCm2, b), c.in.primaryVolts, 1e-9);
    for (int i = 0; i < kEiGroups; ++i) {
      if (d.secondaries.turns[i] == 0) continue;
      const double turns = d.secondaries.turns[i] / c.in.secondaryCompensation;
      EXPECT_NEAR(SineWindingVolts(f, turns, ironCm2, b), c.in.secondaries.volts[i], 1e-9);
      EXPECT_NEAR(EiCurrentDensityAmpsPerMm2(d.secondaries.wireMm[i], c.in.secondaries.amps[i]),
                  c.in.ampsPerMm2, 1e-12);
    }
    // The stack holds the core area: 0.9 of stack times tongue is iron.
    EXPECT_NEAR(0.9 * d.stackMm * c.in.tongueWidthMm, d.coreMm2, 1e-9);
  }
}

TEST(EiTransformer, TiersIncludeTheirUpperBound) {
  struct Case {
    double watts, efficiency, coreFactor;
  };
  for (const Case& c :
       {Case{0.5, 0.6, 2.0}, Case{10, 0.6, 2.0}, Case{10.01, 0.7, 1.8}, Case{30, 0.7, 1.8},
        Case{80, 0.8, 1.6}, Case{200, 0.85, 1.45}, Case{400, 0.9, 1.4}, Case{1000, 0.95, 1.2}}) {
    const std::optional<EiPowerTier> tier = EiTierFor(c.watts);
    ASSERT_TRUE(tier.has_value()) << c.watts;
    EXPECT_EQ(tier->efficiency, c.efficiency) << c.watts;
    EXPECT_EQ(tier->coreFactor, c.coreFactor) << c.watts;
  }
  EXPECT_FALSE(EiTierFor(1000.01).has_value());
  EXPECT_FALSE(EiTierFor(0).has_value());
}

}  // namespace
}  // namespace ohm
