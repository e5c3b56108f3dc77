// The builder's figures: tolerances by series, worst-case corners against their closed form,
// standard sets of a design, the best pair of resistors, power ratings, enamelled wire.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engineering/panel_inputs.h"
#include "engineering/part_pairs.h"
#include "engineering/part_sets.h"
#include "engineering/ratings.h"
#include "engineering/wire_sizes.h"

namespace ohm::eng {
namespace {

TEST(Tolerance, ByTheSeriesIecPairsThemWith) {
  const std::pair<const ESeries*, double> rows[] = {{&E6(), 20}, {&E12(), 10}, {&E24(), 5},
                                                    {&E48(), 2}, {&E96(), 1},  {&E192(), 0.5}};
  for (const auto& [series, pct] : rows) {
    EXPECT_EQ(DefaultTolerancePct(*series), pct) << series->name;
    EXPECT_EQ(SeriesNamed(series->name), series);
  }
  EXPECT_EQ(SeriesNamed("E3"), nullptr);
}

TEST(WorstCase, CornersOfAProductAndAQuotient) {
  // x·y and x/y with x, y in [0.9, 1.1]: 0.81 to 1.21, and 0.9/1.1 to 1.1/0.9.
  const Interval box[] = {{0.9, 1.1}, {0.9, 1.1}};
  const double centre[] = {1, 1};
  const std::vector<Interval> r = WorstCase(box, centre, [](std::span<const double> v) {
    return std::vector<double>{v[0] * v[1], v[0] / v[1]};
  });
  ASSERT_EQ(r.size(), 2u);
  EXPECT_DOUBLE_EQ(r[0].low, 0.81);
  EXPECT_DOUBLE_EQ(r[0].high, 1.21);
  EXPECT_DOUBLE_EQ(r[1].low, 0.9 / 1.1);
  EXPECT_DOUBLE_EQ(r[1].high, 1.1 / 0.9);
  // A maximum inside the box (at the centre) is kept: 1 − (x − 1)² peaks at x = 1.
  const Interval one[] = {{0.5, 1.5}};
  const double mid[] = {1};
  const std::vector<Interval> hump = WorstCase(one, mid, [](std::span<const double> v) {
    return std::vector<double>{1 - (v[0] - 1) * (v[0] - 1)};
  });
  EXPECT_DOUBLE_EQ(hump[0].high, 1);
  EXPECT_DOUBLE_EQ(hump[0].low, 0.75);
  // A corner where the result cannot be computed leaves no range.
  const Interval through[] = {{-1, 1}};
  const double zero[] = {0.5};
  const std::vector<Interval> broken = WorstCase(
      through, zero, [](std::span<const double> v) { return std::vector<double>{std::log(v[0])}; });
  EXPECT_TRUE(std::isnan(broken[0].low));
  // More variables than a design has: no corners walked.
  const std::vector<Interval> many(kMaxCornerVariables + 1, Interval{1, 2});
  const std::vector<double> ones(many.size(), 1.5);
  EXPECT_TRUE(WorstCase(many, ones, [](std::span<const double>) {
                return std::vector<double>{0};
              }).empty());
}

// The page's 1 kHz Butterworth low-pass with R1 = R2 = 10 kΩ typed: C1 = √2/(2π·f·R) =
// 22.508 nF, C2 = C1/2 = 11.254 nF. Corner f = 1/(2π√(R1·R2·C1·C2)), Q = √(C1·C2·R1·R2) /
// ((R1 + R2)·C2).
std::vector<Quantity> SallenKey(std::span<const double> v) {
  const double r1 = v[0], r2 = v[1], c1 = v[2], c2 = v[3];
  const double tau = std::sqrt(r1 * r2 * c1 * c2);
  return {{"fc", 1 / (2 * std::numbers::pi * tau), "Hz"}, {"Q", tau / ((r1 + r2) * c2), ""}};
}

std::vector<DesignPart> SallenKeyParts() {
  const double c1 = std::sqrt(2.0) / (2 * std::numbers::pi * 1000 * 10000);
  return {{0, "R1", PartKind::kResistor, 10000, false},
          {0, "R2", PartKind::kResistor, 10000, false},
          {0, "C1", PartKind::kCapacitor, c1, true},
          {0, "C2", PartKind::kCapacitor, c1 / 2, true}};
}

TEST(Sets, ActiveFilterBothCapacitorsAtOnce) {
  const std::vector<PartSet> sets = BuildSets(SallenKeyParts(), {}, SallenKey, {});
  ASSERT_EQ(sets.size(), 2u);
  // E6: C1 22 nF, C2 10 nF. f = 1/(2π·10 kΩ·√(220e-18)) = 1073.0 Hz (+7.30 %),
  // Q = ½·√(22/10) = 0.7416 (+4.88 %).
  EXPECT_EQ(sets[0].series, "E6");
  EXPECT_NEAR(sets[0].parts[2].value, 22e-9, 1e-21);
  EXPECT_NEAR(sets[0].parts[3].value, 10e-9, 1e-21);
  EXPECT_EQ(sets[0].parts[0].series, "");  // R1 typed
  EXPECT_NEAR(sets[0].results[0].value, 1073.0, 0.05);
  EXPECT_NEAR(sets[0].results[1].value, 0.7416, 0.0001);
  EXPECT_NEAR(sets[0].results[0].deviationPct, 7.30, 0.01);
  // E12: C2 12 nF (11.254 lies nearer 12 than 10 by ratio): 979.5 Hz, Q = ½·√(22/12) = 0.6770.
  EXPECT_EQ(sets[1].series, "E12");
  EXPECT_NEAR(sets[1].results[0].value, 979.5, 0.05);
  EXPECT_NEAR(sets[1].results[1].value, 0.6770, 0.0001);
  // Neither keeps fc and Q within 2 %: no set recommended.
  EXPECT_FALSE(RecommendedSet(sets));
  // Corners: capacitors ±20 % (E6), the typed resistors ±5 % (E24): fc ∝ 1/√(R1R2C1C2)
  // runs from fc/((1.05)(1.2)) to fc/((0.95)(0.8)).
  const double fc = sets[0].results[0].value;
  EXPECT_NEAR(sets[0].results[0].min, fc / (1.05 * 1.2), 1e-9);
  EXPECT_NEAR(sets[0].results[0].max, fc / (0.95 * 0.8), 1e-9);
}

TEST(Sets, FourEqualTolerancesMoveTheCornerBySquares) {
  // With every part at ±1 % the corner moves by (1 ± t)²: from fc/1.0201 to fc/0.9801.
  SetOptions options;
  options.tolerances = {1.0, 1.0, std::nullopt};
  const std::vector<PartSet> sets = BuildSets(SallenKeyParts(), {}, SallenKey, options);
  for (const PartSet& set : sets) {
    const SetResult& fc = set.results[0];
    EXPECT_NEAR(fc.min, fc.value / (1.01 * 1.01), 1e-9) << set.series;
    EXPECT_NEAR(fc.max, fc.value / (0.99 * 0.99), 1e-9) << set.series;
    for (const SetPart& p : set.parts) EXPECT_EQ(p.tolerancePct, 1.0);
  }
}

TEST(Sets, RegulatorWithItsReferenceSpreadAndTheRecommendation) {
  // LM317, R1 240 Ω typed, R2 720 Ω computed for 5 V. E24 750 Ω: 5.156 V (+3.1 %); E96
  // 715 Ω: 4.974 V (−0.52 %), within 1 %: recommended.
  const std::vector<DesignPart> parts = {{0, "R1", PartKind::kResistor, 240, false},
                                         {0, "R2", PartKind::kResistor, 720, true}};
  const std::vector<SpreadSpec> spreads = {{"Vref", 1.25, 1.20, 1.30}, {"Iadj", 0, 0, 100e-6}};
  auto vout = [](std::span<const double> v) {
    return std::vector<Quantity>{{"Vout", v[2] * (1 + v[1] / v[0]) + v[3] * v[1], "V"}};
  };
  const std::vector<PartSet> sets = BuildSets(parts, spreads, vout, {});
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].series, "E24");
  EXPECT_NEAR(sets[0].results[0].value, 5.15625, 1e-12);
  EXPECT_FALSE(sets[0].recommended);
  EXPECT_EQ(sets[1].series, "E96");
  EXPECT_TRUE(sets[1].recommended);
  // E96 corners: R1 240 ±1 % (the typed part takes its kind's series of the set), R2 715 ±1 %.
  // Min 1.20·(1 + 707.85/242.4) = 4.7042 V; max 1.30·(1 + 722.15/237.6) + 100 µA·722.15 =
  // 5.2512 + 0.0722 = 5.3235 V.
  EXPECT_NEAR(sets[1].results[0].min, 1.20 * (1 + 715 * 0.99 / (240 * 1.01)), 1e-9);
  EXPECT_NEAR(sets[1].results[0].max, 1.30 * (1 + 715 * 1.01 / (240 * 0.99)) + 1e-4 * 715 * 1.01,
              1e-9);
  // A looser voltage target recommends the coarser set.
  SetOptions loose;
  loose.voltageTargetPct = 5;
  EXPECT_TRUE(BuildSets(parts, spreads, vout, loose)[0].recommended);
  // E48 and E192 where the user asks for them, in order.
  SetOptions fine;
  fine.resistorE48 = fine.resistorE192 = true;
  const std::vector<PartSet> all = BuildSets(parts, spreads, vout, fine);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1].series, "E48");
  EXPECT_EQ(all[3].series, "E192");
}

