// CDialog: one window made from a template, its controls' live state, its data exchange, its
// message map and its key filter. The main window, every page and every modal box is a CDialog.
//
// Two kinds of callers act on a dialog:
//  - page code, through GetDlgItem(...) handles, UpdateData, MessageBox and ShowWindow;
//  - the user, through a host (the Qt front end or the scenario runner), with the User*
//    functions below. They refuse what a user could not do (a click on a disabled or hidden
//    control), run the same steps a desktop would (focus first, then the click notification),
//    and call the page's handlers through its message map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/control.h"
#include "dialog/dialog_template.h"
#include "dialog/host.h"
#include "dialog/win_types.h"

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

  // ---- Data exchange ---------------------------------------------------------------------------
  // true pulls every bound control into its field, false pushes every field into its control,
  // in the binding order of DoDataExchange. Returns false when a pull stopped at a rejected
  // field (the framework has then told the user and moved the focus there).
  bool UpdateData(bool bSaveAndValidate = true);

  // ---- Acting on the window and its controls ---------------------------------------------------
  // Null when the template has no such control.
  CWnd* GetDlgItem(int controlId);
  void ShowWindow(int showCommand);
  bool IsWindowVisible() const { return m_visible; }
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
  CDialog* GetParent() const { return m_parent; }
  int GetParentControlId() const { return m_parentControlId; }
  const std::vector<CDialog*>& Children() const { return m_children; }
  std::vector<ControlState>& Controls() { return m_controls; }
  const std::vector<ControlState>& Controls() const { return m_controls; }
  ControlState* FindControl(int controlId);
  // The radio buttons of the group that this radio button belongs to, in tab order.
  std::vector<ControlState*> RadioGroupOf(int controlId);
  const ControlState* FindControl(int controlId) const;
  // Controls that DoDataExchange bound but the template does not have: a page bug that the
  // generic page tests look for.
  const std::vector<int>& BindingErrors() const { return m_bindingErrors; }
  void ReportMissingControl(int controlId);

  void SetView(DialogView* view) { m_view = view; }
  DialogView* GetView() const { return m_view; }
  void NotifyControl(int controlId, unsigned changes);

  // ---- Focus -----------------------------------------------------------------------------------
  // The focus belongs to the top-level window: these act on this dialog's top-level owner.
  void SetFocusTo(CDialog& dialog, int controlId);
  CDialog* GetFocusDialog() const;
  int GetFocusId() const;

  // ---- What the user does
  // ------------------------------------------------------------------------ Each returns false
  // when a user could not have done it (no such control, or it is disabled or hidden, or not of a
  // kind that takes this input); nothing then happens.
  bool UserClick(int controlId);
  bool UserSetText(int controlId, std::string_view text);
  bool UserSelect(int controlId, int index);
  bool UserFocus(int controlId);
  // The focus leaves the control for nowhere in particular (the user clicked the dialog's
  // background): an edit sends its kill-focus notification.
  bool UserBlur(int controlId);
  // A key pressed with the focus on the control: the key filters from this dialog outwards,
  // then the dialog's own key handling. True when the key was used (the host then does not
  // handle it again), false for typing that the edit itself takes.
  bool UserKey(int controlId, Key key);
  void UserSysCommand(unsigned command);
  // Delivers a posted window message.
  void SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

 private:
  bool UserCanReach(const ControlState* control) const;
  void NotifyWindowChanged();
  void TypeInto(ControlState& control, std::string_view text);
  bool DefaultKeyHandling(int controlId, Key key);
  void MoveFocusInTabOrder(int fromId, bool forward);
  void AppendTabOrder(std::vector<std::pair<CDialog*, const ControlState*>>& order);
  CDialog& TopLevel();
  const CDialog& TopLevel() const;

  const DialogTemplate& m_template;
  std::vector<ControlState> m_controls;
  std::vector<CWnd> m_handles;  // one per control, parallel to m_controls
  std::vector<int> m_bindingErrors;
  std::vector<MenuItem> m_systemMenu;
  std::vector<CDialog*> m_children;
  CDialog* m_parent = nullptr;
  int m_parentControlId = IDC_STATIC;
  DialogView* m_view = nullptr;
  std::string m_caption;
  PixelRect m_rect;
  bool m_visible = false;
  bool m_created = false;
  bool m_modalRunning = false;
  // Focus, kept by the top-level dialog.
  CDialog* m_focusDialog = nullptr;
  int m_focusId = IDC_STATIC;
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

// True while a handler started by a user action runs. Hosts hold posted messages back until
// it returns, so that a device notification never lands in the middle of a handler.
bool IsUserActionRunning();

// Text length in characters (UTF-8 code points), for edit selections.
int CharacterCount(std::string_view utf8);

}  // namespace ohm
