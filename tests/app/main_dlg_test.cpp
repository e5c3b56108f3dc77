// The main window on the headless host: start state, navigation, keys, the About entry, and
// every page at the page area.
#include "app/main_dlg.h"

#include <gtest/gtest.h>

#include <set>

#include "dialog/headless_host.h"

namespace ohm {
namespace {

// Drives the main window as a user would, by clicks, keys and system commands, and reads back the
// visible page, the focus and the requests that reached the host. Each test starts from a freshly
// initialized window showing page 143. Pages are named by their template numbers and controls by
// numbers that are distinct only within a template. Calls to a page go through FindPage, while
// GetFocusDialog tells whether the main window or one of its pages has the focus.
class MainDlgTest : public testing::Test {
 protected:
  void SetUp() override { main.InitWindow(); }
  // Returns the template numbers of all visible pages, not just the first, so one comparison with
  // a single-entry list also proves that the other pages are hidden.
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
  EXPECT_EQ(main.GetFocusId(), CMainDlg::IDC_NAV_EQUATION);
  EXPECT_EQ(main.GetFocusDialog(), &main);
  EXPECT_TRUE(main.IsWindowVisible());
  // Created in the order of the navigation table, each page once, every one a child of the
  // main window.
  std::set<int> templates;
  // Position i in Pages() must match entry i of the navigation table, so reordering one without
  // the other fails here.
  for (std::size_t i = 0; i < CMainDlg::Navigation().size(); ++i) {
    EXPECT_EQ(main.Pages()[i]->GetTemplateId(), CMainDlg::Navigation()[i].pageTemplate);
    EXPECT_EQ(main.Pages()[i]->GetParent(), &main);
    templates.insert(main.Pages()[i]->GetTemplateId());
  }
  // A set drops repeats, so it reaches the page count only if no template was created twice.
  EXPECT_EQ(templates.size(), static_cast<std::size_t>(CMainDlg::kPageCount));
}

TEST_F(MainDlgTest, EnterAtStartShowsTheEquationPage) {
  EXPECT_TRUE(main.UserKey(CMainDlg::IDC_NAV_EQUATION, Key::Enter));
  EXPECT_EQ(VisiblePages(), std::vector<int>{142});
}

TEST_F(MainDlgTest, EveryNavigationEntryShowsExactlyItsPage) {
  std::set<int> buttons;
  for (const NavigationEntry& entry : CMainDlg::Navigation()) {
    // insert reports false for a number already present, which catches two entries sharing one
    // button.
    EXPECT_TRUE(buttons.insert(entry.controlId).second) << entry.controlId;
    ASSERT_NE(main.FindControl(entry.controlId), nullptr) << entry.controlId;
    if (entry.controlId == CMainDlg::IDC_TONE) continue;  // hidden: see the next test
    EXPECT_TRUE(main.UserClick(entry.controlId)) << entry.controlId;
    EXPECT_EQ(VisiblePages(), std::vector<int>{entry.pageTemplate}) << entry.controlId;
  }
  EXPECT_TRUE(host.shell.empty());
}

TEST_F(MainDlgTest, TheToneButtonCannotBeReached) {
  EXPECT_FALSE(main.FindControl(CMainDlg::IDC_TONE)->visible);
  EXPECT_FALSE(main.FindControl(CMainDlg::IDC_TONE)->enabled);
  // A hidden and disabled control refuses the click, and the start page stays.
  EXPECT_FALSE(main.UserClick(CMainDlg::IDC_TONE));
  EXPECT_EQ(VisiblePages(), std::vector<int>{143});
}

TEST_F(MainDlgTest, EscIsConsumedAndF12AsksForTheCalculatorEverywhere) {
  EXPECT_TRUE(main.UserKey(CMainDlg::IDC_NAV_RESISTOR_NET, Key::Escape));
  EXPECT_TRUE(main.IsWindowVisible());
  EXPECT_TRUE(main.UserKey(CMainDlg::IDC_NAV_RESISTOR_NET, Key::F12));
  main.UserClick(CMainDlg::IDC_NAV_RESISTOR_NET);
  CDialog* page = main.FindPage(131);
  // The same key from a field of a page: it must reach the calculator just as it does from the
  // main window, giving the second shell entry.
  EXPECT_TRUE(page->UserKey(1007, Key::F12));
  ASSERT_EQ(host.shell.size(), 2u);
  EXPECT_EQ(host.shell[0].verb, "run");
  EXPECT_EQ(host.shell[1].target, "calculator");
}

TEST_F(MainDlgTest, TabWalksTheNavigationButtonsInTemplateOrder) {
  // The tab order crosses dialogs: through the buttons, then into the visible page, then round to
  // the first button. The calls name the control that gets the key, and the focus is read from the
  // main window even when a page holds it.
  main.UserKey(CMainDlg::IDC_NAV_EQUATION, Key::Tab);
  EXPECT_EQ(main.GetFocusId(), CMainDlg::IDC_NAV_RC_TIME);
  main.UserKey(CMainDlg::IDC_NAV_RC_TIME, Key::BackTab);
  EXPECT_EQ(main.GetFocusId(), CMainDlg::IDC_NAV_EQUATION);
  main.UserKey(CMainDlg::IDC_NAV_EQUATION,
               Key::BackTab);  // wraps to the end: the forum link of the visible page
  EXPECT_EQ(main.GetFocusDialog(), main.FindPage(143));
  EXPECT_EQ(main.GetFocusId(), 1113);
  main.FindPage(143)->UserKey(1113, Key::BackTab);
  EXPECT_EQ(main.GetFocusDialog(), &main);
  EXPECT_EQ(main.GetFocusId(),
            CMainDlg::IDC_NAV_COMPENSATION);  // the last button; the tone button is hidden
}

TEST_F(MainDlgTest, TabReachesTheVisiblePageAfterTheButtonsAndComesBack) {
  main.UserClick(CMainDlg::IDC_NAV_RESISTOR_NET);
  CDialog* page = main.FindPage(131);
  main.UserKey(CMainDlg::IDC_NAV_COMPENSATION,
               Key::Tab);  // the last button: the page frame and its page come next
  EXPECT_EQ(main.GetFocusDialog(), page);
  EXPECT_EQ(main.GetFocusId(), 1007);
  page->UserKey(1007, Key::Tab);
  EXPECT_EQ(main.GetFocusId(), 1016);
  // Sent to 1007 although the focus is on 1016: the step starts at the control named, and from the
  // first field of the page it leads back to the last button.
  page->UserKey(1007, Key::BackTab);
  EXPECT_EQ(main.GetFocusDialog(), &main);
  EXPECT_EQ(main.GetFocusId(), CMainDlg::IDC_NAV_COMPENSATION);
}

// F1 and the icon change the page without taking the focus themselves: a field of the page
// that goes away must not keep it. It goes to the first control of the page shown; a
// navigation button that had it keeps it.
TEST_F(MainDlgTest, APageChangedByKeyOrIconTakesTheFocusAlong) {
  struct Case {
    const char* what;
    bool fromField;  // the focus on the resistor page's first field, else on its button
    bool byIcon;     // the icon, else F1
    int shownPage;
    int focusDialogPage;  // 0: the main window
    int focusId;
  };
  // In the first row F1 is pressed in field 1007 of page 131: page 145 appears and the focus moves
  // to its control 1118. In the third row the same key on the button also shows 145, but the focus
  // stays on the button.
  const Case cases[] = {
      {"F1 in a field", true, false, 145, 145, 1118},
      {"the icon from a field", true, true, 143, 143, 1113},
      {"F1 on a button", false, false, 145, 0, CMainDlg::IDC_NAV_RESISTOR_NET},
      {"the icon from a button", false, true, 143, 0, CMainDlg::IDC_NAV_RESISTOR_NET},
  };
  for (const Case& c : cases) {
    // A window and host for each case, because the page and focus left by one case would be the
    // wrong start for the next. The host comes first so that it outlives the window.
    HeadlessHost caseHost;
    CMainDlg window;
    window.InitWindow();
    window.UserClick(CMainDlg::IDC_NAV_RESISTOR_NET);
    CDialog* resistors = window.FindPage(131);
    if (c.fromField) {
      ASSERT_TRUE(resistors->UserFocus(1007)) << c.what;
    }
    // Confirms the starting point: the click left the focus on the button, and only UserFocus
    // moved it into the page. Without this a case could pass from the wrong place.
    ASSERT_EQ(window.GetFocusDialog(), c.fromField ? resistors : &window) << c.what;
    // F1 goes to whichever dialog has the focus, so the page has to hand it on to the main window
    // in the first case. The icon is always clicked on the main window.
    CDialog& at = *window.GetFocusDialog();
    if (c.byIcon) {
      EXPECT_TRUE(window.UserClick(CMainDlg::IDC_APP_ICON)) << c.what;
    } else {
      EXPECT_TRUE(at.UserKey(window.GetFocusId(), Key::F1)) << c.what;
    }
    EXPECT_TRUE(window.FindPage(c.shownPage)->IsWindowVisible()) << c.what;
    CDialog* expected = c.focusDialogPage == 0 ? &window : window.FindPage(c.focusDialogPage);
    EXPECT_EQ(window.GetFocusDialog(), expected) << c.what;
    EXPECT_EQ(window.GetFocusId(), c.focusId) << c.what;
    // Tab now walks on from there, through what is on screen.
    window.GetFocusDialog()->UserKey(window.GetFocusId(), Key::Tab);
    // Focus left on a hidden page would make Tab walk through controls nobody can see.
    EXPECT_TRUE(window.GetFocusDialog()->IsShownOnScreen()) << c.what;
  }
}

TEST_F(MainDlgTest, FeedbackOpensTheMailAddress) {
  main.UserClick(CMainDlg::IDC_FEEDBACK);
  ASSERT_EQ(host.shell.size(), 1u);
  EXPECT_EQ(host.shell[0].verb, "open");
  // rfind with position 0 can only match at the very start, so this tests the prefix and leaves
  // the address itself open.
  EXPECT_EQ(host.shell[0].target.rfind("mailto:", 0), 0u);
}

TEST_F(MainDlgTest, AboutEntryOpensTheAboutBoxAndTheSamePageStays) {
  const auto& menu = main.GetSystemMenu();
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].command, 0u);  // separator
  EXPECT_EQ(menu[1].command, 16u);
  EXPECT_EQ(menu[1].text, "关于 Ohmbox(&A)...");
  main.UserClick(CMainDlg::IDC_NAV_RESISTOR_NET);
  main.UserSysCommand(16);
  // 0xF060 is SC_CLOSE. Windows uses the low four bits of a system command itself, hence the mask,
  // which changes nothing in this value. The command 16 above is 0x10 and has those bits clear
  // too.
  main.UserSysCommand(0xF060 & 0xFFF0);  // any other command: nothing of ours
  EXPECT_EQ(host.modalTemplates, std::vector<int>{100});
  EXPECT_EQ(VisiblePages(), std::vector<int>{131});
}

