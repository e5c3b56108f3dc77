/*
 * Gives control handles their behaviour: a handle keeps no state of its own, only a dialog pointer
 * and a control ID, and looks the control's state up in the dialog on every call. Setters write
 * into that state and then tell the dialog which aspects changed through a bit mask. Those that
 * compare with the old value first stay silent when nothing changes.
 */
#include "dialog/control.h"

#include <algorithm>
#include <stdexcept>

#include "dialog/dialog.h"

namespace ohm {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9,
// counts as one.
int CharacterCount(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

ControlState& CWnd::State() const {
  ControlState* state = m_pDialog != nullptr ? m_pDialog->FindControl(m_nID) : nullptr;
  if (state == nullptr) throw std::logic_error("control handle without a control");
  return *state;
}

// Does not check the dialog pointer; callers go through State() first, which throws when it is
// null.
void CWnd::Changed(unsigned changes) const { m_pDialog->NotifyControl(m_nID, changes); }

void CWnd::EnableWindow(bool enable) {
  ControlState& state = State();
  if (state.enabled == (enable != false)) return;
  state.enabled = enable != false;
  Changed(kChangeEnabled);
}

bool CWnd::IsWindowEnabled() const { return State().enabled ? true : false; }

void CWnd::ShowWindow(int showCommand) {
  ControlState& state = State();
  const bool visible = showCommand != SW_HIDE;
  if (state.visible == visible) return;
  state.visible = visible;
  Changed(kChangeVisible);
}

bool CWnd::IsWindowVisible() const { return State().visible ? true : false; }

void CWnd::SetWindowText(std::string_view text) {
  ControlState& state = State();
  if (state.text == text) return;
  state.text = std::string(text);
  // Offsets into the old text may lie beyond the new one, so the selection returns to the start.
  // Setting an identical text returns earlier and keeps it.
  state.selStart = state.selEnd = 0;
  Changed(kChangeText);
}

std::string CWnd::GetWindowText() const { return State().text; }

void CWnd::SetFocus() { m_pDialog->SetFocusTo(*m_pDialog, m_nID); }

PixelRect CWnd::GetClientRect() const {
  const PixelRect window = GetWindowRect();
  return PixelRect{0, 0, window.Width(), window.Height()};
}

// Computed from the template's rectangle on each call; no pixel position is stored here.
PixelRect CWnd::GetWindowRect() const { return m_pDialog->MapDialogRect(State().tpl->rect); }

int CButton::GetCheck() const { return State().checked; }

void CButton::SetCheck(int check) {
  ControlState& state = State();
  if (state.checked == check) return;
  state.checked = check;
  Changed(kChangeChecked);
}

int CComboBox::GetCurSel() const { return State().selection; }

// An index outside the list clears the selection: with three items, 3 gives -1 and an empty text.
int CComboBox::SetCurSel(int index) {
  ControlState& state = State();
  const bool valid = index >= 0 && index < static_cast<int>(state.items.size());
  const int selection = valid ? index : -1;
  if (state.selection != selection) {
    state.selection = selection;
    Changed(kChangeSelection | kChangeText);
  }
  state.text = valid ? state.items[static_cast<std::size_t>(index)] : std::string();
  return selection;
}

int CComboBox::GetCount() const { return static_cast<int>(State().items.size()); }

int CComboBox::AddString(std::string_view item) {
  ControlState& state = State();
  state.items.emplace_back(item);
  Changed(kChangeItems);
  return static_cast<int>(state.items.size()) - 1;
}

void CComboBox::ResetContent() {
  ControlState& state = State();
  state.items.clear();
  state.selection = -1;
  state.text.clear();
  Changed(kChangeItems | kChangeSelection | kChangeText);
}

std::string CComboBox::GetLBText(int index) const {
  const ControlState& state = State();
  // A bad index gives the same result as an empty item.
  if (index < 0 || index >= static_cast<int>(state.items.size())) return std::string();
  return state.items[static_cast<std::size_t>(index)];
}

// Positions count characters, not bytes. With four characters, (0, -1) selects 0 to 4, while (6,
// 2) collapses to 2, 2.
void CEdit::SetSel(int start, int end) {
  ControlState& state = State();
  const int length = CharacterCount(state.text);
  if (end < 0 || end > length) end = length;
  if (start < 0) start = 0;
  if (start > end) start = end;
  state.selStart = start;
  state.selEnd = end;
  Changed(kChangeSelection);
}

void CEdit::SetReadOnly(bool readOnly) {
  ControlState& state = State();
  if (state.readOnly == (readOnly != false)) return;
  state.readOnly = readOnly != false;
  Changed(kChangeReadOnly);
}

}  // namespace ohm
