// The runner's "panel": present after a computation of a page that has one, absent before it,
// after a failed check, and on pages without one; its curves and markers hold the physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "drive/scenario_engine.h"

namespace ohm {
namespace {

using nlohmann::json;

json Answer(const char* scenario) { return drive::RunScenario(json::parse(scenario)); }

const json& CurveNamed(const json& panel, const std::string& name) {
  for (const json& curve : panel["curves"]) {
    if (curve["name"] == name) return curve;
  }
  static const json kNone;
  ADD_FAILURE() << "no curve " << name;
  return kNone;
}

double MaxAbsY(const json& curve) {
  double worst = 0;
  for (const json& point : curve["points"])
    worst = std::max(worst, std::abs(point[1].get<double>()));
  return worst;
}

TEST(RunnerPanel, OnlyAfterASuccessfulComputationOfAPageWithAPanel) {
  EXPECT_FALSE(
      Answer(R"({"page": 158, "steps": [{"set": 1322, "value": "1000"}]})").contains("panel"));
  EXPECT_FALSE(Answer(R"({"page": 158, "steps": [{"set": 1322, "value": "1000"},
                          {"click": 1324}]})")
                   .contains("panel"));  // C is 0: the check fails
  EXPECT_TRUE(Answer(R"({"page": 158, "steps": [{"set": 1322, "value": "1000"},
                         {"set": 1321, "value": "1000"}, {"click": 1324}]})")
                  .contains("panel"));
  EXPECT_FALSE(
      Answer(
          R"({"page": 133, "steps": [{"set": 1105, "value": "1"}, {"set": 1107, "value": "-4"}, {"click": 1110}]})")
          .contains("panel"));
  EXPECT_FALSE(Answer(R"({"page": 143, "steps": []})").contains("panel"));
  EXPECT_FALSE(Answer(R"({"page": 102, "steps": [{"nav": 1364}]})").contains("panel"));
}

TEST(RunnerPanel, CurvesAreLogSpacedOverTheDesignAndFrequenciesInHertz) {
  // 10 kΩ and 1000 pF: fc = 15.9 kHz, while the page shows 15.915494 (KHz).
  const json panel = Answer(R"({"page": 158, "steps": [{"set": 1322, "value": "10000"},
                               {"set": 1321, "value": "1000"}, {"click": 1324}]})")["panel"];
  const json& curve = CurveNamed(panel, "response");
  EXPECT_EQ(curve["x"], "Hz");
  EXPECT_EQ(curve["y"], "dB");
  const json& points = curve["points"];
  ASSERT_GE(points.size(), 200u);
  const double fc = 1 / (2 * 3.141592653589793 * 10000 * 1e-9);
  EXPECT_NEAR(points.front()[0].get<double>(), fc / 100, 1e-9);
  EXPECT_NEAR(points.back()[0].get<double>(), fc * 100, 1e-6);
  const double ratio = points[1][0].get<double>() / points[0][0].get<double>();
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_NEAR(points[i][0].get<double>() / points[i - 1][0].get<double>(), ratio, 1e-9);
  }
  ASSERT_EQ(panel["markers"].size(), 1u);
  EXPECT_EQ(panel["markers"][0]["name"], "fc");
  EXPECT_NEAR(panel["markers"][0]["x"].get<double>(), fc, 1e-9);
  EXPECT_NEAR(panel["markers"][0]["y"].get<double>(), -3.0103, 1e-4);
}

// The two-way crossover at 3 kHz and 8 Ω: the -24 dB sum is flat, the -12 dB sum with the
// tweeter inverted as the page advises is 3 dB high at the crossover.
TEST(RunnerPanel, TwoWayCrossoverSums) {
  const char* kFourth = R"({"page": 157, "steps": [{"set": 1303, "value": "3000"},
      {"set": 1178, "value": "8"}, {"set": 1304, "value": "3000"}, {"set": 1179, "value": "8"},
      {"click": 1302}, {"click": 1309}]})";
  const json fourth = Answer(kFourth)["panel"];
  EXPECT_LT(MaxAbsY(CurveNamed(fourth, "sum")), 0.1);
  EXPECT_EQ(fourth["parts"].size(), 8u);
  const char* kSecond = R"({"page": 157, "steps": [{"set": 1303, "value": "3000"},
      {"set": 1178, "value": "8"}, {"set": 1304, "value": "3000"}, {"set": 1179, "value": "8"},
      {"click": 1301}, {"click": 1309}]})";
  const json second = Answer(kSecond)["panel"];
  EXPECT_NEAR(MaxAbsY(CurveNamed(second, "sum")), 3.0103, 0.001);
  // Every part's edge frequency with its own ideal value is the design's 3 kHz.
  for (const json& part : second["parts"]) {
    for (const json& choice : part["standard"]) {
      const double deviation = choice["result"]["deviation_pct"].get<double>();
      const double f = choice["result"]["value"].get<double>();
      EXPECT_NEAR(f, 3000 * (1 + deviation / 100), 1e-6) << part["name"];
    }
  }
}

TEST(RunnerPanel, ThreeWayCrossoverHasFourCurves) {
  const json panel = Answer(R"({"page": 161, "steps": [{"set": 1357, "value": "500"},
      {"set": 1358, "value": "8"}, {"set": 1385, "value": "500"}, {"set": 1386, "value": "8"},
      {"set": 1374, "value": "4000"}, {"set": 1375, "value": "8"}, {"set": 1359, "value": "4000"},
      {"set": 1360, "value": "8"}, {"click": 1371}, {"click": 1361}]})")["panel"];
  ASSERT_EQ(panel["curves"].size(), 4u);
  for (const char* name : {"low", "mid", "high", "sum"}) CurveNamed(panel, name);
  EXPECT_EQ(panel["parts"].size(), 8u);
}