TEST(Sets, MixedKindsAndTypedOnly) {
  // A Zobel's R and C both computed: the sets run over E6, E12, E24, E96; resistors take E24
  // where the set is E6 or E12, capacitors E12 where it is E24 or E96; E24 comes out as E12's
  // set and is dropped.
  const std::vector<DesignPart> parts = {{0, "R", PartKind::kResistor, 8, true},
                                         {0, "C", PartKind::kCapacitor, 14.2e-6, true}};
  auto corner = [](std::span<const double> v) {
    return std::vector<Quantity>{{"fc", 1 / (2 * std::numbers::pi * 1.4 * v[0] * v[1]), "Hz"}};
  };
  const std::vector<PartSet> sets = BuildSets(parts, {}, corner, {});
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets[0].series, "E24/E6");
  EXPECT_EQ(sets[1].series, "E24/E12");
  EXPECT_EQ(sets[2].series, "E96/E12");
  // Nothing computed: one set of the typed values with their range.
  const std::vector<DesignPart> typed = {{0, "R", PartKind::kResistor, 8, false},
                                         {0, "C", PartKind::kCapacitor, 10e-6, false}};
  const std::vector<PartSet> one = BuildSets(typed, {}, corner, {});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].series, "所填");
  EXPECT_EQ(one[0].results[0].deviationPct, 0);
  // R ±5 %, C ±10 %: fc from fc/(1.05·1.1) to fc/(0.95·0.9).
  EXPECT_NEAR(one[0].results[0].min, one[0].results[0].value / (1.05 * 1.1), 1e-9);
}

