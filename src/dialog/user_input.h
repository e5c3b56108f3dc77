// The rules for what a user can do to a dialog, and what each action sets off. A host (the Qt
// front end, the scenario runner, a test) reports the user's actions through CDialog's User*
// functions, which hand them to this part.
//
// A user reaches only a control that exists, is enabled and visible, in a dialog that is shown
// with every dialog it sits in; an action on anything else is refused and changes nothing.
// An accepted action runs the steps a desktop would: the focus moves first (so the edit that
// loses it sends its kill-focus notification), then the control changes, then its notification
// goes through the dialog's message map.
#pragma once

#include <string_view>

#include "dialog/control.h"
#include "dialog/win_types.h"

namespace ohm {

class CDialog;

class UserInput {
 public:
  explicit UserInput(CDialog& dialog) : m_dialog(dialog) {}

  // A button, check box or radio button (a check box toggles, a radio button checks itself and
  // clears its group), or a static text or picture that reports clicks.
  bool Click(int controlId);
  // Typing a whole new text into an edit that is not read-only.
  bool SetText(int controlId, std::string_view text);
  // Picking item `index` of a drop-down list.
  bool Select(int controlId, int index);
  // Clicking into a control that takes the focus.
  bool Focus(int controlId);
  // The focus leaves an edit for nowhere in particular (a click on the dialog's background).
  bool Blur(int controlId);
  // A key with the focus on controlId (IDC_STATIC: on the dialog): the key filters from this
  // dialog outwards, then the dialog's own handling. False for typing that an edit takes.
  bool PressKey(int controlId, Key key);
  void SysCommand(unsigned command);

 private:
  bool DefaultKeyHandling(int controlId, Key key);
  void MoveFocusInTabOrder(int fromId, bool forward);

  CDialog& m_dialog;
};

// True while a handler started by a user action runs. Hosts hold posted messages back until
// it returns, so that a device notification never lands in the middle of a handler.
bool IsUserActionRunning();

}  // namespace ohm
