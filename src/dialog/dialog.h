// CDialog: one window made from a template, its controls' live state, its data exchange, its
// message map and its key filter. The main window, every page and every modal box is a CDialog.
//
// Two kinds of callers act on a dialog:
//  - page code, through GetDlgItem(...) handles, UpdateData, MessageBox and ShowWindow;
//  - the user, through a host (the Qt front end or the scenario runner), with the User*
//    functions below. They refuse what a user could not do (a click on a disabled or hidden
//    control), run the same steps a desktop would (focus first, then the click notification),
//    and call the page's handlers through its message map.
//
// CDialog itself creates the window, runs it modally and answers for it; the rest is done by
// the parts it is made of, each in a file of its own:
//  - ControlSet (control_set.h): the controls' live state, their handles, the radio groups;
//  - WindowTree (window_tree.h): the parent, the children and whether the window is shown;
//  - FocusOwner and the tab order (focus_chain.h): who has the focus, where Tab leads;
//  - UserInput (user_input.h): what a user can do, and what each action sets off;
//  - dialog units (dialog_units.h): the template's layout in pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/control.h"
#include "dialog/control_set.h"
#include "dialog/dialog_template.h"
#include "dialog/focus_chain.h"
#include "dialog/host.h"
#include "dialog/user_input.h"
#include "dialog/win_types.h"
#include "dialog/window_tree.h"

namespace ohm {

class CDataExchange;

// What a view (the widgets drawing a dialog) is told.
class DialogView {
 public:
  virtual ~DialogView() = default;
  virtual void ControlChanged(int controlId, unsigned changes) = 0;
  virtual void WindowChanged() = 0;  // shown, hidden, moved or retitled
  // A child dialog that has no view of its own yet was shown, hidden or moved (a view may
  // build a child's widgets only when it is first shown).
  virtual void ChildWindowChanged(CDialog&) {}
};

// Told when a click that the user made (or a key that clicked a button) has run its handler,
// and whether that handler pushed the dialog's fields into its controls: a push is the moment a
// page shows a new result, and a check that fails returns before it.
class CommandListener {
 public:
  virtual ~CommandListener() = default;
  virtual void CommandEnded(CDialog& dialog, int controlId, bool pushed) = 0;
};

struct MenuItem {
  unsigned command = 0;  // 0 for a separator
  std::string text;
};

class CDialog {
 public:
  explicit CDialog(const DialogTemplate& dialogTemplate);
  virtual ~CDialog();
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  const DialogTemplate& Template() const { return m_template; }
  int GetTemplateId() const { return m_template.id; }

  // ---- Creation ----------------------------------------------------------------------------
  // Makes this dialog a modeless child window inside control `parentControlId` of `parent`
  // (a page inside the main window's page frame). Runs OnInitDialog.
  bool Create(CDialog& parent, int parentControlId);
  // Runs this dialog as a modal top-level window through the host; returns EndDialog's value.
  int DoModal();
  void EndDialog(int result);
  // Builds the controls from the template and runs OnInitDialog. Hosts call it for modal and
  // top-level dialogs; Create calls it for children. Does nothing the second time.
  void InitWindow();
  bool IsCreated() const { return m_created; }
  bool IsModalRunning() const { return m_modalRunning; }
  void SetModalRunning(bool running) { m_modalRunning = running; }

  // ---- What a dialog class overrides ----------------------------------------------------------
  // Default: the initialisation push (UpdateData(false)), then the focus to the first control
  // that takes it. Returns true when the focus is left to the framework.
  virtual bool OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX);
  // Applied to every key before the dialog's own key handling; true consumes the key.
  virtual bool PreTranslateMessage(MSG* pMsg);
  // The message map: control notifications to handlers. True when a handler ran.
  virtual bool OnCommand(int controlId, Notify code);
  // Window-menu commands (the About entry and the like).
  virtual void OnSysCommand(unsigned command);
  // Messages posted through Host::PostMessage, delivered by SendMessage.
  virtual bool OnWindowMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  // Enter on something that is not a button, and Esc: a modal dialog ends.
  virtual void OnOK();
  virtual void OnCancel();
  // A cursor resource to show while the pointer is over the control (0: the default arrow).
  virtual int CursorFor(int controlId) const;
  // A text colour of its own for the control, if it has one.
  virtual std::optional<Rgb> TextColorFor(int controlId) const;
  // The control that stands for the child dialog on show (a navigation button), or
  // IDC_STATIC.
  virtual int CurrentChildControl() const { return IDC_STATIC; }

  // ---- Data exchange ---------------------------------------------------------------------------
  // true pulls every bound control into its field, false pushes every field into its control,
  // in the binding order of DoDataExchange. Returns false when a pull stopped at a rejected
  // field (the framework has then told the user and moved the focus there).
  //
  // No page looks at that result. A handler's UpdateData(true) that stopped at a rejected field
  // carries on with the values the fields hold: the fields bound before the rejected one have
  // their new values, the later ones their old values, and the rejected one its old value (a
  // number out of its range: the new one, stored before the range was checked). The handler then
  // checks and computes with those, and its push replaces the rejected text with the field's
  // value (or a failed check ends the handler first and the rejected text stays on screen). This is
  // the program's behaviour, not an oversight of one page; the case tables pin it down.
  bool UpdateData(bool bSaveAndValidate = true);
  // How many pushes this dialog has made since it was constructed.
  unsigned PushCount() const { return m_pushCount; }

