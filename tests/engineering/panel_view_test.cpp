// The panel's view: the axes' ticks and labels, the text of the table's cells, the roles'
// colours, and the chart and table built from a model.
#include "engineering/panel_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engineering/panel_cells.h"

namespace ohm::eng {
namespace {

// Keeps the ticks' order, so that one comparison of lists checks the number, the order and the
// text of the labels.
std::vector<std::string> Labels(const AxisView& axis) {
  std::vector<std::string> labels;
  for (const Tick& tick : axis.ticks) labels.push_back(tick.label);
  return labels;
}

using Labelled = std::vector<std::string>;

TEST(AxisTicks, FrequencyTicksAtOneTwoFiveThinnedToTheWidth) {
  struct Case {
    const char* name;
    double from, to, width;
    Labelled labels;
  };
  // What decides the thinning is the width per decade. Four decades in 40 leave 10 each and get 1,
  // 2 and 5; in 20 they leave 5 each and get one label. Six decades in 12 leave 2 each, so labels
  // fall on every second decade, and in 6 they leave 1 each, so only 1 and 100k remain.
  const Case cases[] = {
      {"four decades, wide",
       10,
       1e5,
       40,
       {"10", "20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k", "50k", "100k"}},
      {"the ends off the ticks", 15.9, 1591.5, 40, {"20", "50", "100", "200", "500", "1k"}},
      {"up to a megahertz, no exponent", 2e5, 2e6, 40, {"200k", "500k", "1M", "2M"}},
      {"below 10 Hz", 0.4, 40, 40, {"0.5", "1", "2", "5", "10", "20"}},
      {"too narrow for 2 and 5: one a decade", 10, 1e5, 20, {"10", "100", "1k", "10k", "100k"}},
      {"narrower still: every second decade", 1, 1e6, 12, {"1", "100", "10k", "1M"}},
      {"and every fifth", 1, 1e6, 6, {"1", "100k"}},
  };
  for (const Case& c : cases) {
    const AxisView axis = FrequencyAxis(c.from, c.to, c.width);
    EXPECT_EQ(Labels(axis), c.labels) << c.name;
    EXPECT_TRUE(axis.log) << c.name;
    // The ends are exactly the ones asked for, even off the ticks (15.9 and 1591.5); a linear axis
    // moves its ends out to ticks instead.
    EXPECT_EQ(axis.min, c.from) << c.name;
    EXPECT_EQ(axis.max, c.to) << c.name;
  }
  // The values are the decimal ones, the unlabelled 3, 4, 6, ... of each decade grid lines.
  const AxisView axis = FrequencyAxis(100, 1000, 40);
  // Compared without tolerance: a tick computed as a power of ten from a logarithm could miss 200
  // in its last bit.
  EXPECT_EQ(axis.ticks[1].value, 200);
  EXPECT_EQ(axis.ticks[3].value, 1000);
  EXPECT_EQ(axis.grid, (std::vector<double>{300, 400, 600, 700, 800, 900}));
  EXPECT_EQ(axis.title, "频率 (Hz)");
}

TEST(AxisTicks, TimeAxesInTheUnitOfTheirRange) {
  struct Case {
    const char* name;
    double from, to;
    int maxTicks;
    const char* unit;
    Labelled labels;
  };
  // The ticks stay inside the range, so 4.7 µs ends at the label 4. With at most 4 ticks over 5
  // ms, a step of 1 would need six (0 to 5), so the step becomes 2 and the last label is 4. The
  // labels of one axis share the decimals of its step: a step of 0.5 writes zero as 0.0.
  const Case cases[] = {
      {"five time constants of 1 ms",
       0,
       5e-3,
       11,
       "ms",
       {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0"}},
      {"the same in fewer ticks", 0, 5e-3, 4, "ms", {"0", "2", "4"}},
      {"microseconds", 0, 4.7e-6, 6, "µs", {"0", "1", "2", "3", "4"}},
      {"seconds", 0, 23.5, 6, "s", {"0", "5", "10", "15", "20"}},
      {"nanoseconds", 0, 5e-7, 6, "ns", {"0", "100", "200", "300", "400", "500"}},
      {"from before zero", -2e-3, 8e-3, 6, "ms", {"−2", "0", "2", "4", "6", "8"}},
  };
  for (const Case& c : cases) {
    const AxisView axis = TimeAxis(c.from, c.to, c.maxTicks);
    EXPECT_EQ(axis.unit, c.unit) << c.name;
    EXPECT_EQ(Labels(axis), c.labels) << c.name;
    EXPECT_LE(axis.ticks.size(), static_cast<std::size_t>(c.maxTicks)) << c.name;
    EXPECT_FALSE(axis.log) << c.name;
  }
  // Tick values stay in seconds: 1.5 ms is the double nearest 0.0015.
  EXPECT_EQ(TimeAxis(0, 5e-3, 11).ticks[3].value, 0.0015);
  EXPECT_EQ(TimeAxis(0, 5e-3, 11).title, "时间 (ms)");
}

TEST(AxisTicks, LinearAxesWidenToTheirStep) {
  struct Case {
    const char* name;
    double min, max;
    int maxTicks;
    Labelled labels;
  };
  // The ends move outwards to whole steps, and the step grows until the ticks fit. From 0.12 to
  // 0.61 tenths run from 0.1 to 0.7, seven ticks; with six allowed the step is 0.2, from 0.0 to
  // 0.8. From -7.5 to 2.5 a step of 2 would need seven ticks (-8 to 4), so it is 5. Negative
  // labels carry the true minus sign, not a hyphen.
  const Case cases[] = {
      {"impedance 0 to 12.3 Ω", 0, 12.32, 9, {"0", "2", "4", "6", "8", "10", "12", "14"}},
      {"the same in four", 0, 12.32, 4, {"0", "5", "10", "15"}},
      {"across zero", -7.5, 2.5, 6, {"−10", "−5", "0", "5"}},
      {"tenths", 0.12, 0.61, 7, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}},
      {"fifths where tenths are too many", 0.12, 0.61, 6, {"0.0", "0.2", "0.4", "0.6", "0.8"}},
      {"a single value gets room", 5, 5, 4, {"4.5", "5.0", "5.5"}},
      {"not a number: the unit interval", 0, std::nan(""), 3, {"0.0", "0.5", "1.0"}},
      {"infinite: held at 1e300",
       0,
       std::numeric_limits<double>::infinity(),
       3,
       {"0", "5e+299", "1e+300"}},
  };
  for (const Case& c : cases) {
    const AxisView axis = LinearAxis("阻抗", "Ω", c.min, c.max, c.maxTicks);
    EXPECT_EQ(Labels(axis), c.labels) << c.name;
    EXPECT_LE(axis.ticks.size(), static_cast<std::size_t>(c.maxTicks)) << c.name;
    // The first and last ticks are the axis's own ends, so a range widened to its step has a label
    // at both.
    EXPECT_EQ(axis.min, axis.ticks.front().value) << c.name;
    EXPECT_EQ(axis.max, axis.ticks.back().value) << c.name;
  }
}

TEST(AxisTicks, LevelsFromAboveTheTopDownSixtyDecibels) {
  // The top is the next ten above the highest level, 10 for a peak of 0, and the bottom is held 60
  // dB below it, at -50, although the data goes down to -80.
  const AxisView filter = LevelAxis(-80, 0, 9);
  EXPECT_EQ(filter.min, -50);
  EXPECT_EQ(filter.max, 10);
  EXPECT_EQ(Labels(filter), (Labelled{"−50", "−40", "−30", "−20", "−10", "0", "10"}));
  // A crossover's sum rising 3 dB, on a short plot and a shorter one.
  EXPECT_EQ(Labels(LevelAxis(-20, 3, 4)), (Labelled{"−20", "−10", "0", "10"}));
  // With three ticks allowed the step doubles to 20 dB, and the labels stop at 0 although the
  // level reaches 3 dB.
  EXPECT_EQ(Labels(LevelAxis(-20, 3, 3)), (Labelled{"−20", "0"}));
  EXPECT_EQ(LevelAxis(-20, 3, 4).max, 10);
  // A peak near 40 dB is capped there, and a flat curve still has a 10 dB range.
  EXPECT_EQ(LevelAxis(-100, 55, 9).max, 40);
  EXPECT_EQ(LevelAxis(0, 0, 9).min, 0);
  EXPECT_EQ(LevelAxis(0, 0, 9).max, 10);
}

TEST(AxisTicks, HowManyLabelsFit) {
  // Two is the least, even for no height at all or a width that is not a number, so a caller can
  // pass the result on as a tick limit without checking it.
  EXPECT_EQ(MaxVerticalTicks(16), 9);
  EXPECT_EQ(MaxVerticalTicks(3), 2);
  EXPECT_EQ(MaxVerticalTicks(0), 2);
  EXPECT_EQ(MaxHorizontalTicks(40), 14);
  EXPECT_EQ(MaxHorizontalTicks(std::nan("")), 2);
  // A short plot gets fewer level ticks than a tall one, never more than fit.
  const AxisView tall = LevelAxis(-80, 0, MaxVerticalTicks(16));
  const AxisView short_ = LevelAxis(-80, 0, MaxVerticalTicks(5));
  EXPECT_LE(short_.ticks.size(), 3u);
  EXPECT_GT(tall.ticks.size(), short_.ticks.size());
}

TEST(AxisTicks, AbsurdRangesStillGiveAFewTicks) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  const double tiny = std::numeric_limits<double>::denorm_min();
  struct Range {
    double min, max;
  };
  // Each range breaks a different piece of arithmetic. The span of -1e308 to 1e308 overflows to
  // infinity; 5 + 1e-15 is the very next double after 5, so a smaller step added to 5 would not
  // advance; half of the smallest subnormal rounds to 0. The frequency axis also receives zero and
  // negative ends, which have no logarithm.
  const Range ranges[] = {{-inf, inf},    {nan, 1},           {1e308, 1e308},   {-1e308, 1e308},
                          {5, 5 + 1e-15}, {500, 500 + 1e-12}, {tiny, 2 * tiny}, {0, tiny}};
  for (const Range& r : ranges) {
    for (const AxisView& axis :
         {LinearAxis("电压", "V", r.min, r.max, 6), TimeAxis(r.min, r.max, 6),
          LevelAxis(r.min, r.max, 6), FrequencyAxis(r.min, r.max, 40)}) {
      EXPECT_GE(axis.ticks.size(), 1u) << axis.quantity << " " << r.min << " " << r.max;
      EXPECT_LE(axis.ticks.size(), 40u) << axis.quantity << " " << r.min << " " << r.max;
      // The ends have to differ strictly, since placing a value on the axis divides by their
      // distance.
      EXPECT_TRUE(std::isfinite(axis.min) && std::isfinite(axis.max) && axis.min < axis.max)
          << axis.quantity << " " << r.min << " " << r.max;
      // The size is in bytes, and the minus sign alone takes three of them in UTF-8.
      for (const Tick& tick : axis.ticks) EXPECT_LT(tick.label.size(), 24u) << tick.label;
    }
  }
}

TEST(PanelCells, ValuesWithPrefixAndUnit) {
  struct Case {
    double value;
    const char* unit;
    const char* text;
  };
  // Values are rounded to four significant digits before the prefix is chosen, so 999.96 Hz
  // becomes 1 kHz. Decibels get two decimals instead. Volts take no kilo, and millimetres no
  // prefix. The largest prefix is giga, which leaves 1e291 of 1e300 Ω. The literal 4.9e-324 is
  // stored as the smallest subnormal, about 4.9407e-324, hence 4.941. Anything not finite is a
  // dash without its unit.
  const Case cases[] = {
      {720, "Ω", "720 Ω"},         {4700, "Ω", "4.7 kΩ"},
      {1e6, "Ω", "1 MΩ"},          {2.2e-8, "F", "22 nF"},
      {4.7e-6, "F", "4.7 µF"},     {2200, "F", "2200 F"},
      {4.244e-4, "H", "424.4 µH"}, {1061.0329, "Hz", "1.061 kHz"},
      {999.96, "Hz", "1 kHz"},     {6.931e-4, "s", "693.1 µs"},
      {5.15625, "V", "5.156 V"},   {-3.0103, "dB", "−3.01 dB"},
      {0.69907, "", "0.6991"},     {0.00012346, "mm", "0.0001235 mm"},
      {12345, "V", "12345 V"},     {0, "Ω", "0 Ω"},
      {1e300, "Ω", "1e+291 GΩ"},  // no design reaches these: exponents
      {-2e20, "V", "−2e+20 V"},    {4.9e-324, "", "4.941e−324"},
      {std::nan(""), "Hz", "—"},   {std::numeric_limits<double>::infinity(), "", "—"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatValue(c.value, c.unit), c.text) << c.value;
}

TEST(PanelCells, DeviationsSignedWithTwoDecimals) {
  struct Case {
    std::optional<double> percent;
    const char* text;
  };
  // 3.125 is exact in binary and so a true tie: rounding half to even would give 3.12. The sign is
  // decided after rounding, which is why -0.001 has none. A missing, infinite or undefined
  // deviation gives an empty text, not the dash used for values.
  const Case cases[] = {
      {1.1514, "+1.15 %"},   {-0.6318, "−0.63 %"},
      {3.125, "+3.13 %"},  // halves away from zero
      {-13.875, "−13.88 %"}, {0.0, "0.00 %"},
      {-0.001, "0.00 %"},  // rounds to nothing: no sign
      {120.5, "+120.50 %"},  {std::nullopt, ""},
      {std::nan(""), ""},    {std::numeric_limits<double>::infinity(), ""},
  };
  for (const Case& c : cases) {
    // The -999 only stands in for a missing percentage in the failure message.
    EXPECT_EQ(FormatDeviation(c.percent), c.text) << c.percent.value_or(-999);
  }
}

TEST(SeriesRoles, OneColourPerRoleInEachPalette) {
  const SeriesRole roles[] = {SeriesRole::kResponse,    SeriesRole::kLow,    SeriesRole::kMid,
                              SeriesRole::kHigh,        SeriesRole::kSum,    SeriesRole::kDriver,
                              SeriesRole::kDriverZobel, SeriesRole::kVoltage};
  // The contrast ratio of WCAG 2 against the plot's background.
  auto luminance = [](Rgb c) {
    // Undoes the sRGB encoding of a channel, which is linear near black and a power curve above.
    // The weights below add up to 1, so white has luminance 1 and black 0.
    auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  };
  // The lighter colour goes on top, so the order of the arguments does not matter. White against
  // black gives 1.05 / 0.05 = 21.
  auto contrast = [&](Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  for (Palette palette : {Palette::kLight, Palette::kDark}) {
    const Rgb background = palette == Palette::kLight ? Rgb{255, 255, 255} : Rgb{0x2b, 0x2b, 0x2b};
    // Made anew for each palette: a colour may recur in the other palette, but not for two roles
    // within one.
    std::set<std::string> seen;
    for (SeriesRole role : roles) {
      const Rgb colour = RoleColour(role, palette);
      EXPECT_TRUE(seen.insert(HexColour(colour)).second) << RoleKey(role);
      // A ratio of 3 allows a luminance of at most 0.30 on white (1.05 / 3 - 0.05) and asks for at
      // least about 0.17 on the dark background, whose own is about 0.024.
      EXPECT_GE(contrast(colour, background), 3.0) << RoleKey(role);
      EXPECT_EQ(RoleOf(RoleKey(role)), role);
    }
    EXPECT_GE(contrast(MarkerColour(palette), background), 3.0);
  }
  // The round trip above would hold for whatever keys the roles had; this pins the spelling that
  // models use. A name without a role falls back to kOther.
  EXPECT_EQ(RoleOf("driver+zobel"), SeriesRole::kDriverZobel);
  EXPECT_EQ(RoleOf("tweeter"), SeriesRole::kOther);
  EXPECT_EQ(RoleOf("other"), SeriesRole::kOther);
  EXPECT_EQ(RoleLabel(SeriesRole::kHigh), "高音");
  EXPECT_EQ(HexColour({0x1f, 0x63, 0xc6}), "#1f63c6");
}

// A panel like a crossover's: sections sampled at the same frequencies.
PanelModel Crossover(std::initializer_list<const char*> sections) {
  PanelModel model;
  for (const char* name : sections) model.curves.push_back({name, "Hz", "dB", {}});
  // Twenty samples a decade put the bends at i = 20 (1 kHz), 30 and 40 (10 kHz). The crossings
  // expected below fall on samples as well, at i = 23, 30 and 37, up to rounding.
  for (int i = 0; i <= 60; ++i) {
    const double hz = std::pow(10.0, 2 + i / 20.0);  // 100 Hz to 100 kHz
    const double lf = std::log10(hz);
    for (Curve& curve : model.curves) {
      // Straight slopes of 20 dB a decade, bent at sample frequencies.
      double level = 0;
      if (curve.name == std::string("low")) level = -20 * std::max(0.0, lf - 3);
      // The mid peaks at +4 dB at lf = 3.5 and is down to -26 dB at both ends of the range.
      if (curve.name == std::string("mid")) level = -20 * std::abs(lf - 3.5) + 4;
      if (curve.name == std::string("high")) level = -20 * std::max(0.0, 4 - lf);
      curve.points.push_back({hz, level});
    }
  }
  return model;
}

TEST(PanelView, TheTweeterKeepsItsColourAndEachCrossoverIsMarked) {
  const ChartView two = BuildChartView(Crossover({"low", "high"}));
  const ChartView three = BuildChartView(Crossover({"low", "mid", "high"}));
  ASSERT_EQ(two.series.size(), 2u);
  ASSERT_EQ(three.series.size(), 3u);
  // The high section is second in one chart and third in the other, so its role has to come from
  // its name and not from its position.
  EXPECT_EQ(two.series[1].role, SeriesRole::kHigh);
  EXPECT_EQ(three.series[2].role, SeriesRole::kHigh);
  EXPECT_EQ(two.series[1].label, "高音");
  ASSERT_EQ(two.markers.size(), 1u);
  // Low and high also cross at lf = 3.5 in the three-way panel, at -10 dB beneath the mid's +4 dB.
  // The count of two requires that this crossing gets no marker.
  ASSERT_EQ(three.markers.size(), 2u);
  EXPECT_EQ(three.markers[0].name, "crossover");
  // With lf = log10(f / Hz): the mid section (4 - 20·|lf - 3.5| dB) meets the low one
  // (-20·(lf - 3) above 1 kHz) at lf = 3.15 and the high one (-20·(4 - lf) below 10 kHz) at
  // lf = 3.85, both at -3 dB; low and high alone meet at lf = 3.5, -10 dB.
  EXPECT_NEAR(three.markers[0].x / std::pow(10.0, 3.15), 1, 1e-9);
  EXPECT_NEAR(three.markers[0].y, -3, 1e-9);
  EXPECT_NEAR(three.markers[1].x / std::pow(10.0, 3.85), 1, 1e-9);
  EXPECT_NEAR(two.markers[0].x / std::pow(10.0, 3.5), 1, 1e-9);
  EXPECT_NEAR(two.markers[0].y, -10, 1e-9);
  EXPECT_EQ(three.markers[0].caption, "分频点: 1.413 kHz, −3 dB");
  // A model that marks its crossover points itself gets no second set.
  PanelModel marked = Crossover({"low", "high"});
  // The curves meet at about 3162 Hz, not 3000, so a computed marker would be a visible second
  // one.
  marked.markers.push_back({"crossover", 3000, -3});
  EXPECT_EQ(BuildChartView(marked).markers.size(), 1u);
}

TEST(PanelView, SeriesKeepTheirDashAndBandAndDropPointsThatCannotBeDrawn) {
  PanelModel model;
  const double nan = std::nan("");
  model.curves.push_back({"response", "Hz", "dB", {{{100, 0}}, {{200, nan}}, {{400, -6}}}});
  Curve set{"E12", "Hz", "dB", {{{100, -0.5}}, {{400, -7}}}};
  // The role set here wins over the name: "E12" is no role's key and would fall back to kOther.
  // The name still serves as the label.
  set.role = "response";
  set.dashed = true;
  // Each entry is a frequency with its lower and upper level; one edge that is not a number is
  // enough to drop the whole entry.
  set.band = {{{100, -1, 0.2}}, {{200, nan, 0}}, {{400, -8, -6}}};
  model.curves.push_back(set);
  const ChartView chart = BuildChartView(model);
  ASSERT_EQ(chart.series.size(), 2u);
  EXPECT_EQ(chart.series[0].points.size(), 2u);
  EXPECT_FALSE(chart.series[0].dashed);
  EXPECT_EQ(chart.series[1].role, SeriesRole::kResponse);  // the ideal curve's colour
  EXPECT_EQ(chart.series[1].label, "E12");
  EXPECT_TRUE(chart.series[1].dashed);
  EXPECT_EQ(chart.series[1].band.size(), 2u);
  EXPECT_TRUE(chart.x.log);
  // The curves peak at 0 dB and the band at 0.2 dB, and the next ten above either is 10.
  EXPECT_EQ(chart.y.max, 10);
  // No curves: no series, and no markers to place.
  EXPECT_TRUE(BuildChartView(PanelModel{}).series.empty());
}

TEST(PanelView, TableHasAColumnPerQuantityAndEveryCellAsItReads) {
  PanelModel model;
  PartRow c1{1, "C1", 2.2508e-8, "F", {}};
  c1.standard.push_back({"E6", 2.2e-8, {"fc", 1011.5, "Hz", 1.15}, {{"Q", 0.6991, "", -1.13}}});
  // The deviation of 0 is deliberate beside a result that is not a number: printed as held, it
  // would read 0.00 % and look like an exact match.
  c1.standard.push_back({"E12", 2.2e-8, {"fc", std::nan(""), "Hz", 0}, {{"Q", 0.6991, "", -1.13}}});
  model.parts.push_back(c1);
  model.parts.push_back({2, "R", -5, "Ω", {}});
  model.parts.push_back({3, "primary", 0.36, "mm", {}});
  model.note = "J 按 1 A 计\n第二行";
  const PanelView view = BuildPanelView(model);
  // Four fixed columns, then a value and a deviation for each of fc and Q.
  EXPECT_EQ(view.table.columns, (std::vector<std::string>{"元件", "理想值", "系列", "标准值", "fc",
                                                          "fc 偏差", "Q", "Q 偏差"}));
  // C1 takes one row per standard choice, and R and primary, which have no choice, still take one
  // each: 2 + 1 + 1. The second row of C1 leaves the part and its ideal value blank.
  ASSERT_EQ(view.table.rows.size(), 4u);
  EXPECT_EQ(view.table.rows[0],
            (std::vector<std::string>{"C1", "22.51 nF", "E6", "22 nF", "1.012 kHz", "+1.15 %",
                                      "0.6991", "−1.13 %"}));
  // A result that cannot be computed shows no deviation, however the model holds it.
  EXPECT_EQ(view.table.rows[1],
            (std::vector<std::string>{"", "", "E12", "22 nF", "—", "", "0.6991", "−1.13 %"}));
  EXPECT_EQ(view.table.rows[2][0], "R");
  EXPECT_EQ(view.table.rows[2][1], "−5 Ω");
  EXPECT_EQ(view.table.rows[3][0], "初级");
  for (const auto& row : view.table.rows) {
    // Rows of parts without a choice are padded with empty cells to the full eight, so a cell's
    // index is also its column's.
    ASSERT_EQ(row.size(), view.table.columns.size());
    for (const std::string& cell : row) {
      EXPECT_TRUE(cell.empty() || (cell.front() != ' ' && cell.back() != ' ')) << cell;
      EXPECT_EQ(cell.find("  "), std::string::npos) << cell;
      EXPECT_EQ(cell.find("e+"), std::string::npos) << cell;
    }
  }
  // The model's single note is split at its line break.
  EXPECT_EQ(view.notes, (std::vector<std::string>{"J 按 1 A 计", "第二行"}));
  EXPECT_EQ(view.warnings.size(), 2u);
  EXPECT_EQ(view.title, "标准元件值与响应");
  // No parts: no table at all, not an empty header.
  EXPECT_TRUE(BuildTableView(PanelModel{}).columns.empty());
}

}  // namespace
}  // namespace ohm::eng
