// Data exchange on a small dialog: the binding order, where a failed pull stops, what the
// framework tells the user, and the push that puts the previous value back.
#include "dialog/data_exchange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dialog/dialog.h"
#include "dialog/headless_host.h"

namespace ohm {
namespace {

// Runs pushes and pulls through one dialog whose DoDataExchange binds its fields, list, radio
// group and check box to plain members. UpdateData(false) writes the members into the controls,
// and UpdateData(true) reads them back in binding order until one is rejected. A rejection shows
// up in three places: the return value, host.messages and the focused control. The fields first,
// ranged and last lie before, at and after the range check, which lets a test see how far a pull
// got. SetUp calls InitWindow, so each test begins with the defaults already shown.
enum : int {
  kFirst = 10,
  kRanged = 11,
  kLast = 12,
  kWhole = 13,
  kName = 14,
  kList = 15,
  kRadioA = 16,
  kRadioB = 17,
  kCheck = 18,
  kButton = 19
};

const DialogTemplate& FixtureTemplate() {
  // Static because the base class constructor takes a reference to it before the members of
  // Fixture exist; all fixtures share it.
  static const DialogTemplate t{
      .id = 900,
      .style = {.kind = WindowKind::Popup, .visible = true},
      .controls = {
          {.id = kFirst, .kind = ControlKind::Edit, .rect = {0, 0, 40, 12}},
          {.id = kRanged, .kind = ControlKind::Edit, .rect = {0, 14, 40, 12}},
          {.id = kLast, .kind = ControlKind::Edit, .rect = {0, 28, 40, 12}},
          {.id = kWhole, .kind = ControlKind::Edit, .rect = {0, 42, 40, 12}},
          {.id = kName, .kind = ControlKind::Edit, .rect = {0, 56, 40, 12}},
          {.id = kList,
           .kind = ControlKind::ComboBox,
           .rect = {0, 70, 40, 12},
           .items = {"a", "b", "c"}},
          {.id = kRadioA,
           .kind = ControlKind::RadioButton,
           .text = "A",
           .rect = {50, 0, 40, 10},
           .group = true},
          {.id = kRadioB, .kind = ControlKind::RadioButton, .text = "B", .rect = {50, 12, 40, 10}},
          {.id = kCheck, .kind = ControlKind::CheckBox, .text = "C", .rect = {50, 24, 40, 10}},
          {.id = kButton, .kind = ControlKind::PushButton, .text = "Go", .rect = {50, 36, 40, 12}},
      }};
  return t;
}

class Fixture : public CDialog {
 public:
  Fixture() : CDialog(FixtureTemplate()) {}
  // Serves both directions, with pDX telling which one is running. The order of the lines is part
  // of the behaviour, since a rejected pull leaves every later member untouched.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kFirst, first);
    DDX_Text(pDX, kRanged, ranged);
    // The check names no control, yet a rejection puts the focus on kRanged, so it has to come
    // right after the DDX_Text of that field.
    DDV_MinMaxDouble(pDX, ranged, 0, 1e20);
    DDX_Text(pDX, kLast, last);
    DDX_Text(pDX, kWhole, whole);
    DDX_Text(pDX, kName, name);
    DDX_CBIndex(pDX, kList, list);
    // Takes the first button of the group and exchanges a zero-based position: 0 is kRadioA, 1 is
    // kRadioB.
    DDX_Radio(pDX, kRadioA, radio);
    DDX_Check(pDX, kCheck, check);
  }
  // Initialised after the base constructor has run, so the first push has to wait for InitWindow.
  double first = 1;
  double ranged = 2;
  double last = 3;
  std::uint32_t whole = 4;
  std::string name = "x";
  int list = 1;
  int radio = 1;
  int check = 1;
};

class DataExchangeTest : public testing::Test {
 protected:
  void SetUp() override { dialog.InitWindow(); }
  std::string Text(int id) { return dialog.FindControl(id)->text; }
  // Sets the text directly on the control, unlike UserSetText, which refuses a field the user
  // cannot reach.
  void Type(int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }

