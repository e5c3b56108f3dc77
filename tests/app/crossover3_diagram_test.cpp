// The three-way page's "显示图": a modal schematic window above everything, with an empty title
// and a close box, that leaves the page exactly as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/end_recording_host.h"
#include "app/main_dlg.h"
#include "dialog/headless_host.h"
#include "pages/speaker/crossover3_page.h"
#include "pages/speaker/crossover_diagram_dlg.h"

namespace ohm {
namespace {

using test::EndRecordingHost;

// Checks that opening the schematic leaves the three-way page untouched. Snapshot copies the state
// of each control into plain values, and the tests compare such copies from before, during and
// after the modal run. The window opens on a click on 1384, and the host runs the onModal hook
// while it is up, so the hook has to be set before that click.
struct ControlSnapshot {
  int id;
  std::string text;
  bool enabled;
  bool visible;
  int checked;
  friend bool operator==(const ControlSnapshot&, const ControlSnapshot&) = default;
};

// Copies the texts instead of keeping pointers, because the controls are live and would compare
// equal to themselves after a change. Vector equality also catches a control added, removed or
// moved.
std::vector<ControlSnapshot> Snapshot(const CDialog& dialog) {
  std::vector<ControlSnapshot> out;
  for (const ControlState& c : dialog.Controls()) {
    out.push_back({c.id(), c.text, c.enabled, c.visible, c.checked});
  }
  return out;
}

class CrossoverDiagramTest : public testing::Test {
 protected:
  void SetUp() override {
    main.InitWindow();
    // This 1375 is a button of the main window; the 1375 typed into below is a field of the page.
    // Control numbers are only distinct within one template.
    ASSERT_TRUE(main.UserClick(1375));
    page = main.FindPage(CCrossover3Page::IDD);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsShownOnScreen());
  }
  // A failed ASSERT here leaves only this helper: the test is marked as failed but runs on.
  void Type(int id, const char* text) { ASSERT_TRUE(page->UserSetText(id, text)); }

  // Declared before main, so it is built first and destroyed last, and the host outlives the
  // windows.
  EndRecordingHost host;
  CMainDlg main;
  CDialog* page = nullptr;
};

TEST_F(CrossoverDiagramTest, OpensTheTopmostSchematicModallyAndEscClosesIt) {
  Type(1357, "400");
  Type(1358, "8");
  Type(1385, "600");
  Type(1386, "6");
  Type(1374, "3000");
  Type(1375, "6");
  Type(1359, "5000");
  Type(1360, "4");
  ASSERT_TRUE(page->UserClick(1371));
  ASSERT_TRUE(page->UserClick(1361));
  // The page now holds inputs and a computed result, so the snapshot would reveal a loss of
  // either.
  ASSERT_EQ(page->FindControl(1362)->text, "4.50");
  const std::vector<ControlSnapshot> before = Snapshot(*page);

  // Counts the runs of the hook, since its checks would pass unnoticed if it were never called.
  int seen = 0;
  host.onModal = [&](CDialog& dialog) {
    ++seen;
    EXPECT_NE(dynamic_cast<CCrossoverDiagramDlg*>(&dialog), nullptr);
    EXPECT_EQ(dialog.GetTemplateId(), 165);
    EXPECT_TRUE(dialog.IsModalRunning());
    EXPECT_EQ(dialog.GetParent(), nullptr);  // a window of its own, not a child of the page
    const DialogTemplate& t = dialog.Template();
    EXPECT_EQ(t.style.kind, WindowKind::Popup);
    EXPECT_TRUE(t.style.topmost);
    EXPECT_TRUE(t.style.caption);
    EXPECT_TRUE(t.style.systemMenu);  // the close box
    EXPECT_EQ(dialog.GetWindowText(), "");
    EXPECT_EQ(t.width, 161);
    EXPECT_EQ(t.height, 119);
    // Must hold before Controls()[0] is read. A failure returns from the hook only, skipping the
    // Escape below, so host.ended then stays empty as well.
    ASSERT_EQ(dialog.Controls().size(), 1u);
    const ControlTemplate& picture = *dialog.Controls()[0].tpl;
    EXPECT_EQ(picture.kind, ControlKind::Picture);
    EXPECT_EQ(picture.picture, PictureKind::Bitmap);
    EXPECT_EQ(picture.resource, 164);
    EXPECT_EQ(picture.rect.x, 7);
    EXPECT_EQ(picture.rect.y, 7);
    EXPECT_EQ(picture.rect.w, 149);
    EXPECT_EQ(picture.rect.h, 107);
    // While it is up the page waits, untouched.
    EXPECT_EQ(Snapshot(*page), before);
    EXPECT_TRUE(dialog.UserKey(IDC_STATIC, Key::Escape));
  };
  ASSERT_TRUE(page->UserClick(1384));

  EXPECT_EQ(seen, 1);
  EXPECT_EQ(host.modalTemplates, std::vector<int>{165});
  EXPECT_EQ(host.ended, std::vector<int>{IDCANCEL});
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Snapshot(*page), before);
  // A snapshot holds no focus, so it is checked separately: it has to be back on the button that
  // opened the window.
  EXPECT_EQ(main.GetFocusDialog(), page);
  EXPECT_EQ(main.GetFocusId(), 1384);
  EXPECT_EQ(main.VisiblePage(), page);
}

TEST_F(CrossoverDiagramTest, OpensWithInvalidInputsWithoutReadingThem) {
  Type(1357, "abc");
  Type(1360, "-4");
  const std::vector<ControlSnapshot> before = Snapshot(*page);
  host.onModal = [&](CDialog& dialog) {
    dialog.OnCancel();  // what the close box does
  };
  ASSERT_TRUE(page->UserClick(1384));
  ASSERT_TRUE(page->UserClick(1384));  // a fresh window each time

  EXPECT_EQ(host.modalTemplates, (std::vector<int>{165, 165}));
  EXPECT_EQ(host.ended, (std::vector<int>{IDCANCEL, IDCANCEL}));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Snapshot(*page), before);
  EXPECT_EQ(page->FindControl(1357)->text, "abc");
  // The result field is still empty: opening the window twice started no calculation on the bad
  // inputs.
  EXPECT_EQ(page->FindControl(1362)->text, "");
}

}  // namespace
}  // namespace ohm
