#include "win32/dialog_window.h"

#include <string>

#include "win32/clipboard.h"
#include "win32/pictures.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace ohm::win32 {
namespace {

std::map<const CDialog*, DialogWindow*>& Registry() {
  static std::map<const CDialog*, DialogWindow*> windows;
  return windows;
}

std::map<HWND, DialogWindow*>& HandleRegistry() {
  static std::map<HWND, DialogWindow*> windows;
  return windows;
}

// A dialog window being created: its procedure sees WM_SETFONT and WM_INITDIALOG before
// CreateDialogIndirectParamW has returned the handle.
DialogWindow* g_creating = nullptr;

bool IsMultiLine(const ControlSpec& spec) {
  return spec.type == ControlType::RichEdit || spec.programText ||
         (spec.type == ControlType::Edit && spec.multiLine);
}

// A control drawn as an edit: the fields, the rich-text box and the result labels.
bool IsEditWindow(const ControlSpec& spec) {
  return spec.type == ControlType::Edit || spec.type == ControlType::RichEdit || spec.programText;
}

// Controls that stay enabled for Windows when the model greys them, read-only instead.
bool GreysAsReadOnly(const ControlSpec& spec) {
  return spec.type == ControlType::Edit || spec.programText;
}

constexpr UINT_PTR kEditSubclass = 1;
constexpr UINT kMenuUndo = 1;
constexpr UINT kMenuCut = 2;
constexpr UINT kMenuCopy = 3;
constexpr UINT kMenuPaste = 4;
constexpr UINT kMenuDelete = 5;
constexpr UINT kMenuSelectAll = 6;
constexpr UINT kMenuCopyPage = 7;

// The menu's position: at the pointer, or under the control's top left for the menu key.
POINT MenuPosition(HWND hwnd, LPARAM position) {
  POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  if (position == -1) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    point = {r.left + 4, r.top + 4};
  }
  return point;
}

}  // namespace

std::wstring WindowTextOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

DialogWindow::DialogWindow(CDialog& dialog, HWND parent, HWND owner, const TemplateOptions& options)
    : m_dialog(dialog), m_spec(model::Describe(dialog)), m_options(options) {
  for (CDialog* child : model::Children(dialog)) {
    m_options.holders.insert(model::ParentControl(*child));
  }
  for (const ControlSpec& control : m_spec.controls) {
    if (control.id != kNoControl) m_specs[control.id] = &control;
  }
  const std::vector<unsigned char> bytes = BuildDialogTemplate(m_spec, m_options);
  g_creating = this;
  CreateDialogIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
      parent != nullptr ? parent : owner, &DialogWindow::Procedure, reinterpret_cast<LPARAM>(this));
  g_creating = nullptr;
  if (m_hwnd == nullptr) return;
  Registry()[&m_dialog] = this;
  HandleRegistry()[m_hwnd] = this;

  // The controls in the order the template made them, which is their z-order.
  HWND made = GetWindow(m_hwnd, GW_CHILD);
  for (const ControlSpec& control : m_spec.controls) {
    if (made == nullptr) break;
    m_byHandle[made] = &control;
    made = GetWindow(made, GW_HWNDNEXT);
  }
  for (const ControlSpec& control : m_spec.controls) {
    if (control.id == kNoControl) continue;
    HWND hwnd = GetDlgItem(m_hwnd, control.id);
    if (hwnd == nullptr) continue;
    m_controls[control.id] = hwnd;
    if (control.type == ControlType::RichEdit) {
      SendMessageW(hwnd, EM_SETEVENTMASK, 0, ENM_CHANGE);
      SendMessageW(hwnd, EM_EXLIMITTEXT, 0, 1 << 20);
    }
    // A result's text starts where a label's would.
    if (control.programText) SendMessageW(hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    if (IsEditWindow(control)) {
      SetWindowSubclass(hwnd, &DialogWindow::EditProcedure, kEditSubclass,
                        reinterpret_cast<DWORD_PTR>(this));
    }
    Sync(control.id, ~0u);
  }
  // Every text as the fitting rules place it, in the dialog's own font.
  m_measure = std::make_unique<GdiTextMeasure>(
      reinterpret_cast<HFONT>(SendMessageW(m_hwnd, WM_GETFONT, 0, 0)));
  m_fit = std::make_unique<DialogTextFit>(m_dialog, m_measure->LineSpacing());
  for (const auto& [hwnd, spec] : m_byHandle) FitText(hwnd);
  if (parent == nullptr) {
    SendMessageW(m_hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ApplicationIcon(false)));
    SendMessageW(m_hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ApplicationIcon(true)));
    AddSystemMenu();
  }
  model::SetView(m_dialog, this);
  // A page's controls are made when it is first shown: every page's model exists from the
  // start, and the window opens without building twenty pages nobody has looked at yet.
  for (CDialog* child : model::Children(m_dialog)) {
    if (model::IsVisible(*child)) BuildChild(*child);
  }
  WindowChanged();
}

