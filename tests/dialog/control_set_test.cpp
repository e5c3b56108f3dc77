// The control set on its own: the initial state it builds from a template, lookups by number,
// the radio groups, the first control that takes the focus, and the missing-binding record.
#include "dialog/control_set.h"

#include <gtest/gtest.h>

#include <vector>

namespace ohm {
namespace {

// Builds a ControlSet from one small template and checks the states it creates and the lookups
// over them. The order of the template entries carries meaning: it is the tab order, it decides
// where a radio group starts and ends, and it decides which control is found first for the focus.
// The fixture keeps the template alive beside the set, because each state points back at its
// template entry. Every test starts from a fresh build, so changes to a state do not carry over.
DialogTemplate Template() {
  return DialogTemplate{
      .id = 901,
      .controls = {
          {.kind = ControlKind::Static, .text = "标签"},
          {.id = 10, .kind = ControlKind::Edit, .text = "1.5", .disabled = true},
          {.id = 11, .kind = ControlKind::Edit, .hidden = true, .readOnly = true},
          {.id = 12, .kind = ControlKind::ComboBox, .text = "ignored", .items = {"Ω", "KΩ"}},
          {.id = 20, .kind = ControlKind::RadioButton, .group = true},
          {.id = 21, .kind = ControlKind::RadioButton},
          {.id = 22, .kind = ControlKind::RadioButton},
          {.id = 23, .kind = ControlKind::RadioButton, .group = true},
          {.id = 24, .kind = ControlKind::RadioButton},
          {.id = 30, .kind = ControlKind::CheckBox},
          {.id = 25, .kind = ControlKind::RadioButton},  // after a check box: a run of its own
          {.id = 40, .kind = ControlKind::PushButton, .tabStop = false},
          {.id = 41, .kind = ControlKind::PushButton},
      }};
}

class ControlSetTest : public testing::Test {
 protected:
  void SetUp() override { controls.Build(tpl, nullptr); }
  // Reduces the group to its numbers, so a result can be compared with a plain list; a control
  // with no group gives an empty one.
  std::vector<int> GroupOf(int id) {
    std::vector<int> ids;
    for (const ControlState* state : controls.RadioGroupOf(id)) ids.push_back(state->id());
    return ids;
  }
  // Declared before the set so that it is destroyed after it, since the states hold pointers into
  // its controls.
  const DialogTemplate tpl = Template();
  ControlSet controls;
};

TEST_F(ControlSetTest, BuildsTheInitialStateOfEveryControlInTabOrder) {
  ASSERT_EQ(controls.States().size(), tpl.controls.size());
  for (std::size_t i = 0; i < tpl.controls.size(); ++i) {
    // Compares addresses, not contents: the state refers to the template's own entry and holds no
    // copy.
    EXPECT_EQ(controls.States()[i].tpl, &tpl.controls[i]);
  }
  const ControlState& disabled = *controls.Find(10);
  EXPECT_EQ(disabled.text, "1.5");
  EXPECT_FALSE(disabled.enabled);
  EXPECT_TRUE(disabled.visible);
  const ControlState& hidden = *controls.Find(11);
  EXPECT_FALSE(hidden.visible);
  EXPECT_TRUE(hidden.readOnly);
  // A drop-down list starts with its items and nothing selected, so it shows no text.
  const ControlState& list = *controls.Find(12);
  EXPECT_EQ(list.items, (std::vector<std::string>{"Ω", "KΩ"}));
  EXPECT_EQ(list.selection, -1);
  // The template's text "ignored" does not come through for a drop-down list.
  EXPECT_EQ(list.text, "");
}

TEST_F(ControlSetTest, FindsControlsAndHandlesByNumberButNeverTheUnaddressedOnes) {
  // The label, which sets no number, is among the states, yet this lookup gives null instead of
  // the first such control.
  EXPECT_EQ(controls.Find(IDC_STATIC), nullptr);
  EXPECT_EQ(controls.Handle(IDC_STATIC), nullptr);
  EXPECT_EQ(controls.Find(99), nullptr);
  EXPECT_EQ(controls.Handle(99), nullptr);
  for (int id : {10, 12, 41}) {
    ASSERT_NE(controls.Find(id), nullptr) << id;
    EXPECT_EQ(controls.Find(id)->id(), id);
    ASSERT_NE(controls.Handle(id), nullptr) << id;
    EXPECT_EQ(controls.Handle(id)->GetDlgCtrlID(), id);
  }
}

// The whole run is returned whichever member is asked for: 21 gives 20, 21 and 22, because 23
// starts a new group. The check box 30 ends the run of 23 and 24, so 25 stands alone although it
// sets no group flag. A control that is not a radio button and an unknown number both give an
// empty list.
TEST_F(ControlSetTest, RadioGroupIsTheRunBetweenGroupStarts) {
  const struct {
    int id;
    std::vector<int> group;
  } cases[] = {
      {20, {20, 21, 22}}, {21, {20, 21, 22}}, {22, {20, 21, 22}}, {23, {23, 24}},
      {24, {23, 24}},     {25, {25}},         {30, {}},           {99, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(GroupOf(c.id), c.group) << c.id;
}

TEST_F(ControlSetTest, FirstFocusableSkipsLabelsDisabledHiddenAndNonTabStops) {
  ASSERT_NE(controls.FirstFocusable(), nullptr);
  // 10 is disabled and 11 is hidden, so the drop-down list is the first that qualifies.
  EXPECT_EQ(controls.FirstFocusable()->id(), 12);
  for (int id : {12, 20, 21, 22, 23, 24, 30, 25}) controls.Find(id)->enabled = false;
  ASSERT_NE(controls.FirstFocusable(), nullptr);
  EXPECT_EQ(controls.FirstFocusable()->id(), 41);  // 40 is not a tab stop
  controls.Find(41)->visible = false;
  // With no candidate left the result is null, so a caller has to check it.
  EXPECT_EQ(controls.FirstFocusable(), nullptr);
}

TEST_F(ControlSetTest, MissingBindingsAreRecordedOnceEachInOrderAndABuildKeepsThem) {
  controls.ReportMissing(77);
  controls.ReportMissing(78);
  controls.ReportMissing(77);
  EXPECT_EQ(controls.Missing(), (std::vector<int>{77, 78}));
  // A rebuild restores the template's state; the bindings' faults stay recorded.
  controls.Find(10)->text = "typed";
  controls.Build(tpl, nullptr);
  EXPECT_EQ(controls.Find(10)->text, "1.5");
  EXPECT_EQ(controls.Missing(), (std::vector<int>{77, 78}));
}

}  // namespace
}  // namespace ohm
