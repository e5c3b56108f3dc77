// The main window on the headless host: start state, navigation, keys, the About entry, and
// every page at the page area.
#include "app/main_dlg.h"

#include <gtest/gtest.h>

#include <set>

#include "dialog/headless_host.h"

namespace ohm {
namespace {

struct NavCase {
  int button;
  int page;
};

const NavCase kNavigation[] = {
    {1344, 142}, {1372, 159}, {1345, 131}, {1360, 133}, {1361, 138}, {1362, 141}, {1363, 158},
    {1364, 149}, {1365, 148}, {1368, 151}, {1366, 150}, {1367, 155}, {1369, 152}, {1370, 156},
    {1371, 157}, {1375, 161}, {1374, 166}, {1373, 145}, {1355, 143},
};

class MainDlgTest : public testing::Test {
 protected:
  void SetUp() override { main.InitWindow(); }
  std::vector<int> VisiblePages() {
    std::vector<int> visible;
    for (CDialog* page : main.Pages()) {
      if (page->IsWindowVisible()) visible.push_back(page->GetTemplateId());
    }
    return visible;
  }

  HeadlessHost host;
  CMainDlg main;
};

TEST_F(MainDlgTest, StartsWithTheInformationPageAndTheFocusOnTheFirstButton) {
  EXPECT_EQ(VisiblePages(), std::vector<int>{143});
  EXPECT_EQ(main.GetFocusId(), 1344);
  EXPECT_EQ(main.GetFocusDialog(), &main);
  EXPECT_TRUE(main.IsWindowVisible());
  const int order[] = {143, 142, 131, 133, 138, 141, 158, 149, 148, 150,
                       155, 151, 152, 156, 157, 159, 145, 160, 161, 166};
  for (int i = 0; i < CMainDlg::kPageCount; ++i) {
    EXPECT_EQ(main.Pages()[static_cast<std::size_t>(i)]->GetTemplateId(), order[i]);
    EXPECT_EQ(main.Pages()[static_cast<std::size_t>(i)]->GetParent(), &main);
  }
}

TEST_F(MainDlgTest, EnterAtStartShowsTheEquationPage) {
  EXPECT_TRUE(main.UserKey(1344, Key::Enter));
  EXPECT_EQ(VisiblePages(), std::vector<int>{142});
}

TEST_F(MainDlgTest, EveryNavigationEntryShowsExactlyItsPage) {
  for (const NavCase& c : kNavigation) {
    EXPECT_TRUE(main.UserClick(c.button)) << c.button;
    EXPECT_EQ(VisiblePages(), std::vector<int>{c.page}) << c.button;
  }
  EXPECT_TRUE(host.shell.empty());
}

TEST_F(MainDlgTest, TheToneButtonCannotBeReached) {
  EXPECT_FALSE(main.FindControl(CMainDlg::IDC_TONE)->visible);
  EXPECT_FALSE(main.FindControl(CMainDlg::IDC_TONE)->enabled);
  EXPECT_FALSE(main.UserClick(CMainDlg::IDC_TONE));
  EXPECT_EQ(VisiblePages(), std::vector<int>{143});
}

TEST_F(MainDlgTest, EscIsConsumedAndF12AsksForTheCalculatorEverywhere) {
  EXPECT_TRUE(main.UserKey(1345, Key::Escape));
  EXPECT_TRUE(main.IsWindowVisible());
  EXPECT_TRUE(main.UserKey(1345, Key::F12));
  main.UserClick(1345);
  CDialog* page = main.FindPage(131);
  EXPECT_TRUE(page->UserKey(1007, Key::F12));
  ASSERT_EQ(host.shell.size(), 2u);
  EXPECT_EQ(host.shell[0].verb, "run");
  EXPECT_EQ(host.shell[1].target, "calculator");
}

TEST_F(MainDlgTest, TabWalksTheNavigationButtonsInTemplateOrder) {
  main.UserKey(1344, Key::Tab);
  EXPECT_EQ(main.GetFocusId(), 1372);
  main.UserKey(1372, Key::BackTab);
  EXPECT_EQ(main.GetFocusId(), 1344);
  main.UserKey(1344, Key::BackTab);  // wraps to the end: the forum link of the visible page
  EXPECT_EQ(main.GetFocusDialog(), main.FindPage(143));
  EXPECT_EQ(main.GetFocusId(), 1113);
  main.FindPage(143)->UserKey(1113, Key::BackTab);
  EXPECT_EQ(main.GetFocusDialog(), &main);
  EXPECT_EQ(main.GetFocusId(), 1374);  // the last button; the tone button is hidden
}

TEST_F(MainDlgTest, TabReachesTheVisiblePageAfterTheButtonsAndComesBack) {
  main.UserClick(1345);
  CDialog* page = main.FindPage(131);
  main.UserKey(1374, Key::Tab);  // the last button: the page frame and its page come next
  EXPECT_EQ(main.GetFocusDialog(), page);
  EXPECT_EQ(main.GetFocusId(), 1007);
  page->UserKey(1007, Key::Tab);
  EXPECT_EQ(main.GetFocusId(), 1016);
  page->UserKey(1007, Key::BackTab);
  EXPECT_EQ(main.GetFocusDialog(), &main);
  EXPECT_EQ(main.GetFocusId(), 1374);
}

TEST_F(MainDlgTest, FeedbackOpensTheMailAddress) {
  main.UserClick(CMainDlg::IDC_FEEDBACK);
  ASSERT_EQ(host.shell.size(), 1u);
  EXPECT_EQ(host.shell[0].verb, "open");
  EXPECT_EQ(host.shell[0].target.rfind("mailto:", 0), 0u);
}

TEST_F(MainDlgTest, AboutEntryOpensTheAboutBoxAndTheSamePageStays) {
  const auto& menu = main.GetSystemMenu();
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].command, 0u);  // separator
  EXPECT_EQ(menu[1].command, 16u);
  EXPECT_EQ(menu[1].text, "关于 Ohmbox(&A)...");
  main.UserClick(1345);
  main.UserSysCommand(16);
  main.UserSysCommand(0xF060 & 0xFFF0);  // any other command: nothing of ours
  EXPECT_EQ(host.modalTemplates, std::vector<int>{100});
  EXPECT_EQ(VisiblePages(), std::vector<int>{131});
}

