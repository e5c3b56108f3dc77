// The report of a page with its panel: the page's name, its lines, the parts table, the
// markers and notes, laid out as text.
#include "app/panel_report.h"

#include <gtest/gtest.h>

#include "app/main_dlg.h"
#include "app/panel_controller.h"
#include "dialog/headless_host.h"
#include "res/ids/active_filter_page_ids.h"
#include "res/ids/inductor_page_ids.h"

namespace ohm {
namespace {

class PanelReportTest : public testing::Test {
 protected:
  void SetUp() override { main.InitWindow(); }
  HeadlessHost host;
  CMainDlg main;
  eng::PanelController panels{main.Pages(), &main};
};

TEST_F(PanelReportTest, TheActiveFilterWithItsInputsResultsPartsAndCorner) {
  using P = ids::ActiveFilterPage;
  main.ShowPage(P::IDD);
  CDialog& page = *main.FindPage(P::IDD);
  page.UserSetText(P::IDC_R1, "10000");
  page.UserSetText(P::IDC_R2, "10000");
  page.UserSetText(P::IDC_FREQUENCY, "1");
  page.UserClick(P::IDC_LOW_PASS_CALC);
  const eng::PanelModel* model = panels.ModelFor(P::IDD);
  ASSERT_NE(model, nullptr);
  const PanelReport report = BuildPanelReport(page, model);
  EXPECT_EQ(report.title, "有源滤波");
  // The page's lines without its name, which is the title.
  ASSERT_FALSE(report.page.empty());
  EXPECT_NE(report.page.front(), "有源滤波");
  EXPECT_EQ(report.markers, (std::vector<std::string>{"fc: 1 kHz, −3.01 dB"}));
  const std::string text = ReportText(report);
  EXPECT_EQ(text.rfind("有源滤波\nOhmbox 工程面板报告\n\n输入与结果\n", 0), 0u) << text;
  EXPECT_NE(text.find("\n标准元件\n元件\t理想值\t系列\t标准值\tfc\tfc 偏差\tQ\tQ 偏差\n"
                      "C1\t22.51 nF\tE6\t22 nF\t1.011 kHz\t+1.15 %\t0.6991\t−1.13 %\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n响应曲线\nfc: 1 kHz, −3.01 dB\n"), std::string::npos) << text;
  // The computed capacitors are among the page's lines with their units.
  EXPECT_NE(text.find("22.51"), std::string::npos) << text;
  // Both capacitors at E6 at once, and the note that no set keeps fc and Q within 2 %.
  EXPECT_NE(text.find("\n标准组\n组\tC1\tC2\tR1\tR2\tfc\tfc 偏差\tfc 最小\tfc 最大\tQ\tQ 偏差\t"
                      "Q 最小\tQ 最大\t推荐\nE6\t22 nF\t10 nF\t10 kΩ\t10 kΩ\t1.073 kHz\t+7.30 %\t"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n选购说明\n没有一组能把各结果保持在目标内"), std::string::npos) << text;
  EXPECT_EQ(text.find("\n说明\n"), std::string::npos) << text;
}

TEST_F(PanelReportTest, APageWithoutCurvesAndAPageNotComputedYet) {
  using P = ids::InductorPage;
  main.ShowPage(P::IDD);
  CDialog& page = *main.FindPage(P::IDD);
  EXPECT_EQ(ReportText(BuildPanelReport(page, nullptr)).find("标准元件"), std::string::npos);
  page.UserSetText(P::IDC_INDUCTANCE, "1");
  page.UserSetText(P::IDC_RESISTANCE, "0.5");
  page.UserClick(P::IDC_CALC);
  const PanelReport report = BuildPanelReport(page, panels.ModelFor(P::IDD));
  EXPECT_EQ(report.title, "多层电感");
  EXPECT_TRUE(report.markers.empty());
  const std::string text = ReportText(report);
  EXPECT_EQ(text.find("响应曲线"), std::string::npos) << text;
  // The coil the standard wire gives, with the lines that go with the checks.
  EXPECT_NE(text.find("\n选购说明\n用 1.12 mm 标准线绕同一电感: 154 匝"), std::string::npos)
      << text;
  EXPECT_NE(text.find("\n检查\n检查\t值\t限值\t结论\t说明\n外径(漆包线)\t1.184 mm"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("漆包线\t"), std::string::npos) << text;
}

}  // namespace
}  // namespace ohm
