/*
 * Turns a user's click, typing, list choice or key into changes of control state and calls of the
 * dialog's handlers. Actions aimed at a control look it up and refuse an unreachable one before
 * they touch anything; accepted ones move the focus first, then change state and tell the dialog
 * what changed. Keys climb through PreTranslateMessage from this dialog to its parents, and what
 * no filter takes gets default handling, which may come back through Click. A shared depth counter
 * marks the time an action runs.
 */
#include "dialog/user_input.h"

#include "dialog/dialog.h"
#include "dialog/focus_chain.h"

namespace ohm {
namespace {

bool IsButtonKind(ControlKind kind) {
  return kind == ControlKind::PushButton || kind == ControlKind::CheckBox ||
         kind == ControlKind::RadioButton;
}

// How deep the program is inside handlers started by the user (a handler may show a message
// box, whose own loop lets the user act again).
int g_userActionDepth = 0;

// Counting instead of setting a flag keeps nested actions right: Enter on a push button gives 1 in
// PressKey, 2 in Click, then 1 again until PressKey returns. The destructor also covers the early
// returns.
class UserActionScope {
 public:
  UserActionScope() { ++g_userActionDepth; }
  ~UserActionScope() { --g_userActionDepth; }
  UserActionScope(const UserActionScope&) = delete;
  UserActionScope& operator=(const UserActionScope&) = delete;
};

bool UserCanReach(const CDialog& dialog, const ControlState* control) {
  return control != nullptr && control->enabled && control->visible && dialog.IsShownOnScreen();
}

bool CanTypeInto(const CDialog& dialog, const ControlState* control) {
  return UserCanReach(dialog, control) && !control->readOnly &&
         control->kind() == ControlKind::Edit;
}

void TypeInto(CDialog& dialog, ControlState& control, std::string_view text) {
  // Typing leaves the caret after the text, also when the text typed is the one it replaced.
  control.selStart = control.selEnd = CharacterCount(text);
  // Equal text moves only the caret and sends no kChangeText.
  if (control.text != text) {
    control.text = std::string(text);
    dialog.NotifyControl(control.id(), kChangeText);
  }
}

}  // namespace

bool IsUserActionRunning() { return g_userActionDepth > 0; }

bool UserInput::Click(int controlId) {
  const UserActionScope scope;
  ControlState* control = m_dialog.FindControl(controlId);
  if (!UserCanReach(m_dialog, control)) return false;
  const ControlKind kind = control->kind();
  const bool clickable =
      IsButtonKind(kind) ||
      ((kind == ControlKind::Static || kind == ControlKind::Picture) && control->tpl->notify);
  if (!clickable) return false;
  if (IsButtonKind(kind)) m_dialog.SetFocusTo(m_dialog, controlId);
  if (kind == ControlKind::CheckBox) {
    control->checked = control->checked ? 0 : 1;
    m_dialog.NotifyControl(controlId, kChangeChecked);
  } else if (kind == ControlKind::RadioButton) {
    // With A checked and B clicked, A goes from 1 to 0 and B from 0 to 1, each notified once,
    // while an unchecked C is left alone. Clicking the checked button again notifies nothing here,
    // yet OnCommand still runs below.
    for (ControlState* radio : m_dialog.RadioGroupOf(controlId)) {
      const int checked = radio == control ? 1 : 0;
      if (radio->checked != checked) {
        radio->checked = checked;
        m_dialog.NotifyControl(radio->id(), kChangeChecked);
      }
    }
  }
  // Comparing the count before and after the handler tells NotifyCommandEnded whether it moved
  // during this command, whatever was pushed earlier.
  const unsigned pushesBefore = m_dialog.PushCount();
  m_dialog.OnCommand(controlId, Notify::Clicked);
  m_dialog.NotifyCommandEnded(controlId, m_dialog.PushCount() != pushesBefore);
  return true;
}

bool UserInput::SetText(int controlId, std::string_view text) {
  const UserActionScope scope;
  ControlState* control = m_dialog.FindControl(controlId);
  if (!CanTypeInto(m_dialog, control)) return false;
  m_dialog.SetFocusTo(m_dialog, controlId);
  // The field that lost the focus may have answered with a message and taken the focus to
  // the field it rejected: the keys then go where the focus is now, as on a desktop.
  CDialog* focusDialog = m_dialog.GetFocusDialog();
  if (focusDialog != &m_dialog || m_dialog.GetFocusId() != controlId) {
    if (focusDialog == nullptr) return false;
    ControlState* focused = focusDialog->FindControl(m_dialog.GetFocusId());
    // The field that now has the focus must pass the same test; on refusal the text is dropped,
    // although the focus has already moved.
    if (!CanTypeInto(*focusDialog, focused)) return false;
    TypeInto(*focusDialog, *focused, text);
    return true;
  }
  TypeInto(m_dialog, *control, text);
  return true;
}

bool UserInput::Select(int controlId, int index) {
  const UserActionScope scope;
  ControlState* control = m_dialog.FindControl(controlId);
  if (!UserCanReach(m_dialog, control) || control->kind() != ControlKind::ComboBox) return false;
  if (index < 0 || index >= static_cast<int>(control->items.size())) return false;
  m_dialog.SetFocusTo(m_dialog, controlId);
  // Picking the current item again skips the change notification, but SelChange is still sent.
  if (control->selection != index) {
    control->selection = index;
    control->text = control->items[static_cast<std::size_t>(index)];
    m_dialog.NotifyControl(controlId, kChangeSelection | kChangeText);
  }
  m_dialog.OnCommand(controlId, Notify::SelChange);
  return true;
}

bool UserInput::Focus(int controlId) {
  const UserActionScope scope;
  ControlState* control = m_dialog.FindControl(controlId);
  if (!UserCanReach(m_dialog, control) || !CanTakeFocus(*control->tpl)) return false;
  m_dialog.SetFocusTo(m_dialog, controlId);
  return true;
}

bool UserInput::Blur(int controlId) {
  const UserActionScope scope;
  ControlState* control = m_dialog.FindControl(controlId);
  if (!UserCanReach(m_dialog, control) || control->kind() != ControlKind::Edit) return false;
  // Focusing the edit first makes the second call a real loss of focus, even when the edit did not
  // have it before.
  m_dialog.SetFocusTo(m_dialog, controlId);
  m_dialog.SetFocusTo(m_dialog, IDC_STATIC);
  return true;
}

bool UserInput::PressKey(int controlId, Key key) {
  const UserActionScope scope;
  if (controlId != IDC_STATIC && !UserCanReach(m_dialog, m_dialog.FindControl(controlId))) {
    return false;
  }
  MSG msg{WM_KEYDOWN, key, controlId};
  // The filters run from the window that has the focus outwards: a page first, then the
  // main window it sits in.
  for (CDialog* dialog = &m_dialog; dialog != nullptr; dialog = dialog->GetParent()) {
    // The first filter that returns true consumes the key: dialogs further out do not see it and
    // the default handling is skipped.
    if (dialog->PreTranslateMessage(&msg)) return true;
  }
  return DefaultKeyHandling(controlId, key);
}

bool UserInput::DefaultKeyHandling(int controlId, Key key) {
  const ControlState* control = m_dialog.FindControl(controlId);
  // A null control counts as Static, so Enter still reaches OnOK, and Space needs its null test
  // before it reads tpl.
  const ControlKind kind = control != nullptr ? control->kind() : ControlKind::Static;
  switch (key) {
    case Key::Tab:
    case Key::BackTab:
      MoveFocusInTabOrder(controlId, key == Key::Tab);
      return true;
    case Key::Enter:
      if (kind == ControlKind::Edit && control->tpl->multiLine) return false;
      if (kind == ControlKind::PushButton) {
        Click(controlId);
      } else {
        // Check boxes, radio buttons and single-line edits also end here: Enter confirms the
        // dialog and does not toggle them.
        m_dialog.OnOK();
      }
      return true;
    case Key::Escape:
      m_dialog.OnCancel();
      return true;
    case Key::Space:
      if (IsButtonKind(kind) ||
          (kind == ControlKind::Static && control != nullptr && control->tpl->notify)) {
        Click(controlId);
        return true;
      }
      return false;
    default:
      return false;
  }
}

void UserInput::MoveFocusInTabOrder(int fromId, bool forward) {
  CDialog* top = &m_dialog;
  while (top->GetParent() != nullptr) top = top->GetParent();
  // The order is built from the top-level window, so Tab can leave a page for a control of another
  // dialog; the focus call below therefore takes the dialog from the stop.
  const std::optional<TabStop> next = NextTabStop(TabOrder(*top), m_dialog, fromId, forward);
  if (!next) return;
  m_dialog.SetFocusTo(*next->dialog, next->control->id());
  // An edit reached by the keyboard has its whole text selected.
  if (next->control->kind() == ControlKind::Edit) {
    CEdit(next->dialog, next->control->id()).SetSel(0, -1);
  }
}

void UserInput::SysCommand(unsigned command) {
  const UserActionScope scope;
  m_dialog.OnSysCommand(command);
}

}  // namespace ohm