  HeadlessHost host;
  Fixture dialog;
};

TEST_F(DataExchangeTest, InitialisationPushShowsEveryDefault) {
  EXPECT_EQ(Text(kFirst), "1");
  EXPECT_EQ(Text(kWhole), "4");
  EXPECT_EQ(Text(kName), "x");
  EXPECT_EQ(dialog.FindControl(kList)->selection, 1);
  EXPECT_EQ(Text(kList), "b");
  EXPECT_EQ(dialog.FindControl(kRadioA)->checked, 0);
  EXPECT_EQ(dialog.FindControl(kRadioB)->checked, 1);
  EXPECT_EQ(dialog.FindControl(kCheck)->checked, 1);
}

TEST_F(DataExchangeTest, PullReadsEveryKindAndPushNormalisesNumbers) {
  // Surrounding blanks, an exponent, a missing fraction and a missing leading zero are all
  // accepted.
  Type(kFirst, " 1e+3 ");
  Type(kRanged, "5.");
  Type(kLast, "-.5");
  // The largest value 32 unsigned bits can hold; one more is refused, as the whole-number test
  // shows.
  Type(kWhole, "4294967295");
  Type(kName, "新");
  CComboBox(&dialog, kList).SetCurSel(2);
  CButton(&dialog, kRadioA).SetCheck(1);
  // Cleared explicitly so that exactly one button of the group is checked when the pull looks for
  // the position.
  CButton(&dialog, kRadioB).SetCheck(0);
  CButton(&dialog, kCheck).SetCheck(0);
  EXPECT_EQ(dialog.UpdateData(true), true);
  EXPECT_EQ(dialog.first, 1000);
  EXPECT_EQ(dialog.ranged, 5);
  EXPECT_EQ(dialog.last, -0.5);
  EXPECT_EQ(dialog.whole, 4294967295u);
  EXPECT_EQ(dialog.name, "新");
  EXPECT_EQ(dialog.list, 2);
  EXPECT_EQ(dialog.radio, 0);
  EXPECT_EQ(dialog.check, 0);
  EXPECT_TRUE(host.messages.empty());
  // The push writes the text anew from the value, so the typed form " 1e+3 " is replaced by
  // "1000".
  dialog.UpdateData(false);
  EXPECT_EQ(Text(kFirst), "1000");
  EXPECT_EQ(Text(kLast), "-0.5");
}

TEST_F(DataExchangeTest, RejectedNumberStopsThePullThere) {
  Type(kFirst, "7");
  Type(kRanged, "abc");
  Type(kLast, "9");
  EXPECT_EQ(dialog.UpdateData(true), false);
  EXPECT_EQ(dialog.first, 7);   // bound before: updated
  EXPECT_EQ(dialog.ranged, 2);  // rejected: keeps its value
  EXPECT_EQ(dialog.last, 3);    // bound after: untouched
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Number);
  EXPECT_EQ(host.messages[0].text, NotANumberMessage());
  EXPECT_EQ(host.messages[0].caption, "ohmbox");
  EXPECT_EQ(dialog.GetFocusId(), kRanged);
  const ControlState* rejected = dialog.FindControl(kRanged);
  EXPECT_EQ(rejected->selStart, 0);
  // The selection covers all three characters of "abc", so typing replaces the rejected text.
  EXPECT_EQ(rejected->selEnd, 3);
  // The handler carries on and pushes: the previous value replaces the rejected text.
  dialog.UpdateData(false);
  EXPECT_EQ(Text(kRanged), "2");
  EXPECT_EQ(Text(kLast), "3");
}

TEST_F(DataExchangeTest, OutOfRangeValueIsStoredThenRejected) {
  Type(kRanged, "-1");
  Type(kLast, "9");
  EXPECT_EQ(dialog.UpdateData(true), false);
  // The number was valid and had been stored before the range check ran. After a false return the
  // member may therefore be out of range, whereas text that is not a number leaves the old value.
  EXPECT_EQ(dialog.ranged, -1);
  EXPECT_EQ(dialog.last, 3);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Range);
  EXPECT_EQ(host.messages[0].text, "请输入一个介于 0 和 1e+20 之间的数字。");
  EXPECT_EQ(dialog.GetFocusId(), kRanged);
}

