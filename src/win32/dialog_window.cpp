/*
 * Mirrors one model dialog in a native Windows dialog, in both directions. The constructor builds
 * a template from the model's description, pairs the made windows with their specs, records their
 * geometry at zoom 1 and registers itself as the model's view. Model changes arrive through the
 * view methods, and Sync writes them to the controls. User input arrives through Procedure, Handle
 * and OnCommand and goes to the model, which may refuse it; m_syncing keeps the two directions
 * apart. Window size, zoom and display scale meet in SetZoom, which lays out from the recorded
 * rectangles and passes the zoom on to child windows.
 */
#include "win32/dialog_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "win32/clipboard.h"
#include "win32/pictures.h"
#include "win32/text.h"
#include "win32/windows_api.h"

namespace ohm::win32 {
namespace {

// Non-owning lookup from model dialog to window. The constructor adds an entry once the window
// exists and the destructor removes it, so an entry found here points to a living object. The
// function-local static is built on first use.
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

// Texts of these controls get CR LF line ends on the way to Windows and lose the CR on the way
// back. A result label counts as multi-line whatever its spec says.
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
// The menu commands start at 1 because TrackPopupMenu answers 0 when the menu is dismissed.
constexpr UINT kMenuUndo = 1;
constexpr UINT kMenuCut = 2;
constexpr UINT kMenuCopy = 3;
constexpr UINT kMenuPaste = 4;
constexpr UINT kMenuDelete = 5;
constexpr UINT kMenuSelectAll = 6;
constexpr UINT kMenuCopyPage = 7;

// The menu's position: at the pointer, or under the control's top left for the menu key.
POINT MenuPosition(HWND hwnd, LPARAM position) {
  // The casts to short keep the sign: on a display left of the primary one, a low word of 0xFF38
  // is x = -200, not 65336.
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
  // One place more for the terminating null that GetWindowTextW writes. The text is then cut to
  // the count really copied, which excludes the null and is 0 on failure.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

DialogWindow::DialogWindow(CDialog& dialog, HWND parent, HWND owner, const TemplateOptions& options)
    : m_dialog(dialog), m_spec(model::Describe(dialog)), m_options(options) {
  // The ids of controls that hold child dialogs must be in the options before the template is
  // built from them.
  for (CDialog* child : model::Children(dialog)) {
    m_options.holders.insert(model::ParentControl(*child));
  }
  // The maps keep pointers into m_spec.controls, so that vector must not grow or be reordered
  // while the window lives. Controls with kNoControl share that id and can be found only by
  // handle.
  for (const ControlSpec& control : m_spec.controls) {
    if (control.id != kNoControl) m_specs[control.id] = &control;
  }
  const std::vector<unsigned char> bytes = BuildDialogTemplate(m_spec, m_options);
  g_creating = this;
  // m_hwnd is set by Procedure during this call, at WM_INITDIALOG, and not from the return value.
  // If creation fails it stays null, and the other methods test for that.
  CreateDialogIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
      parent != nullptr ? parent : owner, &DialogWindow::Procedure, reinterpret_cast<LPARAM>(this));
  g_creating = nullptr;
  if (m_hwnd == nullptr) return;
  Registry()[&m_dialog] = this;
  HandleRegistry()[m_hwnd] = this;

  // The controls in the order the template made them, which is their z-order.
  HWND made = GetWindow(m_hwnd, GW_CHILD);
  // Windows and specs are paired by position alone, so each spec must have made exactly one window
  // in the same order. This has to happen before BuildChild, since a page without a holder control
  // would be one more child window in the chain.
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
      // A rich edit sends EN_CHANGE only when its event mask asks for it; without this line typing
      // there would never reach OnCommand.
      SendMessageW(hwnd, EM_SETEVENTMASK, 0, ENM_CHANGE);
      SendMessageW(hwnd, EM_EXLIMITTEXT, 0, 1 << 20);
    }
    // A result's text starts where a label's would.
    if (control.programText) SendMessageW(hwnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    if (IsEditWindow(control)) {
      SetWindowSubclass(hwnd, &DialogWindow::EditProcedure, kEditSubclass,
                        reinterpret_cast<DWORD_PTR>(this));
    }
    // All change bits are set, so the control takes its whole state from the model. FitText does
    // nothing yet because m_fit is still null; the texts are fitted further down, once the measure
    // exists.
    Sync(control.id, ~0u);
  }
  // Where Windows laid everything out at zoom 1, kept for every zoom after.
  RECT client{};
  GetClientRect(m_hwnd, &client);
  m_baseClient = SIZE{client.right, client.bottom};
  for (const auto& [hwnd, spec] : m_byHandle) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    if (spec->type == ControlType::ComboBox) {
      RECT dropped{};
      SendMessageW(hwnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
      r.bottom = std::max(r.bottom, dropped.bottom);  // a list's height includes its items
    }
    // Two points, the rectangle's corners, go from screen to client coordinates, which is what
    // SetWindowPos expects for a child window.
    MapWindowPoints(nullptr, m_hwnd, reinterpret_cast<POINT*>(&r), 2);
    m_baseRects[hwnd] = r;
  }
  m_baseFont = reinterpret_cast<HFONT>(SendMessageW(m_hwnd, WM_GETFONT, 0, 0));
  // Every text as the fitting rules place it, in the dialog's own font.
  m_measure = std::make_unique<GdiTextMeasure>(m_baseFont);
  m_fit = std::make_unique<DialogTextFit>(m_dialog, m_measure->LineSpacing());
  for (const auto& [hwnd, spec] : m_byHandle) FitText(hwnd);
  // The scale the template was laid out at. ScaleChanged divides by it, so the base rectangles
  // never need measuring again.
  m_madeDpi = DpiOfWindow(m_hwnd);
  // Scaling, icons and the system menu concern top-level windows only; a page gets its zoom and
  // scale from the window that holds it.
  if (parent == nullptr) {
    SetDialogScalingOff(m_hwnd);
    SetIcons(m_madeDpi);
    AddSystemMenu();
  }
  // The model may call back from here on, so the handles, specs and base rectangles have to be
  // complete before this line.
  model::SetView(m_dialog, this);
  // A page's controls are made when it is first shown: every page's model exists from the
  // start, and the window opens without building twenty pages nobody has looked at yet.
  for (CDialog* child : model::Children(m_dialog)) {
    if (model::IsVisible(*child)) BuildChild(*child);
  }
  WindowChanged();
}

DialogWindow::~DialogWindow() {
  // The view is detached first, so that no model change reaches a window that is half taken down.
  model::SetView(m_dialog, nullptr);
  // Child windows go before the parent: DestroyWindow on the parent would destroy their handles
  // too, and their own destructors would then work on dead ones.
  m_children.clear();
  m_measure.reset();
  Registry().erase(&m_dialog);
  if (m_hwnd != nullptr) {
    HandleRegistry().erase(m_hwnd);
    // Windows still sends messages to Procedure during this call, with this object as their
    // target, so it must run while the members are alive. FitText copes with the measure already
    // released.
    DestroyWindow(m_hwnd);
  }
  // Deleted last, after the controls that were drawing with it are gone.
  if (m_zoomFont != nullptr) DeleteObject(m_zoomFont);
}

void DialogWindow::AddSystemMenu() {
  const auto items = model::SystemMenu(m_dialog);
  if (items.empty()) return;
  HMENU menu = GetSystemMenu(m_hwnd, FALSE);
  if (menu == nullptr) return;
  for (const auto& [command, text] : items) {
    // Command 0 stands for a separator, and the WM_SYSCOMMAND handler skips it for the same
    // reason.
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

// Places one control by the fitting rules for its current text and narrows its font where needed.
// It starts from what the window shows, not from the model, so it also works in the middle of
// typing. Call it again after any change of text, zoom or font.
void DialogWindow::FitText(HWND control) {
  const ControlSpec* spec = SpecOf(control);
  if (spec == nullptr || m_fit == nullptr || m_measure == nullptr) return;
  // The fit addresses controls by their position in the dialog, which the spec's offset within
  // m_spec.controls gives.
  const auto index = static_cast<std::size_t>(spec - m_spec.controls.data());
  std::wstring text = WithoutCr(WindowTextOf(control));
  const FittedControl fitted =
      m_fit->Fit(index, Utf8(text), m_zoom * m_dpiFactor, m_dx, m_dy, *m_measure);
  if (!fitted.fitted) {
    // A push button keeps its rectangle; a caption wider than its inside (the frame's edges
    // off) is drawn narrower.
    if (spec->type != ControlType::PushButton || text.empty()) return;
    RECT client{};
    GetClientRect(control, &client);
    // One frame edge is taken off on each side: a client width of 75 with edges of 2 leaves 71
    // pixels for the caption.
    const int room = client.right - 2 * GetSystemMetrics(SM_CXEDGE);
    HFONT font = m_measure->Font(StretchToFitLine(Utf8(text), room, *m_measure));
    if (reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)) != font) {
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    return;
  }
  RECT now{};
  GetWindowRect(control, &now);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&now), 2);
  const Rect& r = fitted.rect;
  // Position and font are set only when they differ, which saves a repaint on each keystroke that
  // changes neither.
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

// Climbs from a window to the nearest registered dialog, remembering the window just below it. For
// the inner edit of a combo box that is the combo box itself, whose id is reported. Given the
// dialog's own handle, nothing lies below and the id is kNoControl. When no registered dialog is
// found, the outputs are left untouched.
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

// The child's constructor lays it out at zoom 1 and scale 1, so a page first shown in a zoomed
// window is brought to the current zoom here. The scale factor is handed over first because
// SetZoom multiplies by it.
void DialogWindow::BuildChild(CDialog& child) {
  HWND holder = ControlHandle(model::ParentControl(child));
  m_children.push_back(std::make_unique<DialogWindow>(child, holder != nullptr ? holder : m_hwnd,
                                                      nullptr, m_options));
  DialogWindow& made = *m_children.back();
  made.m_dpiFactor = m_dpiFactor;
  if (m_zoom != 1.0 || m_dpiFactor != 1.0) {
    made.SetZoom(m_zoom, 0, 0);
    made.PlaceInParent();
  }
}

namespace {

// A rectangle at zoom 1 drawn at `zoom`, each edge rounded on its own (so that controls that
// touch still touch), then shifted.
RECT Scaled(const RECT& r, double zoom, int dx, int dy) {
  // Controls spanning 10 to 21 and 21 to 30 at zoom 1.25 become 13 to 26 and 26 to 38. Scaling the
  // widths instead could open a gap or an overlap at 21.
  auto at = [zoom](LONG v) { return static_cast<LONG>(std::lround(v * zoom)); };
  return RECT{at(r.left) + dx, at(r.top) + dy, at(r.right) + dx, at(r.bottom) + dy};
}

}  // namespace

// Starts from the zoom 1 rectangle each time, not from the present position, so repeated zooming
// adds up no rounding error.
void DialogWindow::PlaceControl(HWND control) {
  const auto base = m_baseRects.find(control);
  if (base == m_baseRects.end()) return;
  const RECT r = Scaled(base->second, m_zoom * m_dpiFactor, m_dx, m_dy);
  SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Lays the dialog out at a zoom, shifted by dx and dy pixels. Font, control positions and text
// fits are redone together because each fit depends on the other two. The zoom is taken as given;
// FitToClient and ZoomTo keep it in range.
void DialogWindow::SetZoom(double zoom, int dx, int dy) {
  if (m_hwnd == nullptr) return;
  m_zoom = zoom;
  m_dx = dx;
  m_dy = dy;
  const double scale = m_zoom * m_dpiFactor;
  // The dialog's font at the zoom: the same face, its height scaled.
  HFONT font = m_baseFont;
  // The old font stays alive until the controls and child windows have been given new ones.
  HFONT old = m_zoomFont;
  m_zoomFont = nullptr;
  // At scale 1 the dialog's own font is used as it is. It is also the fallback when the scaled
  // font cannot be created.
  if (std::abs(scale - 1.0) > 1e-6 && m_baseFont != nullptr) {
    LOGFONTW logical{};
    GetObjectW(m_baseFont, sizeof(logical), &logical);
    logical.lfHeight = static_cast<LONG>(std::lround(logical.lfHeight * scale));
    // A width of 0 lets Windows choose the width that belongs to the new height.
    logical.lfWidth = 0;
    m_zoomFont = CreateFontIndirectW(&logical);
    if (m_zoomFont != nullptr) font = m_zoomFont;
  }
  // The measure must follow the font, or FitText below would fit the texts by the widths of the
  // previous zoom.
  m_measure = std::make_unique<GdiTextMeasure>(font);
  SendMessageW(m_hwnd, WM_SETREDRAW, FALSE, 0);
  for (const auto& [hwnd, spec] : m_byHandle) {
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The plain scaled rectangle goes first, then FitText adjusts those controls that have a
    // fitting rule.
    PlaceControl(hwnd);
    FitText(hwnd);
  }
  // Children get no shift of their own, only the zoom and scale. PlaceInParent then sizes the
  // child window itself, which SetZoom leaves alone.
  for (const auto& child : m_children) {
    child->m_dpiFactor = m_dpiFactor;
    child->SetZoom(zoom, 0, 0);
    child->PlaceInParent();
  }
  if (old != nullptr) DeleteObject(old);
  // The hook runs once the controls are in their new places and before anything is redrawn.
  if (m_layoutHook) m_layoutHook();
  SendMessageW(m_hwnd, WM_SETREDRAW, TRUE, 0);
  // Turning redraw on again paints nothing by itself, so the window, its frame and its children
  // are invalidated here.
  RedrawWindow(m_hwnd, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void DialogWindow::SetIcons(unsigned dpi) {
  SendMessageW(m_hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ApplicationIcon(false, dpi)));
  SendMessageW(m_hwnd, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(ApplicationIcon(true, dpi)));
}

// The window moved to a display of another scale: everything is laid out again at the zoom
// times the new scale over the one Windows made the dialog at (its dialog units measured in
// that font), in the rectangle Windows suggests, with the icons of the new size.
void DialogWindow::ScaleChanged(unsigned dpi, const RECT& suggested) {
  if (m_hwnd == nullptr || dpi == 0 || m_madeDpi == 0) return;
  // The factor relates to the scale at creation, not to the previous one: made at 96 and moved to
  // 144 gives 1.5, and moving back gives exactly 1 again. With a zoom of 2, the 1.5 makes a total
  // scale of 3.
  m_dpiFactor = static_cast<double>(dpi) / m_madeDpi;
  const double zoom = m_zoom;
  m_zoom = -1;  // laid out again even where the zoom stays
  SetWindowPos(m_hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // If the size changed, WM_SIZE has already led to FitToClient and a valid zoom. A zoom still
  // negative means no layout ran, so the saved one is applied here.
  if (m_zoom < 0) SetZoom(zoom, m_dx, m_dy);
  SetIcons(dpi);
}

// Keeps a strip free at the right, given in pixels at zoom 1, and it grows with the zoom like the
// controls do. Negative widths count as 0. Without fit, the strip takes effect at the next layout
// or size calculation.
void DialogWindow::SetReservedRight(int basePixels, bool fit) {
  m_reservedBase = std::max(0, basePixels);
  if (fit) FitToClient();
}

// The outer window size whose client area holds the dialog and the reserved strip. A base width of
// 400 with 100 reserved at zoom 1.5 needs 750 client pixels; the frame and caption are added to
// that.
SIZE DialogWindow::WindowSizeFor(double zoom) const {
  const double scale = zoom * m_dpiFactor;
  RECT r{0, 0, static_cast<LONG>(std::lround((m_baseClient.cx + m_reservedBase) * scale)),
         static_cast<LONG>(std::lround(m_baseClient.cy * scale))};
  AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongW(m_hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(m_hwnd, GWL_EXSTYLE)));
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// Derives the zoom from the client area, so dragging the border and maximising zoom the content.
// The base sizes are still empty while the window is being created, and such early calls return at
// once.
void DialogWindow::FitToClient() {
  if (m_hwnd == nullptr || m_baseClient.cx <= 0 || m_baseClient.cy <= 0) return;
  RECT client{};
  GetClientRect(m_hwnd, &client);
  if (client.right <= 0 || client.bottom <= 0) return;  // minimised
  const double baseWidth = (m_baseClient.cx + m_reservedBase) * m_dpiFactor;
  const double baseHeight = m_baseClient.cy * m_dpiFactor;
  // The tighter direction decides. A base of 400 by 300 in a client area of 1000 by 600 allows 2.5
  // across and 2.0 down, so the zoom is 2.0 if the limits permit, and the 200 pixels left over put
  // dx at 100.
  const double zoom = std::clamp(std::min(client.right / baseWidth, client.bottom / baseHeight),
                                 kMinZoom, kMaxZoom);
  // When the lower zoom limit makes the content larger than the client area, the shift stays 0 and
  // the top left corner remains in view.
  const int dx = std::max(0, static_cast<int>(client.right - std::lround(baseWidth * zoom)) / 2);
  const int dy = std::max(0, static_cast<int>(client.bottom - std::lround(baseHeight * zoom)) / 2);
  if (std::abs(zoom - m_zoom) < 1e-9 && dx == m_dx && dy == m_dy) {
    if (m_layoutHook) m_layoutHook();  // the client area changed all the same
    return;
  }
  SetZoom(zoom, dx, dy);
}

// Reaches a zoom by resizing the window, since the zoom follows the client area. On a small screen
// the size is cut to the work area, and the resulting zoom is then lower than the one asked for.
void DialogWindow::ZoomTo(double zoom) {
  if (m_hwnd == nullptr) return;
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  // A maximised window is restored first, so that the size set below is that of a normal window.
  if (IsZoomed(m_hwnd)) ShowWindow(m_hwnd, SW_RESTORE);
  SIZE size = WindowSizeFor(zoom);
  RECT frame{};
  GetWindowRect(m_hwnd, &frame);
  POINT at{frame.left, frame.top};
  // Never larger than the screen it is on, and moved back onto it where it grew past an edge.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (GetMonitorInfoW(MonitorFromWindow(m_hwnd, MONITOR_DEFAULTTONEAREST), &monitor)) {
    const RECT& work = monitor.rcWork;
    size.cx = std::min(size.cx, work.right - work.left);
    size.cy = std::min(size.cy, work.bottom - work.top);
    // With a work area from 0 to 1920, a window 1200 wide at x = 900 moves to 720. The outer max
    // keeps the left edge on screen.
    at.x = std::max(work.left, std::min(at.x, work.right - size.cx));
    at.y = std::max(work.top, std::min(at.y, work.bottom - size.cy));
  }
  SetWindowPos(m_hwnd, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  // SetWindowPos sends WM_SIZE only when the size really changes; this call covers the case where
  // it does not.
  FitToClient();
}

void DialogWindow::ZoomStep(int direction) {
  static constexpr double kSteps[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0};
  double next = m_zoom;
  if (direction > 0) {
    for (const double step : kSteps) {
      if (step > m_zoom + 0.01) {
        next = step;
        break;
      }
    }
  } else {
    for (const double step : kSteps) {
      if (step < m_zoom - 0.01) next = step;
    }
  }
  ZoomTo(next);
}

// Keeps the button of the current page drawn as pressed. m_pressed remembers which one, so that it
// can be released when another page comes up.
void DialogWindow::MarkCurrentPage() {
  const int current = model::CurrentChildControl(m_dialog);
  if (current == m_pressed) {
    if (HWND hwnd = ControlHandle(current)) {
      // Windows releases a button after a click, so the current page's button has to be pushed in
      // again even though the page did not change.
      if ((SendMessageW(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) == 0) {
        SendMessageW(hwnd, BM_SETSTATE, TRUE, 0);
      }
    }
    return;
  }
  if (HWND before = ControlHandle(m_pressed)) SendMessageW(before, BM_SETSTATE, FALSE, 0);
  m_pressed = current;
  if (HWND now = ControlHandle(current)) SendMessageW(now, BM_SETSTATE, TRUE, 0);
}

// The model's rectangle is at zoom 1 and is scaled here. Top-level windows are skipped, because
// the user and ZoomTo decide their position.
void DialogWindow::PlaceInParent() {
  if (m_hwnd == nullptr || model::Parent(m_dialog) == nullptr) return;
  const Rect model = model::WindowRect(m_dialog);
  const RECT r =
      Scaled(RECT{model.left, model.top, model.right, model.bottom}, m_zoom * m_dpiFactor, 0, 0);
  SetWindowPos(m_hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Builds the window of a child at its first showing. From then on the child is the view of its own
// dialog, and there is nothing left to do here.
void DialogWindow::ChildWindowChanged(CDialog& child) {
  if (ChildWindow(child) == nullptr && model::IsVisible(child)) BuildChild(child);
}

void DialogWindow::WindowChanged() {
  if (m_hwnd == nullptr) return;
  if (model::Parent(m_dialog) != nullptr) {
    PlaceInParent();
    // SW_SHOWNA shows the page without activating it, so the focus stays where the model put it.
    ShowWindow(m_hwnd, model::IsVisible(m_dialog) ? SW_SHOWNA : SW_HIDE);
    return;
  }
  std::string text = model::Caption(m_dialog);
  // The fallback stands in only for a dialog that has a caption bar but an empty caption text.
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
  // Setting the focus where it already is would only send needless messages, so that case is
  // skipped.
  if (target == nullptr || GetFocus() == target) return;
  SetFocus(target);
}

void DialogWindow::ControlChanged(int controlId, unsigned changes) {
  if (ControlHandle(controlId) != nullptr) Sync(controlId, changes);
}

// Writes the parts of the model's state named by the change bits to one control. Writing can make
// Windows send notifications such as EN_CHANGE; m_syncing is set meanwhile so that OnCommand does
// not return them to the model as user input.
void DialogWindow::Sync(int controlId, unsigned changes) {
  HWND hwnd = ControlHandle(controlId);
  const ControlSpec* spec = SpecOf(controlId);
  if (hwnd == nullptr || spec == nullptr) return;
  const ControlShown shown = model::Shown(m_dialog, controlId);
  m_syncing = true;
  if (changes & kChangedEnabled) {
    if (GreysAsReadOnly(*spec)) {
      const bool greyed = !shown.enabled;
      // Whether the edit is read-only also depends on the greying, so a change of that adds the
      // read-only bit, which is handled further down.
      if (m_greyed[controlId] != greyed || !IsWindowEnabled(hwnd)) changes |= kChangedReadOnly;
      m_greyed[controlId] = greyed;
      // The window stays enabled, so the text of a greyed field can still be selected and copied.
      // The read-only state keeps the user from changing it.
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

  // A result label is a Static in its spec but an edit window on screen, so it takes the edit
  // branch.
  switch (IsEditWindow(*spec) ? ControlType::Edit : spec->type) {
    case ControlType::Edit:
    case ControlType::RichEdit: {
      const std::wstring text = IsMultiLine(*spec) ? WithCrLf(Wide(shown.text)) : Wide(shown.text);
      // A text that differs only in its line ends is not written again, because SetWindowTextW
      // would lose the user's caret position and undo.
      const bool replaced = (changes & kChangedText) && WindowTextOf(hwnd) != text &&
                            WithoutCr(WindowTextOf(hwnd)) != WithoutCr(text);
      if (replaced) {
        SetWindowTextW(hwnd, text.c_str());
        FitText(hwnd);
      }
      if (changes & kChangedReadOnly) {
        // Only the model's own flag is remembered for ShownReadOnly. The control is also read-only
        // when it is a result or greyed, which the next line adds.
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
      // Refilling the list clears its selection, so new items always bring the selection with
      // them. An index of -1 leaves nothing selected.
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

// The greyed flag is asked first, because a greyed field is still enabled as far as Windows knows.
// An unknown control counts as disabled.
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
  // Answers with the background brush after setting the text colours, or FALSE to leave the
  // control to Windows. Greying wins over the control's own colour, and that over the plain window
  // text colour of a result.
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
  // System colour brushes belong to Windows, so nobody has to delete this one.
  return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
}

// A click that selected nothing in a text the user cannot change leaves the focus where the
// program has it.
void DialogWindow::FocusBackToModel() {
  // The focus may belong to another dialog of the same tree, so its window is looked up in the
  // registry. If the focused control has no window, the dialog window itself takes the focus.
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
      // The edit handles the release first, so that the selection read below is the final one.
      // With a range selected the focus stays here, and the user can copy it.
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
      // The subclass is taken off while the control still exists, and the message then goes on to
      // the remaining handlers.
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
  // Read from the window's style, which Sync keeps up to date through EM_SETREADONLY. Results and
  // greyed fields therefore get the short menu, with copying and selecting only.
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
  // TPM_RETURNCMD gives the choice back as the result, and TPM_NONOTIFY keeps the menu from
  // sending messages of its own, so the command is carried out below and not through WM_COMMAND.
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
      // WM_CLEAR deletes the selection and leaves the clipboard as it is.
      SendMessageW(edit, WM_CLEAR, 0, 0);
      break;
    case kMenuSelectAll:
      SendMessageW(edit, EM_SETSEL, 0, -1);
      break;
    case kMenuCopyPage:
      // This dialog may be a page or the main window; CopyShownPage climbs to the top-level dialog
      // from either.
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

// Turns a control's notification into a user action on the model. Where the model refuses a text
// or a selection, Sync puts its own value back, so that screen and model agree again.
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
      // Only labels and pictures marked to notify can be clicked. Results are left out because
      // their window is an edit, whose codes mean something else.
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
        // A negative index is CB_ERR: nothing is selected in the list, and the model's choice is
        // shown again.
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
  // This is the first message that carries the object passed at creation. It is stored in
  // DWLP_USER, where later messages find it.
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<DialogWindow*>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    self->m_hwnd = hwnd;
  } else {
    self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  }
  // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when no object is known yet, and are
  // left to Windows.
  if (self == nullptr) return FALSE;
  return self->Handle(message, wParam, lParam);
}

INT_PTR DialogWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return FALSE;  // the model places the focus
    case WM_COMMAND:
      // The hook sees control notifications first, and by answering true it keeps them from the
      // model. Commands without a control handle go neither to the hook nor to OnCommand.
      if (lParam != 0 && m_commandHook &&
          m_commandHook(reinterpret_cast<HWND>(lParam), HIWORD(wParam))) {
        return TRUE;
      }
      if (lParam != 0) {
        // The id comes as an unsigned 16-bit word; the cast makes 0xFFFF the -1 it was in the
        // template.
        OnCommand(static_cast<short>(LOWORD(wParam)), HIWORD(wParam),
                  reinterpret_cast<HWND>(lParam));
      }
      return TRUE;
    case WM_NOTIFY:
      return FALSE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (m_drawHook && m_drawHook(*item)) return TRUE;
      const ControlSpec* spec = SpecOf(item->hwndItem);
      if (spec == nullptr || spec->type != ControlType::Picture) return FALSE;
      DrawPicture(item->hDC, item->rcItem, spec->resource, spec->iconPicture);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    // Windows asks for the colours of read-only and disabled edits with WM_CTLCOLORSTATIC and for
    // writable ones with WM_CTLCOLOREDIT, so both come here.
    case WM_CTLCOLOREDIT:
      return ColorFor(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case WM_CONTEXTMENU:
      // Controls that do not handle the right click pass it up to their dialog. Subclassed edits
      // show their own menu and stop it there.
      ShowPageMenu(lParam);
      return TRUE;
    case WM_SETCURSOR: {
      const ControlSpec* spec = SpecOf(reinterpret_cast<HWND>(wParam));
      if (spec == nullptr || !spec->handCursor) return FALSE;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      // A dialog procedure gives the answer to WM_SETCURSOR through DWLP_MSGRESULT. Without it,
      // processing would go on and the arrow would replace the hand.
      SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_SYSCOMMAND: {
      // Windows uses the low four bits of a system command internally, so both sides are compared
      // without them: 0x0012 matches a menu item 0x0010.
      const unsigned command = static_cast<unsigned>(wParam) & 0xFFF0u;
      for (const auto& [item, text] : model::SystemMenu(m_dialog)) {
        if (item != 0 && (item & 0xFFF0u) == command) {
          model::UserSysCommand(m_dialog, static_cast<unsigned>(wParam));
          return TRUE;
        }
      }
      return FALSE;
    }
    case WM_SIZE:
      // Pages are sized by their parent, and a minimised window has no client area to fit.
      if (model::Parent(m_dialog) == nullptr && wParam != SIZE_MINIMIZED) FitToClient();
      return FALSE;
    case WM_DPICHANGED:
      if (model::Parent(m_dialog) == nullptr) {
        ScaleChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return TRUE;
      }
      return FALSE;
    case WM_GETMINMAXINFO: {
      // Never smaller than the content at zoom 1.
      if (model::Parent(m_dialog) != nullptr || m_baseClient.cx <= 0) return FALSE;
      // The size includes the reserved strip, the display scale and the window frame, so the limit
      // moves with them.
      const SIZE smallest = WindowSizeFor(kMinZoom);
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      info->ptMinTrackSize = POINT{smallest.cx, smallest.cy};
      return TRUE;
    }
    case WM_QUERYDRAGICON:
      return reinterpret_cast<INT_PTR>(ApplicationIcon(false, DpiOfWindow(m_hwnd)));
    case WM_CLOSE:
      // The window is not destroyed here; whether the dialog ends is left to the model.
      model::Cancel(m_dialog);  // the close box, the window menu's Close and Alt+F4
      return TRUE;
    // Answering TRUE stops the dialog's default handling, which would pass the focus on to one of
    // its controls.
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