TEST_F(MainDlgTest, EveryPageSitsAtThePageArea) {
  const PixelRect frame = main.MapDialogRect(main.Template().Find(1343)->rect);
  const PixelRect expected{5, 13, frame.Width() - 5, frame.Height() - 10};
  EXPECT_EQ(main.PageArea(), expected);
  for (CDialog* page : main.Pages()) EXPECT_EQ(page->GetWindowRect(), expected);
}

TEST_F(MainDlgTest, PagesKeepTheirValuesWhileHidden) {
  main.UserClick(1345);
  CDialog* page = main.FindPage(131);
  page->UserSetText(1007, "100");
  page->UserSetText(1008, "50");
  page->UserClick(1009);
  page->UserSetText(1014, "12");
  main.UserClick(1344);
  main.UserClick(1345);
  EXPECT_EQ(page->FindControl(1007)->text, "33.333333333333");
  EXPECT_FALSE(page->FindControl(1007)->enabled);
  EXPECT_EQ(page->FindControl(1014)->text, "12");
}

TEST_F(MainDlgTest, TheIconShowsTheHandCursorAndTheInformationPage) {
  EXPECT_EQ(main.CursorFor(CMainDlg::IDC_APP_ICON), 135);
  EXPECT_EQ(main.CursorFor(1344), 0);
  main.UserClick(1345);
  EXPECT_TRUE(main.UserClick(CMainDlg::IDC_APP_ICON));
  EXPECT_EQ(VisiblePages(), std::vector<int>{143});
}

TEST_F(MainDlgTest, EveryPageBindsOnlyControlsItsTemplateHas) {
  for (CDialog* page : main.Pages()) {
    page->UpdateData(true);
    page->UpdateData(false);
    EXPECT_TRUE(page->BindingErrors().empty()) << "template " << page->GetTemplateId();
  }
}

TEST_F(MainDlgTest, TemplatesHaveUniqueControlNumbers) {
  std::vector<const DialogTemplate*> templates{&main.Template()};
  for (CDialog* page : main.Pages()) templates.push_back(&page->Template());
  for (const DialogTemplate* t : templates) {
    std::set<int> seen;
    for (const ControlTemplate& control : t->controls) {
      if (control.id == IDC_STATIC) continue;
      EXPECT_TRUE(seen.insert(control.id).second)
          << "template " << t->id << " repeats control " << control.id;
    }
  }
}

}  // namespace
}  // namespace ohm
