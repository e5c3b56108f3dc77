// What a user can do to a dialog and what each action sets off: refused actions change
// nothing, accepted ones move the focus before the notification, check boxes and radio groups
// change as a desktop's do, typing follows the focus, and keys go through the filters first.
#include "dialog/user_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/headless_host.h"
#include "dialog/recording_dialog.h"

namespace ohm {
namespace {

using testing_support::Received;
using testing_support::RecordingDialog;

// A page with one control of each interesting sort sits in the frame of a window, and the tests
// act on it through the User calls, whose result says whether the action was accepted. Both
// dialogs record each notification together with the focus owner at that moment, so comparing one
// list checks the order of notifications and the order of focus moves at once. Hooks on the
// dialogs stand in for page code that reacts while an action is still running.
enum : int {
  kFrame = 1,
  kEdit = 10,
  kReadOnly = 11,
  kMultiLine = 12,
  kList = 13,
  kCheck = 14,
  kRadioA = 15,
  kRadioB = 16,
  kButton = 17,
  kDisabled = 18,
  kHidden = 19,
  kLink = 20,
  kLabel = 21,
  kEdit2 = 22,
  kBox = 23,
};

const DialogTemplate kWindow{.id = 906,
                             .style = {.kind = WindowKind::Popup, .visible = true},
                             .controls = {{.id = kFrame, .kind = ControlKind::GroupBox}}};
// The order of the controls matters: the radio buttons follow each other with the group flag on
// the first, and the Tab test relies on only a plain label standing between the link and kEdit2.
const DialogTemplate kPage{
    .id = 907,
    .style = {.visible = true},
    .controls = {
        {.id = kEdit, .kind = ControlKind::Edit},
        {.id = kReadOnly, .kind = ControlKind::Edit, .readOnly = true},
        {.id = kMultiLine, .kind = ControlKind::Edit, .multiLine = true},
        {.id = kList, .kind = ControlKind::ComboBox, .items = {"uF", "nF", "pF"}},
        {.id = kCheck, .kind = ControlKind::CheckBox},
        {.id = kRadioA, .kind = ControlKind::RadioButton, .group = true},
        {.id = kRadioB, .kind = ControlKind::RadioButton},
        {.id = kButton, .kind = ControlKind::PushButton},
        {.id = kDisabled, .kind = ControlKind::PushButton, .disabled = true},
        {.id = kHidden, .kind = ControlKind::PushButton, .hidden = true},
        {.id = kLink, .kind = ControlKind::Static, .notify = true},
        {.id = kLabel, .kind = ControlKind::Static},
        {.id = kEdit2, .kind = ControlKind::Edit, .text = "12"},
        {.id = kBox, .kind = ControlKind::GroupBox},
    }};

class UserInputTest : public testing::Test {
 protected:
  // The page becomes a child of the window, so hiding the window also stops actions on the page,
  // and the window's key filter gets keys that the page's filter lets through.
  void SetUp() override {
    window.InitWindow();
    page.Create(window, kFrame);
  }
  // The id must be one of the page's controls, since the result of the lookup is dereferenced
  // unchecked.
  const ControlState& State(int id) { return *page.FindControl(id); }