DialogWindow::~DialogWindow() {
  model::SetView(m_dialog, nullptr);
  m_children.clear();
  Registry().erase(&m_dialog);
  if (m_hwnd != nullptr) {
    HandleRegistry().erase(m_hwnd);
    DestroyWindow(m_hwnd);
  }
}

void DialogWindow::AddSystemMenu() {
  const auto items = model::SystemMenu(m_dialog);
  if (items.empty()) return;
  HMENU menu = GetSystemMenu(m_hwnd, FALSE);
  if (menu == nullptr) return;
  for (const auto& [command, text] : items) {
    if (command == 0) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(menu, MF_STRING, command, Wide(text).c_str());
    }
  }
}

HWND DialogWindow::ControlHandle(int controlId) const {
  const auto it = m_controls.find(controlId);
  return it != m_controls.end() ? it->second : nullptr;
}

const ControlSpec* DialogWindow::SpecOf(int controlId) const {
  const auto it = m_specs.find(controlId);
  return it != m_specs.end() ? it->second : nullptr;
}

std::vector<std::pair<HWND, const ControlSpec*>> DialogWindow::AllControls() const {
  return {m_byHandle.begin(), m_byHandle.end()};
}

void DialogWindow::FitText(HWND control) {
  const ControlSpec* spec = SpecOf(control);
  if (spec == nullptr || m_fit == nullptr || m_measure == nullptr) return;
  const auto index = static_cast<std::size_t>(spec - m_spec.controls.data());
  std::wstring text = WithoutCr(WindowTextOf(control));
  const FittedControl fitted = m_fit->Fit(index, Utf8(text), *m_measure);
  if (!fitted.fitted) return;
  RECT now{};
  GetWindowRect(control, &now);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&now), 2);
  const Rect& r = fitted.rect;
  if (now.left != r.left || now.top != r.top || now.right != r.right || now.bottom != r.bottom) {
    SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  HFONT font = m_measure->Font(fitted.stretch);
  if (reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)) != font) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
}

const ControlSpec* DialogWindow::SpecOf(HWND control) const {
  const auto it = m_byHandle.find(control);
  return it != m_byHandle.end() ? it->second : nullptr;
}

DialogWindow* DialogWindow::ChildWindow(const CDialog& child) const {
  for (const auto& window : m_children) {
    if (&window->Dialog() == &child) return window.get();
  }
  return nullptr;
}

DialogWindow* DialogWindow::WindowOf(const CDialog& dialog) {
  const auto it = Registry().find(&dialog);
  return it != Registry().end() ? it->second : nullptr;
}

bool DialogWindow::FindControlOf(HWND hwnd, DialogWindow** window, int* controlId) {
  HWND below = nullptr;
  for (HWND h = hwnd; h != nullptr; below = h, h = GetParent(h)) {
    const auto it = HandleRegistry().find(h);
    if (it == HandleRegistry().end()) continue;
    *window = it->second;
    *controlId = below != nullptr ? GetDlgCtrlID(below) : kNoControl;
    // A control's part (the edit of a list box, say) answers for its control.
    if (below != nullptr && it->second->SpecOf(*controlId) == nullptr) *controlId = kNoControl;
    return true;
  }
  return false;
}

void DialogWindow::BuildChild(CDialog& child) {
  HWND holder = ControlHandle(model::ParentControl(child));
  m_children.push_back(std::make_unique<DialogWindow>(child, holder != nullptr ? holder : m_hwnd,
                                                      nullptr, m_options));
}

void DialogWindow::ChildWindowChanged(CDialog& child) {
  if (ChildWindow(child) == nullptr && model::IsVisible(child)) BuildChild(child);
}

