// How the panel writes its numbers, and its curves as CSV.
#include "engineering/panel_text.h"

#include <gtest/gtest.h>

namespace ohm::eng {
namespace {

// The prefix is settled after rounding to four digits: 999.96 Hz reads 1 kHz, not 1000 Hz. Farads
// above one and millimetres stay without a prefix, and micro is a plain u here.
TEST(PanelText, QuantitiesTakeTheirPrefix) {
  struct Case {
    double value;
    const char* unit;
    const char* text;
  };
  const Case cases[] = {
      {720, "Ω", "720 Ω"},       {4700, "Ω", "4.7 kΩ"},
      {1e6, "Ω", "1 MΩ"},        {0.47, "Ω", "470 mΩ"},
      {2.2e-8, "F", "22 nF"},    {1e-6, "F", "1 uF"},
      {4.7e-12, "F", "4.7 pF"},  {2200, "F", "2200 F"},
      {4.5e-4, "H", "450 uH"},   {15915.494, "Hz", "15.92 kHz"},
      {5.15625, "V", "5.156 V"}, {0.4, "mm", "0.4 mm"},
      {0, "Ω", "0 Ω"},           {-48, "Ω", "-48 Ω"},
      {999.96, "Hz", "1 kHz"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatQuantity(c.value, c.unit), c.text) << c.value;
}

TEST(PanelText, CurvesAsColumnsOfOneTable) {
  PanelModel model;
  // Both curves have points at 100 and 1000 Hz, so the CSV needs a single frequency column, with
  // one column of levels per curve.
  model.curves.push_back({"low", "Hz", "dB", {{{100, -0.5}}, {{1000, -6.0206}}}});
  model.curves.push_back({"high", "Hz", "dB", {{{100, -40}}, {{1000, -6.0206}}}});
  EXPECT_EQ(CurvesCsv(model), "Hz,low (dB),high (dB)\n100,-0.5,-40\n1000,-6.0206,-6.0206\n");
  // Without curves there is not even a header line.
  EXPECT_EQ(CurvesCsv(PanelModel{}), "");
  EXPECT_EQ(CurveLabel("sum"), "合成");
  EXPECT_EQ(PartLabel("secondary 3"), "组3");
  EXPECT_EQ(PartLabel("primary"), "初级");
  EXPECT_EQ(PartLabel("R2"), "R2");
}

}  // namespace
}  // namespace ohm::eng
