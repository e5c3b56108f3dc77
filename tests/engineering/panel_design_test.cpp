// A page's design as the panel sees it: part rows replace one part at a time, the others kept
// at their ideal values, and show the results their part belongs to; the results of a full set
// of values come from the same function.
#include "engineering/panel_design.h"

#include <gtest/gtest.h>

#include <vector>

namespace ohm::eng {
namespace {

// A divider Vout = 10 V · R2 / (R1 + R2) with R1 = 1.1 kΩ (E24 1.1 kΩ) and R2 = 1.51 kΩ (E24
// 1.5 kΩ, E96 1.50 kΩ), and a second result, the current 10 V / (R1 + R2), that only R1's row
// shows.
PartsDesign Divider(bool r1Row) {
  PartsDesign design;
  design.parts = {{1, "R1", PartKind::kResistor, 1100, false, r1Row, {1}},
                  {2, "R2", PartKind::kResistor, 1510, true, true, {}}};
  design.results = [](std::span<const double> v) -> std::vector<Quantity> {
    return {{"Vout", 10 * v[1] / (v[0] + v[1]), "V"}, {"I", 10 / (v[0] + v[1]), "A"}};
  };
  return design;
}

TEST(PanelDesign, RowsReplaceOnePartAndShowTheirResults) {
  PanelModel model;
  AddPartRows(model, Divider(true));
  ASSERT_EQ(model.parts.size(), 2u);
  // R1's row shows the current alone: E24 1.1 kΩ is the ideal value, E96 1.1 kΩ too.
  const PartRow& r1 = model.parts[0];
  EXPECT_EQ(r1.name, "R1");
  ASSERT_EQ(r1.standard.size(), 2u);
  EXPECT_EQ(r1.standard[0].result.name, "I");
  EXPECT_TRUE(r1.standard[0].also.empty());
  EXPECT_EQ(r1.standard[0].result.deviationPct, 0);
  // R2's row: E24 1.5 kΩ with R1 still ideal gives 10 · 1500 / 2600 V.
  const PartRow& r2 = model.parts[1];
  ASSERT_EQ(r2.standard.size(), 2u);
  EXPECT_EQ(r2.standard[0].value, 1500);
  EXPECT_DOUBLE_EQ(r2.standard[0].result.value, 10 * 1500.0 / 2600);
  EXPECT_DOUBLE_EQ(r2.standard[0].result.deviationPct,
                   (10 * 1500.0 / 2600 - 10 * 1510.0 / 2610) / (10 * 1510.0 / 2610) * 100);
  ASSERT_EQ(r2.standard[0].also.size(), 1u);
  EXPECT_EQ(r2.standard[0].also[0].name, "I");
  EXPECT_EQ(r2.standard[1].value, 1500);
}

TEST(PanelDesign, PartsWithoutARowStayInTheDesign) {
  PanelModel model;
  const PartsDesign design = Divider(false);
  AddPartRows(model, design);
  ASSERT_EQ(model.parts.size(), 1u);
  EXPECT_EQ(model.parts[0].name, "R2");
  EXPECT_EQ(design.IdealValues(), (std::vector<double>{1100, 1510}));
  // A full set at once: both parts at their E24 values.
  const std::vector<double> set{1100, 1500};
  EXPECT_DOUBLE_EQ(design.results(set)[0].value, 10 * 1500.0 / 2600);
  EXPECT_DOUBLE_EQ(design.Results()[0].value, 10 * 1510.0 / 2610);
}

}  // namespace
}  // namespace ohm::eng