TEST_F(MainDlgTest, EveryPageSitsAtThePageArea) {
  // Converts the frame from dialog units to pixels. Only its size enters the expected area, with
  // fixed margins: a frame of 300 by 200 pixels gives {5, 13, 295, 190}.
  const PixelRect frame = main.MapDialogRect(main.Template().Find(CMainDlg::IDC_PAGE_FRAME)->rect);
  const PixelRect expected{5, 13, frame.Width() - 5, frame.Height() - 10};
  EXPECT_EQ(main.PageArea(), expected);
  for (CDialog* page : main.Pages()) EXPECT_EQ(page->GetWindowRect(), expected);
}

TEST_F(MainDlgTest, PagesKeepTheirValuesWhileHidden) {
  main.UserClick(CMainDlg::IDC_NAV_RESISTOR_NET);
  CDialog* page = main.FindPage(131);
  // 100 and 50 in parallel give 5000 / 150 = 33.33..., and the result replaces the first input in
  // 1007, which is then disabled. Both the text and the disabled state must survive the page
  // change.
  page->UserSetText(1007, "100");
  page->UserSetText(1008, "50");
  page->UserClick(1009);
  // Typed but not calculated with, so plain input is covered as well as a result.
  page->UserSetText(1014, "12");
  main.UserClick(CMainDlg::IDC_NAV_EQUATION);
  main.UserClick(CMainDlg::IDC_NAV_RESISTOR_NET);
  EXPECT_EQ(page->FindControl(1007)->text, "33.333333333333");
  EXPECT_FALSE(page->FindControl(1007)->enabled);
  EXPECT_EQ(page->FindControl(1014)->text, "12");
}

