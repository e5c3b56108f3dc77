// The live state of one control, and the small handle classes through which page code acts on
// a control (GetDlgItem(1007)->EnableWindow(false)). A handle holds no state of its own: every
// change goes to the dialog, which tells its view.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialog/dialog_template.h"
#include "dialog/win_types.h"

namespace ohm {

class CDialog;

// What changed in a control, for the view that draws it.
enum ControlChange : unsigned {
  kChangeText = 1u << 0,
  kChangeEnabled = 1u << 1,
  kChangeVisible = 1u << 2,
  kChangeReadOnly = 1u << 3,
  kChangeChecked = 1u << 4,
  kChangeItems = 1u << 5,
  kChangeSelection = 1u << 6,  // list index, or the selected range of an edit
};

struct ControlState {
  const ControlTemplate* tpl = nullptr;
  std::string text;
  bool enabled = true;
  bool visible = true;
  bool readOnly = false;
  int checked = 0;  // check boxes and radio buttons: 0 or 1
  std::vector<std::string> items;
  int selection = -1;  // drop-down lists: the selected item, -1 for none
  int selStart = 0;    // edits: the selected range, in characters
  int selEnd = 0;

  int id() const { return tpl->id; }
  ControlKind kind() const { return tpl->kind; }
};

// Text length in characters (UTF-8 code points), for edit selections.
int CharacterCount(std::string_view utf8);

class CWnd {
 public:
  CWnd() = default;
  CWnd(CDialog* dialog, int id) : m_pDialog(dialog), m_nID(id) {}

  bool IsAttached() const { return m_pDialog != nullptr; }
  void Attach(CDialog* dialog, int id) {
    m_pDialog = dialog;
    m_nID = id;
  }
  int GetDlgCtrlID() const { return m_nID; }

  void EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  void ShowWindow(int showCommand);
  bool IsWindowVisible() const;
  void SetWindowText(std::string_view text);
  std::string GetWindowText() const;
  void SetFocus();
  // The control's rectangle in pixels, in its own client coordinates (left and top are 0).
  PixelRect GetClientRect() const;
  // The control's rectangle in pixels, in the dialog's client coordinates.
  PixelRect GetWindowRect() const;

 protected:
  ControlState& State() const;
  void Changed(unsigned changes) const;

  CDialog* m_pDialog = nullptr;
  int m_nID = IDC_STATIC;
};

class CButton : public CWnd {
 public:
  using CWnd::CWnd;
  int GetCheck() const;
  void SetCheck(int check);
};

class CComboBox : public CWnd {
 public:
  using CWnd::CWnd;
  int GetCurSel() const;
  int SetCurSel(int index);  // returns the index, or -1 when it is out of range (selection cleared)
  int GetCount() const;
  int AddString(std::string_view item);
  void ResetContent();
  std::string GetLBText(int index) const;
};

class CEdit : public CWnd {
 public:
  using CWnd::CWnd;
  void SetSel(int start, int end);  // end -1: to the end of the text
  void SetReadOnly(bool readOnly = true);
};

class CStatic : public CWnd {
 public:
  using CWnd::CWnd;
};

}  // namespace ohm