  // Declared first so that the host exists before the dialogs are constructed and until they are
  // destroyed.
  HeadlessHost host;
  RecordingDialog window{kWindow};
  RecordingDialog page{kPage};
};

TEST_F(UserInputTest, ActionsAUserCouldNotDoAreRefusedAndChangeNothing) {
  // The focus gets a known owner and the record is emptied, so the checks at the end can tell that
  // no refused action moved the one or added to the other.
  page.UserFocus(kEdit);
  page.received.clear();
  // The actions run while this array is being initialised, from top to bottom; the loop only reads
  // their results. The list has three items, 0 to 2, so 3 is the first index past its end.
  const struct {
    const char* what;
    bool done;
  } cases[] = {
      {"click a disabled button", page.UserClick(kDisabled)},
      {"click a hidden button", page.UserClick(kHidden)},
      {"click a plain label", page.UserClick(kLabel)},
      {"click an edit", page.UserClick(kEdit2)},
      {"click an unknown control", page.UserClick(99)},
      {"type into a read-only edit", page.UserSetText(kReadOnly, "1")},
      {"type into a list", page.UserSetText(kList, "nF")},
      {"pick an item past the end", page.UserSelect(kList, 3)},
      {"pick no item", page.UserSelect(kList, -1)},
      {"focus a group box", page.UserFocus(kBox)},
      {"blur a button", page.UserBlur(kButton)},
      {"a key on a hidden button", page.UserKey(kHidden, Key::Enter)},
  };
  for (const auto& c : cases) EXPECT_FALSE(c.done) << c.what;
  EXPECT_TRUE(page.received.empty());
  EXPECT_EQ(page.GetFocusId(), kEdit);
  EXPECT_EQ(State(kReadOnly).text, "");
  EXPECT_EQ(State(kList).selection, -1);
}

TEST_F(UserInputTest, NothingReachesAPageThatIsNotShown) {
  page.ShowWindow(SW_HIDE);
  EXPECT_FALSE(page.UserClick(kButton));
  EXPECT_FALSE(page.UserSetText(kEdit, "5"));
  EXPECT_FALSE(page.UserSelect(kList, 0));
  EXPECT_FALSE(page.UserFocus(kEdit));
  // The page is shown again so that the next refusal can come only from the hidden window.
  page.ShowWindow(SW_SHOW);
  window.ShowWindow(SW_HIDE);  // nor one whose window is hidden
  EXPECT_FALSE(page.UserClick(kButton));
  EXPECT_TRUE(page.received.empty());
}

TEST_F(UserInputTest, AClickMovesTheFocusFirstThenChangesTheButtonThenNotifies) {
  page.UserFocus(kEdit);
  ASSERT_TRUE(page.UserClick(kCheck));
  EXPECT_EQ(State(kCheck).checked, 1);
  ASSERT_TRUE(page.UserClick(kCheck));
  EXPECT_EQ(State(kCheck).checked, 0);
  // B is pressed before A, so that A's press has a checked button to clear.
  ASSERT_TRUE(page.UserClick(kRadioB));
  ASSERT_TRUE(page.UserClick(kRadioA));
  EXPECT_EQ(State(kRadioA).checked, 1);
  EXPECT_EQ(State(kRadioB).checked, 0);
  // A link label reports its click and leaves the focus where it was.
  ASSERT_TRUE(page.UserClick(kLink));
  // The edit's KillFocus already sees the focus on the check box, so the move comes before the
  // notification. The second click on the box moves nothing, and leaving the box or a radio button
  // adds no KillFocus.
  EXPECT_EQ(page.received, (std::vector<Received>{{kEdit, Notify::KillFocus, kCheck},
                                                  {kCheck, Notify::Clicked, kCheck},
                                                  {kCheck, Notify::Clicked, kCheck},
                                                  {kRadioB, Notify::Clicked, kRadioB},
                                                  {kRadioA, Notify::Clicked, kRadioA},
                                                  {kLink, Notify::Clicked, kRadioA}}));
}

TEST_F(UserInputTest, PickingAnItemShowsItAndNotifiesEvenWhenItIsTheSameOne) {
  ASSERT_TRUE(page.UserSelect(kList, 1));
  EXPECT_EQ(State(kList).selection, 1);
  // The list's text follows its selection: index 1 of uF, nF, pF is nF.
  EXPECT_EQ(State(kList).text, "nF");
  ASSERT_TRUE(page.UserSelect(kList, 1));
  EXPECT_EQ(page.received, (std::vector<Received>{{kList, Notify::SelChange, kList},
                                                  {kList, Notify::SelChange, kList}}));
}

TEST_F(UserInputTest, TypingLeavesTheCaretAfterTheTextAndBlurSendsTheKillFocus) {
  ASSERT_TRUE(page.UserSetText(kEdit, "4.7千"));
  EXPECT_EQ(State(kEdit).text, "4.7千");
  // The caret counts characters, not bytes: the text has four characters but takes six bytes in
  // UTF-8.
  EXPECT_EQ(State(kEdit).selStart, 4);
  EXPECT_EQ(State(kEdit).selEnd, 4);
  EXPECT_EQ(page.GetFocusId(), kEdit);
  ASSERT_TRUE(page.UserBlur(kEdit));
  EXPECT_EQ(page.GetFocusId(), IDC_STATIC);
  // Typing itself adds no entry. The focus is already gone, shown as IDC_STATIC, when the
  // KillFocus arrives.
  EXPECT_EQ(page.received, (std::vector<Received>{{kEdit, Notify::KillFocus, IDC_STATIC}}));
}

TEST_F(UserInputTest, TypingGoesWhereTheFocusIsWhenTheFieldLeftMovedIt) {
  // The field left rejects its text and takes the focus back, as a failed pull does.
  page.onCommand = [&](int id, Notify code) {
    if (id == kEdit && code == Notify::KillFocus) page.GetDlgItem(kEdit)->SetFocus();
  };
  page.UserSetText(kEdit, "abc");
  // The focus moves to kEdit2, the KillFocus of kEdit makes the hook take it back, and only then
  // is the text written. So "5" replaces "abc" in kEdit, kEdit2 keeps "12", and the action still
  // counts as done.
  ASSERT_TRUE(page.UserSetText(kEdit2, "5"));
  EXPECT_EQ(State(kEdit).text, "5");
  EXPECT_EQ(State(kEdit2).text, "12");
  EXPECT_EQ(page.GetFocusId(), kEdit);
}

TEST_F(UserInputTest, KeysGoThroughTheFiltersFromThePageOutwardsFirst) {
  std::vector<std::string> filters;
  page.filter = [&](const MSG& msg) {
    filters.push_back("page");
    return msg.key == Key::F12;
  };
  window.filter = [&](const MSG& msg) {
    filters.push_back("window");
    return msg.key == Key::F1;
  };
  EXPECT_TRUE(page.UserKey(kEdit, Key::F12));
  EXPECT_TRUE(page.UserKey(kEdit, Key::F1));
  EXPECT_FALSE(page.UserKey(kEdit, Key::Other));  // typing: the edit takes it
  // A filter that returns true ends the key's way: F12 stops at the page, F1 at the window, and
  // the third key passes both.
  EXPECT_EQ(filters, (std::vector<std::string>{"page", "page", "window", "page", "window"}));
  EXPECT_TRUE(page.received.empty());
}

TEST_F(UserInputTest, TheDialogsOwnKeysAfterTheFilters) {
  EXPECT_TRUE(page.UserKey(kButton, Key::Enter));      // presses the button
  EXPECT_TRUE(page.UserKey(kCheck, Key::Space));       // toggles the check box
  EXPECT_TRUE(page.UserKey(kLink, Key::Space));        // follows the link
  EXPECT_FALSE(page.UserKey(kEdit, Key::Space));       // a space typed into the edit
  EXPECT_FALSE(page.UserKey(kMultiLine, Key::Enter));  // a new line in the edit
  EXPECT_EQ(State(kCheck).checked, 1);
  // Space on the link leaves the focus on the check box, as a click does. The two keys left to the
  // edits add no entry.
  EXPECT_EQ(page.received, (std::vector<Received>{{kButton, Notify::Clicked, kButton},
                                                  {kCheck, Notify::Clicked, kCheck},
                                                  {kLink, Notify::Clicked, kCheck}}));
  EXPECT_TRUE(page.UserKey(kEdit, Key::Enter));  // not a button: the dialog's OK
  // Escape needs no control: IDC_STATIC means that none has the focus.
  EXPECT_TRUE(page.UserKey(IDC_STATIC, Key::Escape));
  EXPECT_EQ(page.oks, 1);
  EXPECT_EQ(page.cancels, 1);
}

TEST_F(UserInputTest, TabSelectsTheWholeTextOfTheEditItReaches) {
  page.UserFocus(kLink);
  ASSERT_TRUE(page.UserKey(kLink, Key::Tab));
  // Tab passes over the plain label after the link and stops at kEdit2, whose two characters are
  // then selected from 0 to 2.
  EXPECT_EQ(page.GetFocusId(), kEdit2);
  EXPECT_EQ(State(kEdit2).selStart, 0);
  EXPECT_EQ(State(kEdit2).selEnd, 2);
}

TEST_F(UserInputTest, AUserActionIsRunningOnlyWhileItsHandlerRuns) {
  std::vector<bool> during;
  page.onCommand = [&](int, Notify) { during.push_back(IsUserActionRunning()); };
  EXPECT_FALSE(IsUserActionRunning());
  page.UserClick(kButton);
  page.UserSelect(kList, 0);
  page.UserSysCommand(0x10);
  // A notification the page code sets off itself is not the user's.
  page.OnCommand(kButton, Notify::Clicked);
  // The entries come from the click, the pick and the direct call. The system command adds none,
  // as it does not reach OnCommand here.
  EXPECT_EQ(during, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(IsUserActionRunning());
}

}  // namespace
}  // namespace ohm
