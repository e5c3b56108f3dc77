// When the panel changes: after a computation of the visible page has pushed, from the fields
// it pushed; never from typing, a failed check, a button that does not compute, or a page the
// user cannot see.
#include <gtest/gtest.h>

#include "app/main_dlg.h"
#include "app/panel_controller.h"
#include "dialog/headless_host.h"
#include "formulas/response.h"
#include "res/ids/rc_filter_page_ids.h"

namespace ohm::eng {
namespace {

class PanelRefresh : public testing::Test {
 protected:
  PanelRefresh() {
    main.InitWindow();
    panel.OnChanged([this](int) { ++changes; });
  }

  CDialog& Show(int templateId) {
    main.ShowPage(templateId);
    return *main.FindPage(templateId);
  }

  HeadlessHost host;
  CMainDlg main;
  PanelController panel{main.Pages()};
  int changes = 0;
};

// The RC filter: R = 10 kΩ, C = 1000 pF, "算F".
using Rc = ids::RcFilterPage;
constexpr int kRcPage = Rc::IDD;
constexpr int kC = Rc::IDC_CAPACITANCE, kR = Rc::IDC_RESISTANCE, kF = Rc::IDC_FREQUENCY,
              kCalc = Rc::IDC_CALC, kModeR = Rc::IDC_MODE_R, kModeC = Rc::IDC_MODE_C;

TEST_F(PanelRefresh, AComputationGivesThePageItsPanel) {
  CDialog& page = Show(kRcPage);
  EXPECT_EQ(panel.ModelFor(kRcPage), nullptr);
  page.UserSetText(kR, "10000");
  page.UserSetText(kC, "1000");
  EXPECT_EQ(panel.ModelFor(kRcPage), nullptr) << "typing alone";
  page.UserClick(kCalc);
  const PanelModel* model = panel.ModelFor(kRcPage);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(model->command, kCalc);
  ASSERT_EQ(model->markers.size(), 1u);
  EXPECT_NEAR(model->markers[0].x, 15915.494309189533, 1e-9);
}

TEST_F(PanelRefresh, TypingAndAFailedCheckLeaveItAsItWas) {
  CDialog& page = Show(kRcPage);
  page.UserSetText(kR, "10000");
  page.UserSetText(kC, "1000");
  page.UserClick(kCalc);
  const double before = panel.ModelFor(kRcPage)->markers[0].x;
  page.UserSetText(kR, "20000");
  EXPECT_EQ(panel.ModelFor(kRcPage)->markers[0].x, before) << "typing alone";
  page.UserSetText(kC, "0");
  page.UserClick(kCalc);  // "输入参数应大于0": no push
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(panel.ModelFor(kRcPage)->markers[0].x, before);
  EXPECT_EQ(changes, 1);
  // A mode radio changes what is enabled, pushes nothing and leaves the panel too.
  page.UserClick(kModeR);
  EXPECT_EQ(changes, 1);
  // The next good computation reads the fields after its push: 20 kΩ and 500 pF.
  page.UserClick(kModeC);  // "算C" (C from R and F)
  page.UserSetText(kF, "15.915494");
  page.UserClick(kCalc);
  EXPECT_EQ(changes, 2);
  ASSERT_EQ(panel.ModelFor(kRcPage)->parts.size(), 1u);
  EXPECT_EQ(panel.ModelFor(kRcPage)->parts[0].name, "C");
  EXPECT_NEAR(panel.ModelFor(kRcPage)->parts[0].value, 500e-12, 1e-16);
}

// The resistor page's clear pushes zeros: not a computation, so the panel stays.
TEST_F(PanelRefresh, AButtonThatOnlyClearsLeavesThePanel) {
  CDialog& page = Show(131);
  page.UserSetText(1007, "100");
  page.UserSetText(1008, "50");
  page.UserClick(1009);
  ASSERT_NE(panel.ModelFor(131), nullptr);
  const double r = panel.ModelFor(131)->parts[0].value;
  EXPECT_NEAR(r, 33.333333333333, 1e-12);
  page.UserClick(1010);
  EXPECT_EQ(panel.ModelFor(131)->parts[0].value, r);
  EXPECT_EQ(changes, 1);
}

// A check that warns and goes on is a successful computation: the panel shows the value the
// page went on with (the sealed box's Qtc reset to 0.78).
TEST_F(PanelRefresh, AWarningThatGoesOnRefreshesWithTheValueUsed) {
  CDialog& page = Show(152);
  for (const auto& [id, text] : std::initializer_list<std::pair<int, const char*>>{
           {1197, "20"}, {1175, "80"}, {1186, "40"}, {1196, "0.4"}, {1205, "50"}, {1202, "0.95"}}) {
    page.UserSetText(id, text);
  }
  page.UserClick(1237);  // "高声顺": Qtc given
  page.UserSetText(1202, "0.95");
  page.UserClick(1193);
  ASSERT_EQ(host.messages.size(), 1u);
  const PanelModel* model = panel.ModelFor(152);
  ASSERT_NE(model, nullptr);
  // Fc = 0.78 / 0.4 · 40 = 78 Hz with Qtc 0.78.
  ASSERT_EQ(model->markers.size(), 1u);
  EXPECT_DOUBLE_EQ(model->markers[0].x, SealedBoxF3Hz(78, 0.78));
}

// Each page keeps its own panel while another is shown; pages without one never get one.
TEST_F(PanelRefresh, ThePanelFollowsTheVisiblePage) {
  CDialog& rc = Show(kRcPage);
  rc.UserSetText(kR, "10000");
  rc.UserSetText(kC, "1000");
  rc.UserClick(kCalc);
  CDialog& lm317 = Show(138);
  EXPECT_EQ(panel.ModelFor(138), nullptr);
  EXPECT_NE(panel.ModelFor(kRcPage), nullptr);
  // A hidden page cannot be clicked, so it cannot change its panel.
  EXPECT_FALSE(rc.UserClick(kCalc));
  EXPECT_EQ(changes, 1);
  lm317.UserSetText(1082, "240");
  lm317.UserSetText(1084, "5");
  lm317.UserClick(1086);
  EXPECT_EQ(changes, 2);
  CDialog& equations = Show(133);
  for (const ControlState& control : equations.Controls()) {
    if (control.kind() == ControlKind::PushButton && control.enabled && control.visible) {
      equations.UserClick(control.id());
    }
  }
  EXPECT_EQ(panel.ModelFor(133), nullptr);
  EXPECT_FALSE(panel.HasPanel(133));
  EXPECT_FALSE(panel.HasPanel(143));
  EXPECT_FALSE(panel.HasPanel(145));
  EXPECT_TRUE(panel.HasPanel(156));
}

}  // namespace
}  // namespace ohm::eng
