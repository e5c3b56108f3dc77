// The copied text of a page: one field a line with its label and unit, top to bottom.
#include "app/page_text.h"

#include <gtest/gtest.h>

#include "app/main_dlg.h"
#include "dialog/headless_host.h"
#include "drive/scenario_engine.h"

namespace ohm {
namespace {

class PageTextTest : public testing::Test {
 protected:
  void SetUp() override { main.InitWindow(); }
  void Play(int page, const nlohmann::json& steps) {
    main.ShowPage(page);
    for (const auto& step : steps) drive::ApplyStep(main, *main.FindPage(page), step);
  }
  HeadlessHost host;
  CMainDlg main;
};

TEST_F(PageTextTest, TheResistorPageGivesEachFieldWithItsLabelAndUnit) {
  Play(131, nlohmann::json::parse(R"([{"set": "IDC_PARALLEL_R1", "value": "100"},
      {"set": "IDC_PARALLEL_R2", "value": "50"}, {"click": "IDC_PARALLEL_CALC"}])"));
  const std::string text = PageText(*main.FindPage(131));
  EXPECT_NE(text.find("33.333333333333"), std::string::npos) << text;
  EXPECT_NE(text.find("100.00R//50.00R"), std::string::npos) << text;
  // One line a field, each ending in a newline, no empty line.
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(text.find("\n\n"), std::string::npos) << text;
}

TEST_F(PageTextTest, ResultsInLabelsComeWithTheirLabelsAndUnitsInPageOrder) {
  main.ShowPage(151);
  const std::string text = PageText(*main.FindPage(151));
  // The first input row, then the results in their column.
  const auto inductance = text.find("电感量= ");
  const auto turns = text.find("绕制匝数= ? T\n");
  const auto layers = text.find("线圈层数= ?");
  EXPECT_NE(inductance, std::string::npos) << text;
  EXPECT_NE(turns, std::string::npos) << text;
  EXPECT_NE(layers, std::string::npos) << text;
  EXPECT_LT(inductance, turns);
  EXPECT_LT(turns, layers);
  EXPECT_NE(text.find("mH\n"), std::string::npos) << text;  // the unit list's pick
}

TEST_F(PageTextTest, HiddenFieldsAreLeftOutAndAPageWithoutFieldsGivesItsTexts) {
  main.ShowPage(133);
  CDialog& colour = *main.FindPage(133);
  const std::string five = PageText(colour);
  Play(133, nlohmann::json::parse(R"([{"click": "IDC_FOUR_BANDS"}])"));
  EXPECT_NE(PageText(colour), five);
  const std::string info = PageText(*main.FindPage(143));
  EXPECT_NE(info.find("Ohmbox V2.0\n"), std::string::npos) << info;
  EXPECT_NE(info.find("/bbs\n"), std::string::npos) << info;
}

}  // namespace
}  // namespace ohm