void DialogWindow::WindowChanged() {
  if (m_hwnd == nullptr) return;
  if (model::Parent(m_dialog) != nullptr) {
    const Rect r = model::WindowRect(m_dialog);
    SetWindowPos(m_hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(m_hwnd, model::IsVisible(m_dialog) ? SW_SHOWNA : SW_HIDE);
    return;
  }
  std::string text = model::Caption(m_dialog);
  if (text.empty() && m_spec.hasCaption) text = m_fallbackCaption;
  const std::wstring caption = Wide(text);
  if (WindowTextOf(m_hwnd) != caption) SetWindowTextW(m_hwnd, caption.c_str());
}

void DialogWindow::SetFallbackCaption(const std::string& caption) {
  m_fallbackCaption = caption;
  WindowChanged();
}

void DialogWindow::FocusControl(int controlId) {
  HWND target = controlId == kNoControl ? m_hwnd : ControlHandle(controlId);
  if (target == nullptr || GetFocus() == target) return;
  SetFocus(target);
}

void DialogWindow::ControlChanged(int controlId, unsigned changes) {
  if (ControlHandle(controlId) != nullptr) Sync(controlId, changes);
}

void DialogWindow::Sync(int controlId, unsigned changes) {
  HWND hwnd = ControlHandle(controlId);
  const ControlSpec* spec = SpecOf(controlId);
  if (hwnd == nullptr || spec == nullptr) return;
  const ControlShown shown = model::Shown(m_dialog, controlId);
  m_syncing = true;
  if (changes & kChangedEnabled) {
    if (GreysAsReadOnly(*spec)) {
      const bool greyed = !shown.enabled;
      if (m_greyed[controlId] != greyed || !IsWindowEnabled(hwnd)) changes |= kChangedReadOnly;
      m_greyed[controlId] = greyed;
      EnableWindow(hwnd, TRUE);
      // Out of the tab order while greyed.
      LONG style = GetWindowLongW(hwnd, GWL_STYLE);
      const bool stop = spec->takesFocus && !greyed;
      style = stop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG>(WS_TABSTOP));
      SetWindowLongW(hwnd, GWL_STYLE, style);
      InvalidateRect(hwnd, nullptr, TRUE);
    } else {
      EnableWindow(hwnd, shown.enabled ? TRUE : FALSE);
    }
  }
  if (changes & kChangedVisible) ShowWindow(hwnd, shown.visible ? SW_SHOWNA : SW_HIDE);

  switch (IsEditWindow(*spec) ? ControlType::Edit : spec->type) {
    case ControlType::Edit:
    case ControlType::RichEdit: {
      const std::wstring text = IsMultiLine(*spec) ? WithCrLf(Wide(shown.text)) : Wide(shown.text);
      const bool replaced = (changes & kChangedText) && WindowTextOf(hwnd) != text &&
                            WithoutCr(WindowTextOf(hwnd)) != WithoutCr(text);
      if (replaced) {
        SetWindowTextW(hwnd, text.c_str());
        FitText(hwnd);
      }
      if (changes & kChangedReadOnly) {
        m_readOnly[controlId] = shown.readOnly;
        const bool readOnly = shown.readOnly || spec->programText || m_greyed[controlId];
        SendMessageW(hwnd, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
      }
      // The caret and the selected range are the model's: a text the program writes shows
      // from its start, a rejected field is selected whole.
      if (spec->type != ControlType::RichEdit && (replaced || (changes & kChangedSelection))) {
        SendMessageW(hwnd, EM_SETSEL, static_cast<WPARAM>(shown.selStart),
                     static_cast<LPARAM>(shown.selEnd));
        SendMessageW(hwnd, EM_SCROLLCARET, 0, 0);
      }
      if (spec->type == ControlType::RichEdit && replaced) SendMessageW(hwnd, EM_SETSEL, 0, 0);
      break;
    }
    case ControlType::ComboBox:
      if (changes & kChangedItems) {
        SendMessageW(hwnd, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : shown.items) {
          SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
        }
      }
      if (changes & (kChangedSelection | kChangedItems)) {
        SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(shown.selection), 0);
      }
      break;
    case ControlType::CheckBox:
    case ControlType::RadioButton:
      if (changes & kChangedChecked) {
        SendMessageW(hwnd, BM_SETCHECK, shown.checked ? BST_CHECKED : BST_UNCHECKED, 0);
      }
      [[fallthrough]];
    case ControlType::PushButton:
    case ControlType::GroupBox:
    case ControlType::Static:
      if (changes & kChangedText) {
        const std::wstring text = Wide(shown.text);
        if (WindowTextOf(hwnd) != text) {
          SetWindowTextW(hwnd, text.c_str());
          FitText(hwnd);
        }
      }
      break;
    case ControlType::Picture:
      break;
  }
  m_syncing = false;
}