TEST_F(MainDlgTest, TheIconShowsTheHandCursorAndTheInformationPage) {
  // 135 is the number of the hand cursor; 0 means that the control asks for no cursor of its own.
  EXPECT_EQ(main.CursorFor(CMainDlg::IDC_APP_ICON), 135);
  EXPECT_EQ(main.CursorFor(CMainDlg::IDC_NAV_EQUATION), 0);
  main.UserClick(CMainDlg::IDC_NAV_RESISTOR_NET);
  EXPECT_TRUE(main.UserClick(CMainDlg::IDC_APP_ICON));
  EXPECT_EQ(VisiblePages(), std::vector<int>{143});
}

TEST_F(MainDlgTest, EveryPageBindsOnlyControlsItsTemplateHas) {
  for (CDialog* page : main.Pages()) {
    // The exchange runs in both directions, controls to members and back, before the errors are
    // read, so a bad binding in either one is found.
    page->UpdateData(true);
    page->UpdateData(false);
    EXPECT_TRUE(page->BindingErrors().empty()) << "template " << page->GetTemplateId();
  }
}

TEST_F(MainDlgTest, TemplatesHaveUniqueControlNumbers) {
  // The main window's own template is checked along with those of the pages.
  std::vector<const DialogTemplate*> templates{&main.Template()};
  for (CDialog* page : main.Pages()) templates.push_back(&page->Template());
  for (const DialogTemplate* t : templates) {
    // Started anew for each template: two templates may use the same number, one template may not.
    std::set<int> seen;
    for (const ControlTemplate& control : t->controls) {
      // Shared by controls that need no number of their own, so it may repeat.
      if (control.id == IDC_STATIC) continue;
      EXPECT_TRUE(seen.insert(control.id).second)
          << "template " << t->id << " repeats control " << control.id;
    }
  }
}

}  // namespace
}  // namespace ohm
