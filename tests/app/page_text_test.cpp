// The copied text of a page: one field a line with its label and unit, top to bottom.
#include "app/page_text.h"

#include <gtest/gtest.h>

#include "app/main_dlg.h"
#include "dialog/headless_host.h"
#include "res/ids/color_code_page_ids.h"
#include "res/ids/resistor_net_page_ids.h"

namespace ohm {
namespace {

class PageTextTest : public testing::Test {
 protected:
  void SetUp() override { main.InitWindow(); }
  CDialog& Show(int page) {
    main.ShowPage(page);
    return *main.FindPage(page);
  }
  HeadlessHost host;
  CMainDlg main;
};

TEST_F(PageTextTest, TheResistorPageGivesEachFieldWithItsLabelAndUnit) {
  using Ids = ids::ResistorNetPage;
  CDialog& page = Show(Ids::IDD);
  page.UserSetText(Ids::IDC_PARALLEL_R1, "100");
  page.UserSetText(Ids::IDC_PARALLEL_R2, "50");
  page.UserClick(Ids::IDC_PARALLEL_CALC);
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
  colour.UserClick(ids::ColorCodePage::IDC_FOUR_BANDS);
  EXPECT_NE(PageText(colour), five);
  const std::string info = PageText(*main.FindPage(143));
  EXPECT_NE(info.find("Ohmbox V2.0\n"), std::string::npos) << info;
  EXPECT_NE(info.find("/bbs\n"), std::string::npos) << info;
}

}  // namespace
}  // namespace ohm