bool DialogWindow::ShownEnabled(int controlId) const {
  const auto greyed = m_greyed.find(controlId);
  if (greyed != m_greyed.end() && greyed->second) return false;
  HWND hwnd = ControlHandle(controlId);
  return hwnd != nullptr && IsWindowEnabled(hwnd) != FALSE;
}

bool DialogWindow::ShownReadOnly(int controlId) const {
  const auto it = m_readOnly.find(controlId);
  return it != m_readOnly.end() && it->second;
}

bool DialogWindow::IsDisplayOnly(int controlId) const {
  const ControlSpec* spec = SpecOf(controlId);
  if (spec == nullptr) return false;
  const auto greyed = m_greyed.find(controlId);
  return spec->programText || (greyed != m_greyed.end() && greyed->second);
}

// Greyed fields and results draw on the dialog's face; greyed text keeps a readable contrast.
INT_PTR DialogWindow::ColorFor(HWND control, HDC dc) {
  const ControlSpec* spec = SpecOf(control);
  if (spec == nullptr) return FALSE;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const bool greyed = spec->id != kNoControl && IsDisplayOnly(spec->id) && !spec->programText;
  const bool greyedResult = spec->programText && !ShownEnabled(spec->id);
  if (greyed || greyedResult) {
    SetTextColor(dc, ReadableGreyText(face));
  } else if (spec->hasTextColor) {
    SetTextColor(dc, RGB(spec->red, spec->green, spec->blue));
  } else if (spec->programText) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  } else {
    return FALSE;
  }
  SetBkColor(dc, face);
  SetBkMode(dc, spec->hasTextColor ? TRANSPARENT : OPAQUE);
  return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
}

// A click that selected nothing in a text the user cannot change leaves the focus where the
// program has it.
void DialogWindow::FocusBackToModel() {
  CDialog* focusDialog = model::FocusDialog(m_dialog);
  DialogWindow* window = focusDialog != nullptr ? WindowOf(*focusDialog) : nullptr;
  const int id = model::FocusId(m_dialog);
  if (window != nullptr && window->ControlHandle(id) != nullptr) {
    SetFocus(window->ControlHandle(id));
  } else if (window != nullptr) {
    SetFocus(window->Handle());
  }
}

LRESULT CALLBACK DialogWindow::EditProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<DialogWindow*>(data);
  const int controlId = GetDlgCtrlID(hwnd);
  switch (message) {
    case WM_CONTEXTMENU:
      self->ShowEditMenu(hwnd, lParam);
      return 0;
    case WM_LBUTTONUP: {
      const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
      if (self->IsDisplayOnly(controlId) && GetFocus() == hwnd) {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        if (start == end) self->FocusBackToModel();
      }
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, &DialogWindow::EditProcedure, kEditSubclass);
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// The edit menu of a field or a result, with the page command after it.
void DialogWindow::ShowEditMenu(HWND edit, LPARAM position) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool selected = start != end;
  const bool writable = (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) == 0;
  const bool hasText = GetWindowTextLengthW(edit) > 0;
  const bool canPaste = writable && IsClipboardFormatAvailable(CF_UNICODETEXT);
  auto flag = [](bool on) { return MF_STRING | (on ? MF_ENABLED : MF_GRAYED); };
  HMENU menu = CreatePopupMenu();
  if (writable) {
    AppendMenuW(menu, flag(SendMessageW(edit, EM_CANUNDO, 0, 0) != 0), kMenuUndo, L"撤消(&U)");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, flag(selected), kMenuCut, L"剪切(&T)");
  }
  AppendMenuW(menu, flag(selected), kMenuCopy, L"复制(&C)");
  if (writable) {
    AppendMenuW(menu, flag(canPaste), kMenuPaste, L"粘贴(&P)");
    AppendMenuW(menu, flag(selected), kMenuDelete, L"删除(&D)");
  }
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, flag(hasText), kMenuSelectAll, L"全选(&A)");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, kMenuCopyPage, L"复制本页\tCtrl+Shift+C");
  const POINT at = MenuPosition(edit, position);
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, edit, nullptr));
  DestroyMenu(menu);
  switch (chosen) {
    case kMenuUndo:
      SendMessageW(edit, EM_UNDO, 0, 0);
      break;
    case kMenuCut:
      SendMessageW(edit, WM_CUT, 0, 0);
      break;
    case kMenuCopy:
      SendMessageW(edit, WM_COPY, 0, 0);
      break;
    case kMenuPaste:
      SendMessageW(edit, WM_PASTE, 0, 0);
      break;
    case kMenuDelete:
      SendMessageW(edit, WM_CLEAR, 0, 0);
      break;
    case kMenuSelectAll:
      SendMessageW(edit, EM_SETSEL, 0, -1);
      break;
    case kMenuCopyPage:
      CopyShownPage(m_hwnd, m_dialog);
      break;
    default:
      break;
  }
}

