// The copied text of a page: its name, its choices, then one field a line with its label and
// unit, a framed group after another; and the names a screen reader gives the fields.
#include "app/page_text.h"

#include <gtest/gtest.h>

#include "app/main_dlg.h"
#include "dialog/headless_host.h"
#include "res/ids/active_filter_page_ids.h"
#include "res/ids/color_code_page_ids.h"
#include "res/ids/lm317_page_ids.h"
#include "res/ids/rc_time_page_ids.h"
#include "res/ids/resistor_net_page_ids.h"
#include "res/ids/sealed_box_page_ids.h"
#include "res/ids/toroid_page_ids.h"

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

// The first line of a page's text, and the second.
std::pair<std::string, std::string> Head(const std::string& text) {
  const auto first = text.find('\n');
  const auto second = text.find('\n', first + 1);
  return {text.substr(0, first), text.substr(first + 1, second - first - 1)};
}

TEST_F(PageTextTest, TheTextStartsWithThePageNameAndTheChoicesAsTheyAreSet) {
  using Ids = ids::ActiveFilterPage;
  CDialog& page = Show(Ids::IDD);
  using Lines = std::pair<std::string, std::string>;
  EXPECT_EQ(Head(PageText(page)), Lines("有源滤波", "低通滤波，巴特沃斯，反算F 否"));
  page.UserClick(Ids::IDC_HIGH_PASS);
  page.UserClick(Ids::IDC_BESSEL);
  page.UserClick(Ids::IDC_REVERSE);
  EXPECT_EQ(Head(PageText(page)).second, "高通滤波，贝塞尔，反算F 是");
  // The colour bands: each band's frame names the colour checked in it (with four bands the
  // second row is the first band).
  using Colour = ids::ColorCodePage;
  CDialog& colour = Show(Colour::IDD);
  colour.UserClick(Colour::IDC_FOUR_BANDS);
  colour.UserClick(Colour::IDC_ROW2_FIRST + 1);
  const auto [name, choices] = Head(PageText(colour));
  EXPECT_EQ(name, "色环电阻");
  EXPECT_NE(choices.find("4环，反查 否，环一 棕，环二 黑"), std::string::npos) << choices;
  // Two check boxes that read alike are told apart by their frames.
  EXPECT_EQ(Head(PageText(Show(ids::RcTimePage::IDD))).second,
            "充电 算瞬间电压UC 否，放电 算瞬间电压UC 否");
}

TEST_F(PageTextTest, FramedGroupsFollowOneAnotherInsteadOfMixingTheirColumns) {
  using Ids = ids::SealedBoxPage;
  const std::string text = PageText(Show(Ids::IDD));
  // The results' frame on the left, then the dimensions of the cone and magnet on the right.
  const auto results = text.find("[计算结果]\n");
  const auto volume = text.find("箱体容积= ? L");
  const auto front = text.find("面板尺寸= ? mm");
  const auto cone = text.find("锥盆直径= 0 mm");
  ASSERT_NE(results, std::string::npos) << text;
  EXPECT_LT(results, volume);
  EXPECT_LT(volume, front);
  EXPECT_LT(front, cone) << text;
  // A row of fields under one label is one line, its unit at the end.
  EXPECT_NE(PageText(Show(ids::ToroidPage::IDD)).find("次级电压 0 0 0 0 0 0 0 0 V\n"),
            std::string::npos);
}

TEST_F(PageTextTest, EveryFieldIsNamedByItsLabelAndUnit) {
  struct Case {
    int page;
    int control;
    const char* name;
  };
  const Case cases[] = {
      {ids::Lm317Page::IDD, ids::Lm317Page::IDC_R1, "R1, Ω"},
      {ids::ResistorNetPage::IDD, ids::ResistorNetPage::IDC_PARALLEL_R1, "阻值1, Ω"},
      {ids::SealedBoxPage::IDD, ids::SealedBoxPage::IDC_MASS, "等效质量Mo, g"},
      {ids::SealedBoxPage::IDD, ids::SealedBoxPage::IDC_DRIVER_Q, "单元Q值"},
      {ids::SealedBoxPage::IDD, ids::SealedBoxPage::IDC_VOLUME, "箱体容积, L"},
      {ids::ToroidPage::IDD, ids::ToroidPage::IDC_SECONDARY_VOLTS_1, "次级电压 组1, V"},
      {ids::ToroidPage::IDD, ids::ToroidPage::IDC_SECONDARY_VOLTS_2, "次级电压 组2, V"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldAccessibleName(Show(c.page), c.control), c.name) << c.page << " " << c.control;
  }
  // Every field of every page has a name.
  for (CDialog* page : main.Pages()) {
    main.ShowPage(page->GetTemplateId());
    for (const ControlState& control : page->Controls()) {
      // (a borderless edit is a note, read by its own text)
      const bool field =
          control.kind() == ControlKind::Edit && !control.tpl->multiLine && control.tpl->border;
      if (!field || !control.visible) continue;
      EXPECT_FALSE(FieldAccessibleName(*page, control.id()).empty())
          << page->GetTemplateId() << " " << control.id();
    }
  }
}

}  // namespace
}  // namespace ohm
