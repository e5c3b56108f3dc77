// The About box: opened from the window menu, ended by Esc, Enter or the close box, and deaf
// to the main window's keys while it is open.
#include "app/about_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/end_recording_host.h"
#include "app/main_dlg.h"
#include "dialog/headless_host.h"
#include "res/version.h"

namespace ohm {
namespace {

using test::EndRecordingHost;

// Opens the About box from a main window on the headless host and checks how it ends and what it
// contains. The host calls the onModal hook while the box is up, so a test sets the hook first,
// then sends the menu command, and does its typing and checks from inside. The results of the
// modal runs collect in host.ended, which is read after the command returns. The last test opens
// nothing: it builds the dialog alone and walks its template.
class AboutDlgTest : public testing::Test {
 protected:
  void SetUp() override { main.InitWindow(); }

  EndRecordingHost host;
  CMainDlg main;
};

TEST_F(AboutDlgTest, OpensFromTheMenuAndEscEndsIt) {
  // Leaves the start page first, so that a box that put the window back on its start page would
  // fail the comparison with shownBefore.
  main.UserClick(CMainDlg::IDC_NAV_RESISTOR_NET);
  const CDialog* shownBefore = main.VisiblePage();
  int opened = 0;
  host.onModal = [&](CDialog& dialog) {
    ++opened;
    EXPECT_EQ(dialog.GetTemplateId(), CAboutDlg::IDD);
    EXPECT_EQ(dialog.GetWindowText(), "关于 Ohmbox");
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.UserKey(IDC_STATIC, Key::Escape));
  };
  main.UserSysCommand(CMainDlg::IDM_ABOUTBOX);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(host.ended, std::vector<int>{IDCANCEL});
  EXPECT_EQ(main.VisiblePage(), shownBefore);
  EXPECT_TRUE(main.IsWindowVisible());
}

TEST_F(AboutDlgTest, EnterEndsItAndEachOpeningIsANewBox) {
  std::vector<const CDialog*> boxes;
  host.onModal = [&](CDialog& dialog) {
    boxes.push_back(&dialog);
    EXPECT_TRUE(dialog.IsCreated());
    EXPECT_TRUE(dialog.UserKey(IDC_STATIC, Key::Enter));
  };
  main.UserSysCommand(CMainDlg::IDM_ABOUTBOX);
  main.UserSysCommand(CMainDlg::IDM_ABOUTBOX);
  EXPECT_EQ(host.modalTemplates, (std::vector<int>{100, 100}));
  EXPECT_EQ(host.ended, (std::vector<int>{IDOK, IDOK}));
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(AboutDlgTest, F12DoesNothingWhileItIsOpen) {
  host.onModal = [&](CDialog& dialog) {
    // The hook sends F12 and returns without ending the box, so an entry in host.ended could only
    // come from that key.
    dialog.UserKey(IDC_STATIC, Key::F12);
    EXPECT_TRUE(host.shell.empty());
    EXPECT_TRUE(host.ended.empty()) << "F12 must not end the box either";
  };
  main.UserSysCommand(CMainDlg::IDM_ABOUTBOX);
  EXPECT_TRUE(host.shell.empty());
  // Nothing was clicked in this test, so the page from the start, 143, must still be showing.
  EXPECT_EQ(main.VisiblePage(), main.FindPage(143));
}

TEST(AboutTemplate, IconNameAndRightsLineWithTheFullVersionAndNoButton) {
  HeadlessHost host;
  CAboutDlg about;
  const DialogTemplate& t = about.Template();
  EXPECT_EQ(t.id, 100);
  EXPECT_EQ(t.width, 136);
  EXPECT_EQ(t.height, 44);
  EXPECT_EQ(t.style.kind, WindowKind::Popup);
  EXPECT_TRUE(t.style.caption);
  EXPECT_TRUE(t.style.systemMenu);
  std::vector<std::string> texts;
  for (const ControlTemplate& control : t.controls) {
    EXPECT_NE(control.kind, ControlKind::PushButton);
    if (control.kind == ControlKind::Picture) {
      EXPECT_EQ(control.picture, PictureKind::Icon);
      EXPECT_EQ(control.resource, 128);
    }
    // Collected in template order, which is why the checks below can tell the two texts apart by
    // index: the rights line with the version first, the product line second.
    if (control.kind == ControlKind::Static) texts.push_back(control.text);
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find(res::kVersion), std::string::npos);
  EXPECT_NE(texts[0].find("2026"), std::string::npos);
  EXPECT_EQ(texts[1], "Ohmbox V2.0");
  EXPECT_EQ(std::string(res::kProductLine), "Ohmbox V2.0");
}

}  // namespace
}  // namespace ohm
