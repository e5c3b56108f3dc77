// The information page: the start page, its texts, and the forum link (colour, cursor, click,
// keyboard).
#include "app/info_page.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_dlg.h"
#include "dialog/headless_host.h"
#include "settings/settings.h"

namespace ohm {
namespace {

class InfoPageTest : public testing::Test {
 protected:
  void SetUp() override {
    main.InitWindow();
    page = main.FindPage(CInfoPage::IDD);
    ASSERT_NE(page, nullptr);
  }
  const std::string kForumUrl{settings::kForumUrl};

  HeadlessHost host;
  CMainDlg main;
  CDialog* page = nullptr;
};

TEST_F(InfoPageTest, IsTheOnlyPageVisibleAtStart) {
  EXPECT_EQ(main.VisiblePage(), page);
  EXPECT_TRUE(page->IsShownOnScreen());
  EXPECT_TRUE(host.shell.empty());
}

TEST_F(InfoPageTest, ShowsNameReleaseRightsAndTwoNumberedTerms) {
  std::vector<std::string> texts;
  bool hasIcon = false;
  for (const ControlTemplate& control : page->Template().controls) {
    if (control.kind == ControlKind::Static) texts.push_back(control.text);
    if (control.kind == ControlKind::Picture) {
      hasIcon = control.picture == PictureKind::Icon && control.resource == 128;
    }
  }
  EXPECT_TRUE(hasIcon);
  ASSERT_EQ(texts.size(), 6u);  // link, rights, release, heading, two terms
  EXPECT_EQ(texts[2], "Ohmbox V2.0");
  EXPECT_NE(texts[1].find("2026"), std::string::npos);
  EXPECT_EQ(texts[4].rfind("1.", 0), 0u);
  EXPECT_EQ(texts[5].rfind("2.", 0), 0u);
}

TEST_F(InfoPageTest, TheLinkShowsTheAddressItOpens) {
  const std::string label = page->FindControl(CInfoPage::IDC_FORUM_LINK)->text;
  EXPECT_EQ(label, std::string(settings::kForumName) + " " + kForumUrl);
  // A web address on the forum's own host, on its board path.
  EXPECT_EQ(kForumUrl.rfind("http", 0), 0u);
  EXPECT_EQ(kForumUrl.substr(kForumUrl.size() - 4), "/bbs");

  EXPECT_TRUE(page->UserClick(CInfoPage::IDC_FORUM_LINK));
  ASSERT_EQ(host.shell.size(), 1u);
  EXPECT_EQ(host.shell[0].verb, "open");
  EXPECT_EQ(host.shell[0].target, kForumUrl);
  EXPECT_EQ(label.substr(label.size() - kForumUrl.size()), host.shell[0].target);
  // The window stays as it was: same page, no message.
  EXPECT_EQ(main.VisiblePage(), page);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(InfoPageTest, TheLinkIsBlueUnderAPointingHandAndNothingElseIs) {
  EXPECT_EQ(page->TextColorFor(CInfoPage::IDC_FORUM_LINK), (Rgb{0, 0, 255}));
  EXPECT_EQ(page->CursorFor(CInfoPage::IDC_FORUM_LINK), 135);
  EXPECT_EQ(page->TextColorFor(IDC_STATIC), std::nullopt);
  EXPECT_EQ(page->CursorFor(IDC_STATIC), 0);
}

TEST_F(InfoPageTest, TabReachesTheLinkAndSpaceOrEnterOpensIt) {
  main.UserKey(CMainDlg::IDC_NAV_COMPENSATION,
               Key::Tab);  // the last navigation button; the visible page comes next
  EXPECT_EQ(main.GetFocusDialog(), page);
  EXPECT_EQ(main.GetFocusId(), CInfoPage::IDC_FORUM_LINK);
  EXPECT_TRUE(page->UserKey(CInfoPage::IDC_FORUM_LINK, Key::Enter));
  EXPECT_TRUE(page->UserKey(CInfoPage::IDC_FORUM_LINK, Key::Space));
  ASSERT_EQ(host.shell.size(), 2u);
  EXPECT_EQ(host.shell[0].target, kForumUrl);
  EXPECT_EQ(host.shell[1].target, kForumUrl);
}

TEST_F(InfoPageTest, OtherKeysFollowThePageRules) {
  // Enter with the focus on the page itself opens nothing; Esc does nothing; F12 asks for
  // the calculator.
  EXPECT_TRUE(page->UserKey(IDC_STATIC, Key::Enter));
  EXPECT_TRUE(page->UserKey(CInfoPage::IDC_FORUM_LINK, Key::Escape));
  EXPECT_TRUE(host.shell.empty());
  EXPECT_TRUE(page->UserKey(CInfoPage::IDC_FORUM_LINK, Key::F12));
  ASSERT_EQ(host.shell.size(), 1u);
  EXPECT_EQ(host.shell[0].verb, "run");
  EXPECT_EQ(main.VisiblePage(), page);
  EXPECT_TRUE(main.IsWindowVisible());
}

}  // namespace
}  // namespace ohm
