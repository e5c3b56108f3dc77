// A part's row: its standard choices, what the page's key results become with each, their
// deviations, and the series that have no choice.
#include "engineering/panel_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace ohm::eng {
namespace {

// The corner of an RC pair with 1 nF: a result that overflows for a tiny resistor.
std::vector<Quantity> Corner(double ohms) {
  return {{"fc", 1 / (2 * std::numbers::pi * ohms * 1e-9), "Hz"}};
}

TEST(StandardRow, AStandardValueBeyondTheLargestDoubleIsNoChoiceAndTheRowSaysSo) {
  const PartRow row = StandardRow(7, "R", 1.7e308, PartKind::kResistor, Corner);
  ASSERT_EQ(row.standard.size(), 1u);  // E24's 1.8e308 is beyond the largest double
  EXPECT_EQ(row.standard[0].series, "E96");
  EXPECT_EQ(row.standard[0].value, 1.69e308);
  EXPECT_NE(row.note.find("E24"), std::string::npos) << row.note;
  EXPECT_EQ(row.note.find("E96"), std::string::npos) << row.note;
  // The largest double: E24 goes up to 1.8e308, E96 down to 1.78e308.
  const PartRow largest =
      StandardRow(7, "R", std::numeric_limits<double>::max(), PartKind::kResistor, Corner);
  ASSERT_EQ(largest.standard.size(), 1u);
  EXPECT_EQ(largest.standard[0].value, 1.78e308);
  const PartRow ordinary = StandardRow(7, "R", 720, PartKind::kResistor, Corner);
  EXPECT_EQ(ordinary.standard.size(), 2u);
  EXPECT_TRUE(ordinary.note.empty());
}

// A deviation compares two computed results; where one of them cannot be computed (infinite
// or not a number) there is none, rather than a 0 that reads as an exact match.
TEST(StandardRow, AResultThatCannotBeComputedHasNoDeviation) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double ideal;     // the result with the ideal part
    double standard;  // the result with each standard part
    bool hasDeviation;
    double deviationPct;
  };
  const Case cases[] = {
      {"both infinite", inf, inf, false, 0},
      {"ideal infinite", inf, 5, false, 0},
      {"standard infinite", 5, inf, false, 0},
      {"not a number", 5, std::nan(""), false, 0},
      {"from an ideal 0", 0, 5, false, 0},
      {"both 0", 0, 0, true, 0},
      {"equal", 5, 5, true, 0},
      {"ordinary", 4, 5, true, 25},
  };
  for (const Case& c : cases) {
    const PartRow row =
        StandardRow(7, "R", 720, PartKind::kResistor, [&](double ohms) -> std::vector<Quantity> {
          return {{"x", ohms == 720 ? c.ideal : c.standard, ""}};
        });
    ASSERT_EQ(row.standard.size(), 2u) << c.what;
    const double deviation = row.standard[0].result.deviationPct;
    EXPECT_EQ(!std::isnan(deviation), c.hasDeviation) << c.what << ": " << deviation;
    if (c.hasDeviation) {
      EXPECT_DOUBLE_EQ(deviation, c.deviationPct) << c.what;
    }
  }
  // A subnormal resistor: every corner overflows, and none has a deviation.
  const PartRow tiny =
      StandardRow(7, "R", std::numeric_limits<double>::denorm_min(), PartKind::kResistor, Corner);
  ASSERT_EQ(tiny.standard.size(), 2u);
  for (const StandardChoice& choice : tiny.standard) {
    EXPECT_EQ(choice.value, std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(std::isinf(choice.result.value));
    EXPECT_TRUE(std::isnan(choice.result.deviationPct));
  }
}

}  // namespace
}  // namespace ohm::eng
