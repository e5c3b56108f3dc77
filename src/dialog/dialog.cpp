#include "dialog/dialog.h"

#include <algorithm>

#include "dialog/data_exchange.h"
#include "dialog/win_app.h"

namespace ohm {
namespace {

int MulDiv(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  // Rounded to the nearest pixel, halves away from zero.
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

bool IsButtonKind(ControlKind kind) {
  return kind == ControlKind::PushButton || kind == ControlKind::CheckBox ||
         kind == ControlKind::RadioButton;
}

// How deep the program is inside handlers started by the user (a handler may show a message
// box, whose own loop lets the user act again).
int g_userActionDepth = 0;

class UserActionScope {
 public:
  UserActionScope() { ++g_userActionDepth; }
  ~UserActionScope() { --g_userActionDepth; }
  UserActionScope(const UserActionScope&) = delete;
  UserActionScope& operator=(const UserActionScope&) = delete;
};

}  // namespace

bool IsUserActionRunning() { return g_userActionDepth > 0; }

int CharacterCount(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

CDialog::CDialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate), m_caption(dialogTemplate.caption) {}

CDialog::~CDialog() {
  if (m_parent != nullptr) {
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (CDialog* child : m_children) child->m_parent = nullptr;
}

// ---- Creation -------------------------------------------------------------------------------

bool CDialog::Create(CDialog& parent, int parentControlId) {
  if (m_created) return false;
  m_parent = &parent;
  m_parentControlId = parentControlId;
  parent.m_children.push_back(this);
  m_rect = parent.MapDialogRect(DluRect{0, 0, m_template.width, m_template.height});
  m_rect = PixelRect{0, 0, m_rect.Width(), m_rect.Height()};
  InitWindow();
  return true;
}

int CDialog::DoModal() { return GetHost().RunModal(*this); }

void CDialog::EndDialog(int result) {
  if (m_modalRunning) GetHost().EndModal(*this, result);
}

void CDialog::InitWindow() {
  if (m_created) return;
  m_created = true;
  m_visible = m_template.style.visible;
  m_controls.clear();
  m_controls.reserve(m_template.controls.size());
  for (const ControlTemplate& tpl : m_template.controls) {
    ControlState state;
    state.tpl = &tpl;
    state.enabled = !tpl.disabled;
    state.visible = !tpl.hidden;
    state.readOnly = tpl.readOnly;
    state.items = tpl.items;
    if (tpl.kind != ControlKind::ComboBox) state.text = tpl.text;
    m_controls.push_back(std::move(state));
  }
  m_handles.clear();
  for (const ControlState& state : m_controls) m_handles.emplace_back(this, state.id());
  if (m_parent == nullptr) {
    const PixelRect size = MapDialogRect(DluRect{0, 0, m_template.width, m_template.height});
    m_rect = PixelRect{0, 0, size.Width(), size.Height()};
  }
  if (OnInitDialog() != false && m_parent == nullptr) {
    for (const ControlState& state : m_controls) {
      if (CanTakeFocus(*state.tpl) && state.enabled && state.visible) {
        SetFocusTo(*this, state.id());
        break;
      }
    }
  }
}

// ---- Overridables ---------------------------------------------------------------------------

bool CDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::PreTranslateMessage(MSG*) { return false; }

bool CDialog::OnCommand(int, Notify) { return false; }

void CDialog::OnSysCommand(unsigned) {}

bool CDialog::OnWindowMessage(unsigned, std::uintptr_t, std::intptr_t) { return false; }

void CDialog::OnOK() {
  if (m_modalRunning) EndDialog(IDOK);
}

void CDialog::OnCancel() {
  if (m_modalRunning) EndDialog(IDCANCEL);
}

int CDialog::CursorFor(int) const { return 0; }

std::optional<Rgb> CDialog::TextColorFor(int) const { return std::nullopt; }

// ---- Data exchange --------------------------------------------------------------------------

bool CDialog::UpdateData(bool bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return dx.Failed() ? false : true;
}

// ---- Window and controls --------------------------------------------------------------------

CWnd* CDialog::GetDlgItem(int controlId) {
  for (std::size_t i = 0; i < m_controls.size(); ++i) {
    if (m_controls[i].id() == controlId && controlId != IDC_STATIC) return &m_handles[i];
  }
  return nullptr;
}

void CDialog::ShowWindow(int showCommand) {
  const bool visible = showCommand != SW_HIDE;
  if (m_visible == visible) return;
  m_visible = visible;
  NotifyWindowChanged();
}

void CDialog::NotifyWindowChanged() {
  if (m_view != nullptr) {
    m_view->WindowChanged();
  } else if (m_parent != nullptr && m_parent->m_view != nullptr) {
    m_parent->m_view->ChildWindowChanged(*this);
  }
}

bool CDialog::IsShownOnScreen() const {
  for (const CDialog* dialog = this; dialog != nullptr; dialog = dialog->m_parent) {
    if (!dialog->m_visible) return false;
  }
  return true;
}

void CDialog::MoveWindow(const PixelRect& rect) {
  if (m_rect == rect) return;
  m_rect = rect;
  NotifyWindowChanged();
}

void CDialog::SetWindowText(std::string_view caption) {
  if (m_caption == caption) return;
  m_caption = std::string(caption);
  if (m_view != nullptr) m_view->WindowChanged();
}

void CDialog::MessageBox(std::string_view text) {
  GetHost().MessageBox(std::string(text), AfxGetAppName(), MessageKind::Page);
}

PixelRect CDialog::MapDialogRect(const DluRect& rect) const {
  const BaseUnits units = GetHost().DialogBaseUnits(m_template.fontFace, m_template.fontPoints);
  const int left = MulDiv(rect.x, units.cx, 4);
  const int top = MulDiv(rect.y, units.cy, 8);
  return PixelRect{left, top, left + MulDiv(rect.w, units.cx, 4),
                   top + MulDiv(rect.h, units.cy, 8)};
}

ControlState* CDialog::FindControl(int controlId) {
  if (controlId == IDC_STATIC) return nullptr;
  for (ControlState& state : m_controls) {
    if (state.id() == controlId) return &state;
  }
  return nullptr;
}

const ControlState* CDialog::FindControl(int controlId) const {
  return const_cast<CDialog*>(this)->FindControl(controlId);
}

void CDialog::ReportMissingControl(int controlId) {
  if (std::find(m_bindingErrors.begin(), m_bindingErrors.end(), controlId) ==
      m_bindingErrors.end()) {
    m_bindingErrors.push_back(controlId);
  }
}

void CDialog::NotifyControl(int controlId, unsigned changes) {
  if (m_view != nullptr) m_view->ControlChanged(controlId, changes);
}

// ---- Focus ----------------------------------------------------------------------------------

CDialog& CDialog::TopLevel() {
  CDialog* dialog = this;
  while (dialog->m_parent != nullptr) dialog = dialog->m_parent;
  return *dialog;
}

const CDialog& CDialog::TopLevel() const { return const_cast<CDialog*>(this)->TopLevel(); }

CDialog* CDialog::GetFocusDialog() const { return TopLevel().m_focusDialog; }

int CDialog::GetFocusId() const { return TopLevel().m_focusId; }

void CDialog::SetFocusTo(CDialog& dialog, int controlId) {
  CDialog& top = TopLevel();
  CDialog* previousDialog = top.m_focusDialog;
  const int previousId = top.m_focusId;
  if (previousDialog == &dialog && previousId == controlId) return;
  top.m_focusDialog = &dialog;
  top.m_focusId = controlId;
  if (Host* host = TryGetHost(); host != nullptr) host->FocusChanged(dialog, controlId);
  // The edit that loses the focus tells its dialog, after the focus has moved: a handler that
  // reads the focus sees the new owner, as on a desktop.
  if (previousDialog != nullptr) {
    const ControlState* previous = previousDialog->FindControl(previousId);
    if (previous != nullptr && previous->kind() == ControlKind::Edit) {
      previousDialog->OnCommand(previousId, Notify::KillFocus);
    }
  }
}

// ---- What the user does ---------------------------------------------------------------------

std::vector<ControlState*> CDialog::RadioGroupOf(int controlId) {
  // A group is a run of radio buttons; it starts at a button marked as a group start and ends
  // before the next group start or the first control that is not a radio button.
  std::vector<ControlState*> group;
  const int count = static_cast<int>(m_controls.size());
  int index = -1;
  for (int i = 0; i < count; ++i) {
    if (m_controls[static_cast<std::size_t>(i)].id() == controlId) index = i;
  }
  if (index < 0 || m_controls[static_cast<std::size_t>(index)].kind() != ControlKind::RadioButton)
    return group;
  int first = index;
  while (first > 0 && !m_controls[static_cast<std::size_t>(first)].tpl->group &&
         m_controls[static_cast<std::size_t>(first - 1)].kind() == ControlKind::RadioButton) {
    --first;
  }
  for (int i = first; i < count; ++i) {
    ControlState& state = m_controls[static_cast<std::size_t>(i)];
    if (state.kind() != ControlKind::RadioButton || (i != first && state.tpl->group)) break;
    group.push_back(&state);
  }
  return group;
}

bool CDialog::UserCanReach(const ControlState* control) const {
  return control != nullptr && control->enabled && control->visible && IsShownOnScreen();
}

bool CDialog::UserClick(int controlId) {
  const UserActionScope scope;
  ControlState* control = FindControl(controlId);
  if (!UserCanReach(control)) return false;
  const ControlKind kind = control->kind();
  const bool clickable =
      IsButtonKind(kind) ||
      ((kind == ControlKind::Static || kind == ControlKind::Picture) && control->tpl->notify);
  if (!clickable) return false;
  if (IsButtonKind(kind)) SetFocusTo(*this, controlId);
  if (kind == ControlKind::CheckBox) {
    control->checked = control->checked ? 0 : 1;
    NotifyControl(controlId, kChangeChecked);
  } else if (kind == ControlKind::RadioButton) {
    for (ControlState* radio : RadioGroupOf(controlId)) {
      const int checked = radio == control ? 1 : 0;
      if (radio->checked != checked) {
        radio->checked = checked;
        NotifyControl(radio->id(), kChangeChecked);
      }
    }
  }
  OnCommand(controlId, Notify::Clicked);
  return true;
}

bool CDialog::UserSetText(int controlId, std::string_view text) {
  const UserActionScope scope;
  ControlState* control = FindControl(controlId);
  if (!UserCanReach(control) || control->readOnly) return false;
  if (control->kind() != ControlKind::Edit) return false;
  SetFocusTo(*this, controlId);
  // The field that lost the focus may have answered with a message and taken the focus to
  // the field it rejected: the keys then go where the focus is now, as on a desktop.
  CDialog* focusDialog = GetFocusDialog();
  if (focusDialog != this || GetFocusId() != controlId) {
    if (focusDialog == nullptr) return false;
    ControlState* focused = focusDialog->FindControl(GetFocusId());
    if (!focusDialog->UserCanReach(focused) || focused->readOnly ||
        focused->kind() != ControlKind::Edit) {
      return false;
    }
    focusDialog->TypeInto(*focused, text);
    return true;
  }
  TypeInto(*control, text);
  return true;
}

void CDialog::TypeInto(ControlState& control, std::string_view text) {
  // Typing leaves the caret after the text, also when the text typed is the one it replaced.
  control.selStart = control.selEnd = CharacterCount(text);
  if (control.text != text) {
    control.text = std::string(text);
    NotifyControl(control.id(), kChangeText);
  }
}

bool CDialog::UserSelect(int controlId, int index) {
  const UserActionScope scope;
  ControlState* control = FindControl(controlId);
  if (!UserCanReach(control) || control->kind() != ControlKind::ComboBox) return false;
  if (index < 0 || index >= static_cast<int>(control->items.size())) return false;
  SetFocusTo(*this, controlId);
  if (control->selection != index) {
    control->selection = index;
    control->text = control->items[static_cast<std::size_t>(index)];
    NotifyControl(controlId, kChangeSelection | kChangeText);
  }
  OnCommand(controlId, Notify::SelChange);
  return true;
}

bool CDialog::UserFocus(int controlId) {
  const UserActionScope scope;
  ControlState* control = FindControl(controlId);
  if (!UserCanReach(control) || !CanTakeFocus(*control->tpl)) return false;
  SetFocusTo(*this, controlId);
  return true;
}

bool CDialog::UserBlur(int controlId) {
  const UserActionScope scope;
  ControlState* control = FindControl(controlId);
  if (!UserCanReach(control) || control->kind() != ControlKind::Edit) return false;
  SetFocusTo(*this, controlId);
  SetFocusTo(*this, IDC_STATIC);
  return true;
}

bool CDialog::UserKey(int controlId, Key key) {
  const UserActionScope scope;
  if (controlId != IDC_STATIC && !UserCanReach(FindControl(controlId))) return false;
  MSG msg{WM_KEYDOWN, key, controlId};
  // The filters run from the window that has the focus outwards: a page first, then the
  // main window it sits in.
  for (CDialog* dialog = this; dialog != nullptr; dialog = dialog->m_parent) {
    if (dialog->PreTranslateMessage(&msg) != false) return true;
  }
  return DefaultKeyHandling(controlId, key);
}

bool CDialog::DefaultKeyHandling(int controlId, Key key) {
  const ControlState* control = FindControl(controlId);
  const ControlKind kind = control != nullptr ? control->kind() : ControlKind::Static;
  switch (key) {
    case Key::Tab:
    case Key::BackTab:
      MoveFocusInTabOrder(controlId, key == Key::Tab);
      return true;
    case Key::Enter:
      if (kind == ControlKind::Edit && control->tpl->multiLine) return false;
      if (kind == ControlKind::PushButton) {
        UserClick(controlId);
      } else {
        OnOK();
      }
      return true;
    case Key::Escape:
      OnCancel();
      return true;
    case Key::Space:
      if (IsButtonKind(kind) ||
          (kind == ControlKind::Static && control != nullptr && control->tpl->notify)) {
        UserClick(controlId);
        return true;
      }
      return false;
    default:
      return false;
  }
}

// The tab order runs through the whole window: a visible page sits in the order right after
// the frame that holds it, so the keyboard reaches the page's fields from the navigation
// buttons and comes back to them after the page's last control.
void CDialog::AppendTabOrder(std::vector<std::pair<CDialog*, const ControlState*>>& order) {
  for (const ControlState& control : m_controls) {
    order.emplace_back(this, &control);
    for (CDialog* child : m_children) {
      if (child->m_parentControlId == control.id() && child->IsWindowVisible()) {
        child->AppendTabOrder(order);
      }
    }
  }
}

void CDialog::MoveFocusInTabOrder(int fromId, bool forward) {
  std::vector<std::pair<CDialog*, const ControlState*>> order;
  TopLevel().AppendTabOrder(order);
  const int count = static_cast<int>(order.size());
  if (count == 0) return;
  int start = forward ? count - 1 : 0;
  for (int i = 0; i < count; ++i) {
    const auto& [dialog, control] = order[static_cast<std::size_t>(i)];
    if (dialog == this && control->id() == fromId && fromId != IDC_STATIC) start = i;
  }
  for (int step = 1; step <= count; ++step) {
    const int i = ((forward ? start + step : start - step) % count + count) % count;
    const auto& [dialog, candidate] = order[static_cast<std::size_t>(i)];
    if (CanTakeFocus(*candidate->tpl) && candidate->enabled && candidate->visible &&
        dialog->IsShownOnScreen()) {
      SetFocusTo(*dialog, candidate->id());
      // An edit reached by the keyboard has its whole text selected.
      if (candidate->kind() == ControlKind::Edit) CEdit(dialog, candidate->id()).SetSel(0, -1);
      return;
    }
  }
}

void CDialog::UserSysCommand(unsigned command) {
  const UserActionScope scope;
  OnSysCommand(command);
}

void CDialog::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  OnWindowMessage(message, wParam, lParam);
}

}  // namespace ohm
