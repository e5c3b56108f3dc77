// The panel's CSV file and the names exports are offered under.
#include "engineering/panel_export.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ohm::eng {
namespace {

// Both curves are sampled at the same three frequencies, so the CSV can give them one shared
// frequency column. The -0.0012 dB point has to print as 0.00, without a minus sign left over from
// rounding.
PanelModel TwoWay() {
  PanelModel model;
  model.curves.push_back(
      {"low", "Hz", "dB", {{{150, -0.0012}}, {{3000, -3.0103}}, {{60000, -52.04}}}});
  model.curves.push_back({"high", "Hz", "dB", {{{150, -52.04}}, {{3000, -3.0103}}, {{60000, 0}}}});
  PartRow l1{1, "L1", 6.002e-4, "H", {}};
  // Ideal and standard values share the row's unit: 6.002e-4 H and 5.6e-4 H become 600.2 and 560
  // µH. L1 has no Q, so its cells in the Q columns that C3 brings in stay empty.
  l1.standard.push_back({"E12", 5.6e-4, {"fc", 3211.6, "Hz", 7.053}, {}});
  model.parts.push_back(l1);
  PartRow c3{2, "C3", 4.689e-6, "F", {}};
  // The deviation here is 0, a valid number, yet its cell must still be blank because the value
  // beside it is NaN.
  c3.standard.push_back({"E6", 4.7e-6, {"fc", std::nan(""), "Hz", 0}, {{"Q", 0.7071, "", -0.234}}});
  model.parts.push_back(c3);
  // This is the only marker in the model; the 分频点 row expected after it comes from the curves,
  // which both read -3.0103 dB at 3000 Hz.
  model.markers.push_back({"fc", 3000, -3.0103});
  return model;
}

TEST(PanelExport, CsvHoldsTheCurvesThenThePartsThenTheMarkers) {
  const std::string expected =
      "\xEF\xBB\xBF"
      "频率 (Hz),低音 (dB),高音 (dB)\r\n"
      "150,0.00,-52.04\r\n"
      "3000,-3.01,-3.01\r\n"
      "60000,-52.04,0.00\r\n"
      "\r\n"
      "元件,理想值,标准值,单位,系列,fc (Hz),fc 偏差 (%),Q,Q 偏差 (%)\r\n"
      "L1,600.2,560,µH,E12,3212,7.05,,\r\n"
      // A result that cannot be computed leaves its value and its deviation empty.
      "C3,4.689,4.7,µF,E6,,,0.7071,-0.23\r\n"
      "\r\n"
      "标记,频率 (Hz),幅度 (dB)\r\n"
      "fc,3000,-3.01\r\n"
      // The crossover point the chart marks where the sections meet.
      "分频点,3000,-3.01\r\n";
  EXPECT_EQ(PanelCsv(TwoWay()), expected);
}

TEST(PanelExport, CsvOfATableAloneAndOfTimes) {
  PanelModel wires;
  PartRow wire{1, "secondary 2", 0.7147, "mm", {}};
  wire.standard.push_back({"IEC 60317-0-1", 0.8, {"J", 1.989, "A/mm²", -20.19}, {}});
  wires.parts.push_back(wire);
  EXPECT_EQ(PanelCsv(wires),
            "\xEF\xBB\xBF"
            "元件,理想值,标准值,单位,系列,J (A/mm²),J 偏差 (%)\r\n"
            "组2,0.7147,0.8,mm,IEC 60317-0-1,1.989,-20.19\r\n");
  PanelModel charge;
  // The last point is earlier in time than the one before it, which shows that rows keep the order
  // of the points. Small numbers are written out as plain decimals, and -1e-9 V is not rounded to
  // zero as a dB figure would be.
  charge.curves.push_back(
      {"voltage", "s", "V", {{{0, 0}}, {{6.9315e-4, 5.00001}}, {{1.2e-7, -1e-9}}}});
  EXPECT_EQ(PanelCsv(charge),
            "\xEF\xBB\xBF"
            "时间 (s),电容电压 (V)\r\n"
            "0,0\r\n"
            "0.00069315,5\r\n"
            "0.00000012,-0.000000001\r\n");
  EXPECT_EQ(PanelCsv(PanelModel{}), "\xEF\xBB\xBF");
}

TEST(PanelExport, CsvHoldsTheSetsAndTheChecksAfterTheParts) {
  PanelModel model;
  PartSet e6{"E6", {}, {}, false};
  e6.parts = {{"C1", 2.2e-8, "F", "E6", 20}, {"R1", 1e4, "Ω", "", 1}};
  e6.results = {{"fc", 1072.9, "Hz", 7.295, 851.6, 1412.4},
                {"Q", 0.7416, "", 4.88, 0.6048, 0.9083}};
  // The copy keeps R1 and the Q figures, so the two rows differ only in series, C1, fc and the
  // recommendation.
  PartSet e12 = e6;
  e12.series = "E12";
  e12.parts[0].value = 2.7e-8;
  e12.results[0] = {"fc", std::nan(""), "Hz", std::nan(""), std::nan(""), std::nan("")};
  e12.recommended = true;
  model.sets = {e6, e12};
  model.checks.push_back({"P(R1)", 3.2, "W", 5, true, "额定 5 W"});
  model.checks.push_back({"v(port)", 21.5, "m/s", 17, false, "超过 17 m/s, 会有气流噪声"});
  EXPECT_EQ(PanelCsv(model),
            "\xEF\xBB\xBF"
            "组,C1 (nF),R1 (kΩ),fc (Hz),fc 偏差 (%),fc 最小 (Hz),fc 最大 (Hz),Q,Q 偏差 (%),Q 最小,"
            "Q 最大,推荐\r\n"
            "E6,22,10,1073,7.30,851.6,1412,0.7416,4.88,0.6048,0.9083,\r\n"
            // A result that cannot be computed: every figure of it left empty.
            "E12,27,10,,,,,0.7416,4.88,0.6048,0.9083,是\r\n"
            "\r\n"
            "检查,值,单位,限值,结论,通过\r\n"
            "P(R1),3.2,W,5,额定 5 W,是\r\n"
            "v(port),21.5,m/s,17,\"超过 17 m/s, 会有气流噪声\",否\r\n");
}

TEST(PanelExport, CsvQuotesWhatWouldSplitAField) {
  PanelModel model;
  PartRow part{1, "R \"a\", b", 1000, "Ω", {}};
  // With no standard value the part still gets a row: 1000 Ω prints as 1 in kΩ, followed by an
  // empty cell.
  model.parts.push_back(part);
  const std::string csv = PanelCsv(model);
  EXPECT_NE(csv.find("\r\n\"R \"\"a\"\", b\",1,,kΩ,"), std::string::npos) << csv;
}

TEST(PanelExport, FileNamesFromThePageName) {
  struct Case {
    const char* page;
    const char* extension;
    const char* name;
  };
  // Each forbidden character becomes its own hyphen, so ?" gives two. Outer spaces and the final
  // dot are dropped, but a tab is replaced, and an empty name falls back to Ohmbox.
  const Case cases[] = {
      {"有源滤波", "png", "有源滤波-工程面板.png"},
      {"补偿/衰减", "csv", "补偿-衰减-工程面板.csv"},
      {"a:b*c?\"d<e>f|g\\h", "svg", "a-b-c--d-e-f-g-h-工程面板.svg"},
      {" RC常数. ", "pdf", "RC常数-工程面板.pdf"},
      {"", "pdf", "Ohmbox-工程面板.pdf"},
      {"\t", "csv", "--工程面板.csv"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExportFileName(c.page, c.extension), c.name) << c.page;
}

}  // namespace
}  // namespace ohm::eng