void DialogWindow::ShowPageMenu(LPARAM position) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, kMenuCopyPage, L"复制本页\tCtrl+Shift+C");
  const POINT at = MenuPosition(m_hwnd, position);
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(
      menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, m_hwnd, nullptr));
  DestroyMenu(menu);
  if (chosen == kMenuCopyPage) CopyShownPage(m_hwnd, m_dialog);
}

void DialogWindow::OnCommand(int controlId, int code, HWND control) {
  const ControlSpec* spec = SpecOf(controlId);
  if (spec == nullptr || m_syncing) return;
  switch (spec->type) {
    case ControlType::PushButton:
    case ControlType::CheckBox:
    case ControlType::RadioButton:
      if (code == BN_CLICKED) {
        model::UserClick(m_dialog, controlId);
        // The model decides the check marks; a refused click leaves them as they were.
        if (spec->type != ControlType::PushButton) Sync(controlId, kChangedChecked);
      }
      break;
    case ControlType::Static:
    case ControlType::Picture:
      if (code == STN_CLICKED && spec->notify && !spec->programText) {
        model::UserClick(m_dialog, controlId);
      }
      break;
    case ControlType::Edit:
    case ControlType::RichEdit:
      if (code == EN_CHANGE) {
        FitText(control);  // a typed number keeps its last digits in sight
        std::wstring text = WindowTextOf(control);
        if (IsMultiLine(*spec)) text = WithoutCr(text);
        // A text the model does not take (a read-only or unreachable field) is put back.
        if (!model::UserSetText(m_dialog, controlId, Utf8(text))) Sync(controlId, kChangedText);
      }
      break;
    case ControlType::ComboBox: {
      // A pick in the open list counts once, when the list closes on it; with the list closed
      // the arrow keys pick at once.
      const bool dropped = SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0) != 0;
      if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped)) {
        const int index = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
        if (index < 0 || !model::UserSelect(m_dialog, controlId, index)) {
          Sync(controlId, kChangedSelection);
        }
      }
      break;
    }
    case ControlType::GroupBox:
      break;
  }
}

INT_PTR CALLBACK DialogWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogWindow* self = nullptr;
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<DialogWindow*>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    self->m_hwnd = hwnd;
  } else {
    self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  }
  if (self == nullptr) return FALSE;
  return self->Handle(message, wParam, lParam);
}

INT_PTR DialogWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return FALSE;  // the model places the focus
    case WM_COMMAND:
      if (lParam != 0) {
        OnCommand(static_cast<short>(LOWORD(wParam)), HIWORD(wParam),
                  reinterpret_cast<HWND>(lParam));
      }
      return TRUE;
    case WM_NOTIFY:
      return FALSE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const ControlSpec* spec = SpecOf(item->hwndItem);
      if (spec == nullptr || spec->type != ControlType::Picture) return FALSE;
      DrawPicture(item->hDC, item->rcItem, spec->resource, spec->iconPicture);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return ColorFor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case WM_CONTEXTMENU:
      ShowPageMenu(lParam);
      return TRUE;
    case WM_SETCURSOR: {
      const ControlSpec* spec = SpecOf(reinterpret_cast<HWND>(wParam));
      if (spec == nullptr || !spec->handCursor) return FALSE;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_SYSCOMMAND: {
      const unsigned command = static_cast<unsigned>(wParam) & 0xFFF0u;
      for (const auto& [item, text] : model::SystemMenu(m_dialog)) {
        if (item != 0 && (item & 0xFFF0u) == command) {
          model::UserSysCommand(m_dialog, static_cast<unsigned>(wParam));
          return TRUE;
        }
      }
      return FALSE;
    }
    case WM_QUERYDRAGICON:
      return reinterpret_cast<INT_PTR>(ApplicationIcon(false));
    case WM_CLOSE:
      model::Cancel(m_dialog);  // the close box, the window menu's Close and Alt+F4
      return TRUE;
    case WM_SETFOCUS:
      // The model sent the focus to the window itself (away from every control).
      if (model::FocusDialog(m_dialog) == &m_dialog && model::FocusId(m_dialog) == kNoControl) {
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace ohm::win32