TEST(Pairs, BestPairAgainstTheSingleValue) {
  // 720 Ω (LM317 R2 for 5 V): E24's nearest is 750 Ω (+4.17 %); 680 + 39 = 719 Ω and
  // 360 + 360 = 720 exactly.
  const auto pair = BestPair("R2", E24(), 720);
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->value, 720);
  EXPECT_EQ(pair->errorPct, 0);
  EXPECT_DOUBLE_EQ(pair->singleValue, 750);
  EXPECT_NEAR(pair->singleErrorPct, 4.1667, 1e-4);
  EXPECT_TRUE(pair->better);
  // 5.3 Ω from E12: 4.7 + 0.56 = 5.26 Ω (−0.75 %), 5.6 ∥ 100 = 5.303 Ω (+0.06 %), the best;
  // the single 5.6 Ω is +5.66 %.
  const auto small = BestPair("R1", E12(), 5.3);
  ASSERT_TRUE(small);
  EXPECT_NEAR(std::abs(small->errorPct), 0, 0.1);
  EXPECT_TRUE(small->better);
  // A value of the series itself: no pair beats it, and the answer says so.
  const auto exact = BestPair("R", E24(), 4700);
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->singleErrorPct, 0);
  EXPECT_FALSE(exact->better);
  EXPECT_FALSE(BestPair("R", E24(), 0));
  // At the ends of the doubles' range every pair found is a real one, or there is none.
  for (double extreme : {4.9e-324, 1e-310, 1e307, 1.7e308}) {
    if (const auto p = BestPair("R", E24(), extreme)) {
      EXPECT_TRUE(std::isfinite(p->value) && p->value > 0) << extreme;
      EXPECT_TRUE(std::isfinite(p->errorPct)) << extreme;
    }
  }
  EXPECT_FALSE(BestPair("R", E24(), std::nan("")));
}

TEST(Pairs, ParallelWhenItComesCloser) {
  // 1 kΩ ∥ 1 kΩ = 500 Ω exactly, where E12 has 470 and 560 and 470 + 27 = 497 (−0.6 %).
  const auto p = BestPair("R", E12(), 500);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->value, 500, 1e-9);
  EXPECT_EQ(p->errorPct, 0);
}

