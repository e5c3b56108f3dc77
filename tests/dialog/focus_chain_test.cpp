// Focus ownership and the tab order on a small window with one page in a frame: the focus is
// kept by the top level, an edit that loses it is told afterwards, and Tab walks the window
// with the visible page inside its frame.
#include "dialog/focus_chain.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "dialog/headless_host.h"
#include "dialog/recording_dialog.h"

namespace ohm {
namespace {

using testing_support::Received;
using testing_support::RecordingDialog;

enum : int { kNav = 1, kFrame = 2, kLast = 3, kEdit = 10, kLabel = 11, kButton = 12, kEdit2 = 13 };

const DialogTemplate kWindow{.id = 904,
                             .style = {.kind = WindowKind::Popup, .visible = true},
                             .controls = {
                                 {.id = kNav, .kind = ControlKind::PushButton},
                                 {.id = kFrame, .kind = ControlKind::GroupBox},
                                 {.id = kLast, .kind = ControlKind::PushButton},
                             }};
const DialogTemplate kPage{.id = 905,
                           .style = {.visible = true},
                           .controls = {
                               {.id = kEdit, .kind = ControlKind::Edit},
                               {.id = kLabel, .kind = ControlKind::Static},
                               {.id = kButton, .kind = ControlKind::PushButton},
                               {.id = kEdit2, .kind = ControlKind::Edit},
                           }};

class FocusChainTest : public testing::Test {
 protected:
  void SetUp() override {
    window.InitWindow();
    page.Create(window, kFrame);
  }
  std::vector<std::pair<CDialog*, int>> Walk(const std::vector<TabStop>& order) {
    std::vector<std::pair<CDialog*, int>> ids;
    for (const TabStop& stop : order) ids.emplace_back(stop.dialog, stop.control->id());
    return ids;
  }
  std::pair<CDialog*, int> Next(CDialog& from, int fromId, bool forward) {
    const auto stop = NextTabStop(TabOrder(window), from, fromId, forward);
    if (!stop) return {nullptr, IDC_STATIC};
    return {stop->dialog, stop->control->id()};
  }

  HeadlessHost host;
  RecordingDialog window{kWindow};
  RecordingDialog page{kPage};
};

TEST_F(FocusChainTest, TheTopLevelKeepsTheFocusForEveryDialogInIt) {
  EXPECT_EQ(window.GetFocusId(), kNav);  // the first control that takes it, at creation
  page.SetFocusTo(page, kEdit);
  EXPECT_EQ(window.GetFocusDialog(), &page);
  EXPECT_EQ(window.GetFocusId(), kEdit);
  EXPECT_EQ(page.GetFocusDialog(), &page);
  EXPECT_EQ(page.GetFocusId(), kEdit);
}

TEST_F(FocusChainTest, AnEditLosingTheFocusIsToldAfterItMoved) {
  page.SetFocusTo(page, kEdit);
  page.SetFocusTo(page, kEdit);  // already there: nothing
  window.SetFocusTo(window, kLast);
  page.SetFocusTo(page, kButton);  // a button losing the focus sends nothing
  page.SetFocusTo(page, kEdit2);
  page.SetFocusTo(page, IDC_STATIC);
  // The kill-focus goes to the dialog that owns the edit, and sees the new owner's control.
  EXPECT_EQ(page.received, (std::vector<Received>{{kEdit, Notify::KillFocus, kLast},
                                                  {kEdit2, Notify::KillFocus, IDC_STATIC}}));
  EXPECT_TRUE(window.received.empty());
}

TEST_F(FocusChainTest, TabOrderPutsAVisiblePageRightAfterItsFrame) {
  EXPECT_EQ(Walk(TabOrder(window)), (std::vector<std::pair<CDialog*, int>>{{&window, kNav},
                                                                           {&window, kFrame},
                                                                           {&page, kEdit},
                                                                           {&page, kLabel},
                                                                           {&page, kButton},
                                                                           {&page, kEdit2},
                                                                           {&window, kLast}}));
  page.ShowWindow(SW_HIDE);
  EXPECT_EQ(Walk(TabOrder(window)), (std::vector<std::pair<CDialog*, int>>{
                                        {&window, kNav}, {&window, kFrame}, {&window, kLast}}));
}

TEST_F(FocusChainTest, NextStopSkipsWhatCannotTakeTheFocusAndWraps) {
  const struct {
    CDialog* from;
    int fromId;
    bool forward;
    CDialog* dialog;
    int id;
  } cases[] = {
      {&window, kNav, true, &page, kEdit},           // the frame takes no focus
      {&page, kEdit, true, &page, kButton},          // nor does a label
      {&page, kEdit2, true, &window, kLast},         // out of the page, back into the window
      {&window, kLast, true, &window, kNav},         // wraps round
      {&window, kNav, false, &window, kLast},        // wraps round backwards
      {&page, kEdit, false, &window, kNav},          // back out of the page
      {&window, IDC_STATIC, true, &window, kNav},    // from nowhere: the start
      {&window, IDC_STATIC, false, &window, kLast},  // from nowhere backwards: the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Next(*c.from, c.fromId, c.forward), std::make_pair(c.dialog, c.id))
        << c.fromId << (c.forward ? " Tab" : " BackTab");
  }
}

TEST_F(FocusChainTest, NextStopLeavesOutDisabledHiddenAndUnshownControls) {
  page.GetDlgItem(kButton)->EnableWindow(false);
  page.GetDlgItem(kEdit2)->ShowWindow(SW_HIDE);
  EXPECT_EQ(Next(page, kEdit, true), std::make_pair(static_cast<CDialog*>(&window), +kLast));
  // A page that is hidden is not in the order at all; with no stop left, there is nowhere to go.
  page.ShowWindow(SW_HIDE);
  window.GetDlgItem(kNav)->EnableWindow(false);
  window.GetDlgItem(kLast)->EnableWindow(false);
  EXPECT_EQ(Next(window, kNav, true), std::make_pair(static_cast<CDialog*>(nullptr), +IDC_STATIC));
}

}  // namespace
}  // namespace ohm