TEST_F(DataExchangeTest, AnInfiniteResultShownInAFieldReadsBackAsItself) {
  dialog.first = std::numeric_limits<double>::infinity();
  dialog.ranged = std::numeric_limits<double>::quiet_NaN();
  dialog.UpdateData(false);
  ASSERT_EQ(Text(kFirst), "∞");
  ASSERT_EQ(Text(kRanged), "无意义");
  // NaN in ranged passes the range check as well, so the pull runs to its end without a message.
  EXPECT_EQ(dialog.UpdateData(true), true);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(std::isinf(dialog.first));
  EXPECT_TRUE(std::isnan(dialog.ranged));
  // Typed by the user, the same sign is not a number.
  dialog.first = 1;
  // The text equals what the push wrote for infinity, but it now arrives from outside while the
  // member holds 1, and it is refused.
  Type(kFirst, "∞");
  host.messages.clear();
  EXPECT_EQ(dialog.UpdateData(true), false);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].kind, MessageKind::Number);
}

TEST_F(DataExchangeTest, WholeNumberFieldRejectsSignsAndFractions) {
  // The last text is 2 to the 32nd, one above the maximum; the empty text counts as an error, not
  // as zero. The fields bound earlier hold valid defaults, so each pull gets as far as kWhole and
  // fails there.
  for (const char* text : {"-1", "2.5", "", "4294967296"}) {
    host.messages.clear();
    Type(kWhole, text);
    EXPECT_EQ(dialog.UpdateData(true), false) << text;
    ASSERT_EQ(host.messages.size(), 1u) << text;
    EXPECT_EQ(host.messages[0].kind, MessageKind::Whole) << text;
    // A rejected text is never stored, so the default survives all four rounds.
    EXPECT_EQ(dialog.whole, 4u) << text;
  }
}

TEST_F(DataExchangeTest, PushIncludesDisabledAndHiddenControlsAndKeepsTheirState) {
  dialog.GetDlgItem(kFirst)->EnableWindow(false);
  dialog.GetDlgItem(kLast)->ShowWindow(SW_HIDE);
  dialog.first = 42;
  dialog.last = 43;
  // The push ignores whether a control is enabled or visible, so a field that is shown again later
  // already holds the current value.
  dialog.UpdateData(false);
  EXPECT_EQ(Text(kFirst), "42");
  EXPECT_EQ(Text(kLast), "43");
  EXPECT_FALSE(dialog.FindControl(kFirst)->enabled);
  EXPECT_FALSE(dialog.FindControl(kLast)->visible);
}

TEST_F(DataExchangeTest, UserInputFollowsWhatADesktopAllows) {
  // The default selects kRadioB, so this click must also clear it: a user's click keeps the group
  // exclusive.
  EXPECT_TRUE(dialog.UserClick(kRadioA));
  EXPECT_EQ(dialog.FindControl(kRadioA)->checked, 1);
  EXPECT_EQ(dialog.FindControl(kRadioB)->checked, 0);
  EXPECT_TRUE(dialog.UserClick(kCheck));
  // A click toggles the box, which started checked.
  EXPECT_EQ(dialog.FindControl(kCheck)->checked, 0);
  dialog.GetDlgItem(kButton)->EnableWindow(false);
  EXPECT_FALSE(dialog.UserClick(kButton));
  dialog.GetDlgItem(kFirst)->ShowWindow(SW_HIDE);
  EXPECT_FALSE(dialog.UserSetText(kFirst, "5"));
  // The list has three items, so index 7 is refused.
  EXPECT_FALSE(dialog.UserSelect(kList, 7));
  EXPECT_FALSE(dialog.UserClick(999));
}

}  // namespace
}  // namespace ohm