TEST(Ratings, RoundUpToTheStandardPowerRating) {
  const std::pair<double, double> cases[] = {{0.1, 0.25}, {0.25, 0.25}, {0.26, 0.5}, {1.9, 2},
                                             {2.5, 3},    {4.99, 5},    {12, 20},    {50, 50}};
  for (const auto& [watts, rating] : cases) EXPECT_EQ(PowerRatingFor(watts), rating) << watts;
  EXPECT_FALSE(PowerRatingFor(50.1));
  EXPECT_FALSE(PowerRatingFor(std::nan("")));
}

TEST(Wire, EnamelledOverallDiameterOfGradeOne) {
  // IEC 60317-0-1 grade 1: 0.100 mm copper is at most 0.117 mm over the enamel, 0.315 mm
  // 0.349 mm, 1.000 mm 1.062 mm, 5.00 mm 5.093 mm.
  EXPECT_EQ(EnamelledOverallMm(0.100), 0.117);
  EXPECT_EQ(EnamelledOverallMm(0.315), 0.349);
  EXPECT_EQ(EnamelledOverallMm(1.000), 1.062);
  EXPECT_EQ(EnamelledOverallMm(5.000), 5.093);
  EXPECT_FALSE(EnamelledOverallMm(0.3));
  // Every nominal size has one, thicker than the copper by a growing but small margin.
  double previous = 0;
  for (double d : NominalWireDiameters()) {
    const auto overall = EnamelledOverallMm(d);
    ASSERT_TRUE(overall) << d;
    EXPECT_GT(*overall, d);
    EXPECT_LT(*overall, d * 1.2);
    EXPECT_GT(*overall, previous);
    previous = *overall;
  }
}

TEST(PanelInputs, SetFromTextAndWrittenBack) {
  PanelInputs inputs;
  EXPECT_EQ(PanelInputText(inputs, "power"), "100");
  EXPECT_EQ(PanelInputText(inputs, "excursion"), "5");
  EXPECT_EQ(PanelInputText(inputs, "tolerance_r"), "");  // by series
  EXPECT_FALSE(SetPanelInput(inputs, "power", " 50 "));
  EXPECT_EQ(inputs.powerWatts, 50);
  EXPECT_FALSE(SetPanelInput(inputs, "tolerance_c", "2.5"));
  EXPECT_EQ(inputs.tolerances.capacitorPct, 2.5);
  EXPECT_EQ(PanelInputText(inputs, "tolerance_c"), "2.5");
  EXPECT_FALSE(SetPanelInput(inputs, "tolerance_c", ""));  // back to the series' tolerance
  EXPECT_FALSE(inputs.tolerances.capacitorPct);
  EXPECT_FALSE(SetPanelInput(inputs, "series", "E192, E48"));
  EXPECT_TRUE(inputs.resistorE48 && inputs.resistorE192);
  EXPECT_EQ(PanelInputText(inputs, "series"), "E48,E192");
  EXPECT_FALSE(SetPanelInput(inputs, "vin", "15"));
  EXPECT_EQ(inputs.vinVolts, 15);
  // Refused, and nothing changes: out of range, not a number, an unknown input or series.
  const PanelInputs before = inputs;
  EXPECT_EQ(SetPanelInput(inputs, "power", "0"), "功放功率应在 0 与 10000 W 之间");
  EXPECT_TRUE(SetPanelInput(inputs, "power", "abc"));
  EXPECT_TRUE(SetPanelInput(inputs, "power", ""));
  EXPECT_TRUE(SetPanelInput(inputs, "tolerance_r", "-1"));
  EXPECT_TRUE(SetPanelInput(inputs, "excursion", "inf"));
  EXPECT_TRUE(SetPanelInput(inputs, "series", "E12"));
  EXPECT_TRUE(SetPanelInput(inputs, "colour", "1"));
  EXPECT_EQ(inputs.powerWatts, before.powerWatts);
  EXPECT_EQ(inputs.tolerances.resistorPct, before.tolerances.resistorPct);
  EXPECT_EQ(inputs.excursionMm, before.excursionMm);
  EXPECT_TRUE(inputs.resistorE48 && inputs.resistorE192);
  // Every input has a label and reads back what it was set to.
  for (const std::string& name : PanelInputNames()) {
    EXPECT_FALSE(PanelInputLabelOf(name).label.empty()) << name;
    PanelInputs copy = inputs;
    EXPECT_FALSE(SetPanelInput(copy, name, PanelInputText(inputs, name))) << name;
    EXPECT_EQ(PanelInputText(copy, name), PanelInputText(inputs, name)) << name;
  }
}

}  // namespace
}  // namespace ohm::eng