TEST(RunnerPanel, ZobelCurvesAreImpedancesInOhms) {
  const json panel = Answer(R"({"page": 166, "steps": [{"set": 1389, "value": "8"},
      {"set": 1388, "value": "5000"}, {"click": 1393}]})")["panel"];
  const json& driver = CurveNamed(panel, "driver");
  const json& zobel = CurveNamed(panel, "driver+zobel");
  EXPECT_EQ(driver["y"], "Ω");
  // Up to 10·f the driver alone rises almost tenfold; with the page's network it stays within
  // 19 % of 8 Ω.
  double worstDriver = 0;
  double worstZobel = 0;
  for (std::size_t i = 0; i < zobel["points"].size(); ++i) {
    if (zobel["points"][i][0].get<double>() > 50000) break;
    worstDriver = std::max(worstDriver, driver["points"][i][1].get<double>() / 8);
    worstZobel = std::max(worstZobel, std::abs(zobel["points"][i][1].get<double>() / 8 - 1));
  }
  EXPECT_GT(worstDriver, 9.5);
  EXPECT_LT(worstZobel, 0.19);
}

// The vented box's -3 dB point against the page's F3 (table alignment, Q 0.4): 40 Hz both.
TEST(RunnerPanel, VentedBoxMinus3DbPointNearThePagesF3) {
  const json answer = Answer(R"({"page": 156, "steps": [{"set": 1279, "value": "20"},
      {"set": 1280, "value": "80"}, {"set": 1281, "value": "40"}, {"set": 1282, "value": "0.4"},
      {"set": 1283, "value": "50"}, {"set": 1299, "value": "70"}, {"set": 1286, "value": "18"},
      {"select": 1287, "index": 3}, {"click": 1193}]})");
  EXPECT_EQ(answer["controls"]["1285"]["text"], "40");
  ASSERT_EQ(answer["panel"]["markers"].size(), 1u);
  EXPECT_NEAR(answer["panel"]["markers"][0]["x"].get<double>(), 40.04, 0.01);
}

// Tuned away from the driver's resonance the marker still meets the page's F3 (shown in whole
// Hz; the chart's ratios have two or three figures): Q 0.20 tunes to 1.92·Fo, Q 0.25 to
// 1.54·Fo (F3 149 Hz for Fo 77 Hz, where the marker once said 366 Hz), Q 0.60 to 0.68·Fo.
TEST(RunnerPanel, VentedBoxMinus3DbPointMeetsThePagesF3AtEveryTuning) {
  struct Design {
    const char* fo;
    const char* q;
    const char* f3;
  };
  for (const Design& d : {Design{"40", "0.2", "100"}, Design{"77", "0.25", "149"},
                          Design{"60", "0.3", "94"}, Design{"50", "0.6", "29"}}) {
    json scenario = json::parse(R"({"page": 156, "steps": [{"set": "IDC_MASS", "value": "20"},
        {"set": "IDC_RADIUS", "value": "80"}, {"set": "IDC_DRIVER_VOLUME", "value": "50"},
        {"set": "IDC_PORT_DIAMETER", "value": "70"}, {"set": "IDC_BOARD", "value": "18"},
        {"select": "IDC_PROPORTION", "index": 3}]})");
    scenario["steps"].push_back({{"set", "IDC_DRIVER_FREQ"}, {"value", d.fo}});
    scenario["steps"].push_back({{"set", "IDC_DRIVER_Q"}, {"value", d.q}});
    scenario["steps"].push_back({{"click", "IDC_CALC"}});
    const json answer = drive::RunScenario(scenario);
    ASSERT_EQ(answer["controls"]["1285"]["text"], d.f3) << d.q;
    ASSERT_EQ(answer["panel"]["markers"].size(), 1u) << d.q;
    EXPECT_NEAR(answer["panel"]["markers"][0]["x"].get<double>() / std::stod(d.f3), 1, 0.02)
        << "Fo " << d.fo << " Q " << d.q;
  }
}

TEST(RunnerPanel, RcTimeVoltageCurvePassesThroughTheComputedPoint) {
  // Charge to 5 V of 10 V through 10 kΩ and 100 uF: t = τ·ln 2 = 0.693 s.
  const json panel = Answer(R"({"page": 159, "steps": [{"set": 1338, "value": "10"},
      {"set": 1339, "value": "5"}, {"set": 1341, "value": "10"}, {"select": 1328, "index": 1},
      {"set": 1340, "value": "100"}, {"click": 1330}]})")["panel"];
  const json& curve = CurveNamed(panel, "voltage");
  EXPECT_EQ(curve["x"], "s");
  EXPECT_EQ(curve["y"], "V");
  ASSERT_EQ(panel["markers"].size(), 1u);
  EXPECT_NEAR(panel["markers"][0]["x"].get<double>(), std::log(2.0), 1e-12);
  EXPECT_DOUBLE_EQ(panel["markers"][0]["y"].get<double>(), 5);
  EXPECT_NEAR(curve["points"].back()[1].get<double>(), 10 * (1 - std::exp(-5.0)), 1e-9);
}

}  // namespace
}  // namespace ohm