  // ---- Acting on the window and its controls ---------------------------------------------------
  // Null when the template has no such control.
  CWnd* GetDlgItem(int controlId);
  void ShowWindow(int showCommand);
  bool IsWindowVisible() const { return m_tree.IsVisible(); }
  // True when this dialog and every dialog it sits in are visible.
  bool IsShownOnScreen() const;
  // Position and size in the parent's client pixels (children) or on the screen (top level).
  void MoveWindow(const PixelRect& rect);
  PixelRect GetWindowRect() const { return m_rect; }
  void SetWindowText(std::string_view caption);
  const std::string& GetWindowText() const { return m_caption; }
  // A message box with the page's text; the caption is the application name.
  void MessageBox(std::string_view text);
  // Dialog units of this dialog's font to pixels.
  PixelRect MapDialogRect(const DluRect& rect) const;
  std::vector<MenuItem>& GetSystemMenu() { return m_systemMenu; }
  const std::vector<MenuItem>& GetSystemMenu() const { return m_systemMenu; }

  // ---- Structure -------------------------------------------------------------------------------
  CDialog* GetParent() const { return m_tree.Parent(); }
  int GetParentControlId() const { return m_tree.ParentControlId(); }
  std::vector<CDialog*> Children() const { return m_tree.Children(); }
  std::vector<ControlState>& Controls() { return m_controls.States(); }
  const std::vector<ControlState>& Controls() const { return m_controls.States(); }
  ControlState* FindControl(int controlId) { return m_controls.Find(controlId); }
  const ControlState* FindControl(int controlId) const { return m_controls.Find(controlId); }
  // The radio buttons of the group that this radio button belongs to, in tab order.
  std::vector<ControlState*> RadioGroupOf(int controlId) {
    return m_controls.RadioGroupOf(controlId);
  }
  // Controls that DoDataExchange bound but the template does not have: a page bug that the
  // generic page tests look for.
  const std::vector<int>& BindingErrors() const { return m_controls.Missing(); }
  void ReportMissingControl(int controlId) { m_controls.ReportMissing(controlId); }

  void SetCommandListener(CommandListener* listener) { m_commandListener = listener; }
  // A user's click has run its handler: tells the command listener.
  void NotifyCommandEnded(int controlId, bool pushed);
  void SetView(DialogView* view) { m_view = view; }
  DialogView* GetView() const { return m_view; }
  void NotifyControl(int controlId, unsigned changes);

  // ---- Focus -----------------------------------------------------------------------------------
  // The focus belongs to the top-level window: these act on this dialog's top-level owner.
  void SetFocusTo(CDialog& dialog, int controlId);
  CDialog* GetFocusDialog() const;
  int GetFocusId() const;

  // ---- What the user does ----------------------------------------------------------------------
  // Each returns false when a user could not have done it (no such control, or it is disabled
  // or hidden, or not of a kind that takes this input); nothing then happens.
  bool UserClick(int controlId) { return m_input.Click(controlId); }
  bool UserSetText(int controlId, std::string_view text) {
    return m_input.SetText(controlId, text);
  }
  bool UserSelect(int controlId, int index) { return m_input.Select(controlId, index); }
  bool UserFocus(int controlId) { return m_input.Focus(controlId); }
  // The focus leaves the control for nowhere in particular (the user clicked the dialog's
  // background): an edit sends its kill-focus notification.
  bool UserBlur(int controlId) { return m_input.Blur(controlId); }
  // A key pressed with the focus on the control: the key filters from this dialog outwards,
  // then the dialog's own key handling. True when the key was used (the host then does not
  // handle it again), false for typing that the edit itself takes.
  bool UserKey(int controlId, Key key) { return m_input.PressKey(controlId, key); }
  void UserSysCommand(unsigned command) { m_input.SysCommand(command); }
  // Delivers a posted window message.
  void SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

 private:
  void NotifyWindowChanged();
  FocusOwner& Focus() { return TopLevel().m_focus; }
  const FocusOwner& Focus() const { return const_cast<CDialog*>(this)->Focus(); }
  CDialog& TopLevel() const { return m_tree.TopLevel(); }

  const DialogTemplate& m_template;
  ControlSet m_controls;
  WindowTree m_tree{*this};
  FocusOwner m_focus;  // used in a top-level dialog only
  UserInput m_input{*this};
  std::vector<MenuItem> m_systemMenu;
  DialogView* m_view = nullptr;
  CommandListener* m_commandListener = nullptr;
  unsigned m_pushCount = 0;
  std::string m_caption;
  PixelRect m_rect;
  bool m_created = false;
  bool m_modalRunning = false;
};

// The message map of a dialog class: one row per control notification.
template <typename Dialog>
struct MessageEntry {
  int controlId;
  Notify code;
  void (Dialog::*handler)();
};

template <typename Dialog, std::size_t N>
bool DispatchMessageMap(Dialog& dialog, const MessageEntry<Dialog> (&map)[N], int controlId,
                        Notify code) {
  for (const MessageEntry<Dialog>& entry : map) {
    if (entry.controlId == controlId && entry.code == code) {
      (dialog.*entry.handler)();
      return true;
    }
  }
  return false;
}

}  // namespace ohm
