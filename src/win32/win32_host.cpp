#include "win32/win32_host.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "win32/clipboard.h"
#include "win32/dialog_window.h"
#include "win32/engineering_panel.h"
#include "win32/text.h"
#include "win32/window_settings.h"
#include "win32/windows_api.h"

namespace ohm::win32 {
namespace {

constexpr UINT kPostedMessage = WM_APP + 1;  // wakes the user-interface thread
constexpr UINT_PTR kRetryTimer = 1;          // posted messages wait while a handler runs
constexpr UINT_PTR kBoxShownTimer = 2;       // a message box is on screen
const wchar_t* const kMessageWindowClass = L"OhmboxPostedMessages";

std::optional<DialogKey> DialogKeyOf(const MSG& msg) {
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return std::nullopt;
  switch (msg.wParam) {
    case VK_RETURN:
      return DialogKey::Enter;
    case VK_ESCAPE:
      return DialogKey::Escape;
    case VK_F1:
      return DialogKey::F1;
    case VK_F12:
      return DialogKey::F12;
    case VK_TAB:
      return GetKeyState(VK_SHIFT) < 0 ? DialogKey::BackTab : DialogKey::Tab;
    case VK_SPACE:
      return DialogKey::Space;
    default:
      return std::nullopt;
  }
}

bool IsUserInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

Win32Host::Win32Host(const TemplateOptions& options) : m_options(options) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &Win32Host::MessageWindowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kMessageWindowClass;
  RegisterClassW(&windowClass);
  m_messageWindow = CreateWindowExW(0, kMessageWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                    nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(m_messageWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  model::InstallPlatform(this);
}

Win32Host::~Win32Host() {
  model::InstallPlatform(nullptr);
  if (m_messageWindow != nullptr) DestroyWindow(m_messageWindow);
}

HWND Win32Host::ActiveModalWindow() const {
  return m_modalStack.empty() ? nullptr : m_modalStack.back()->Handle();
}

void Win32Host::ShowMessage(const std::string& text, const std::string& caption,
                            MessageOrigin origin) {
  m_dump.messages.push_back(ShownMessage{text, caption, origin});
  // One OK button and no icon, over the window the user is in.
  m_boxCaption = Wide(caption);
  ShowBox(ActiveModalWindow(), Wide(text), text, MB_OK);
}

void Win32Host::ShowBox(HWND owner, const std::wstring& text, const std::string& dumpText,
                        UINT flags) {
  // The state names the box once it is on screen: the timer fires in the box's own loop.
  m_openBox = dumpText;
  if (m_dump.Enabled()) SetTimer(m_messageWindow, kBoxShownTimer, 1, nullptr);
  MessageBoxW(owner, text.c_str(), m_boxCaption.c_str(), flags);
  KillTimer(m_messageWindow, kBoxShownTimer);
  m_openBox.reset();
  if (!m_modalStack.empty()) m_dump.Write(*m_modalStack.front(), nullptr, false);
}

void Win32Host::Notice(HWND owner, const std::wstring& text) {
  const std::string utf8 = Utf8(text);
  m_dump.notices.push_back(utf8);
  m_boxCaption = Wide(model::ApplicationName());
  ShowBox(owner, text, utf8, MB_OK | MB_ICONWARNING);
}

void Win32Host::OpenUrl(const std::string& url) {
  m_dump.shell.push_back(ShellRequest{"open", url});
  // The shell's default verb: the browser, or the mail program for a mailto: address. Values
  // up to 32 are errors (no program for it, a missing file, no memory).
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, nullptr, Wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (result <= 32) {
    const bool mail = url.rfind("mailto:", 0) == 0;
    Notice(ActiveModalWindow(), (mail ? L"无法打开邮件程序：" : L"无法打开网页：") + Wide(url));
  }
}

void Win32Host::StartCalculator() {
  m_dump.shell.push_back(ShellRequest{"run", "calculator"});
  // The Windows calculator from the system folder, started directly: no shell, no arguments.
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  bool started = false;
  if (length > 0 && length < MAX_PATH) {
    const std::wstring program = std::wstring(folder, length) + L"\\calc.exe";
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &startup, &process) != FALSE;
    if (started) {
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
  }
  if (!started) Notice(ActiveModalWindow(), L"无法启动计算器（calc.exe）。");
}

void Win32Host::FocusChanged(CDialog& dialog, int controlId) {
  if (DialogWindow* window = DialogWindow::WindowOf(dialog)) {
    window->FocusControl(controlId);
    m_lastFocus = GetFocus();
  }
}

std::pair<int, int> Win32Host::BaseUnits(const std::string& fontFace, int points) {
  const auto key = std::make_pair(fontFace, points);
  const auto it = m_baseUnits.find(key);
  if (it != m_baseUnits.end()) return it->second;
  // Measured as Windows lays a dialog out: an empty hidden dialog with that font, and what it
  // makes of 4 x 8 dialog units.
  DialogSpec probe;
  probe.child = false;
  probe.fontFace = fontFace;
  probe.fontPoints = points;
  probe.width = 10;
  probe.height = 10;
  const std::vector<unsigned char> bytes = BuildDialogTemplate(probe, m_options);
  HWND hwnd = CreateDialogIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), nullptr,
      [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  RECT units{0, 0, 4, 8};
  std::pair<int, int> result{6, 13};
  if (hwnd != nullptr) {
    MapDialogRect(hwnd, &units);
    result = {static_cast<int>(units.right), static_cast<int>(units.bottom)};
    DestroyWindow(hwnd);
  }
  m_baseUnits.emplace(key, result);
  return result;
}

int Win32Host::RunModal(CDialog& dialog) {
  HWND owner = ActiveModalWindow();
  model::SetModalRunning(dialog, true);
  model::InitWindow(dialog);
  if (owner != nullptr) m_dump.modals.push_back(model::TemplateId(dialog));
  auto window = std::make_unique<DialogWindow>(dialog, nullptr, owner, m_options);
  HWND hwnd = window->Handle();
  if (hwnd == nullptr) {
    // Nothing of it was drawn: the user is told, the window under it stays as it was.
    model::SetModalRunning(dialog, false);
    Notice(owner, L"无法创建窗口。");
    return -1;
  }
  // A window with an empty title (the schematic) is named after the page it was opened from.
  if (owner != nullptr) {
    window->SetFallbackCaption(model::CurrentPageName(m_modalStack.front()->Dialog()));
  }
  // The size it had when it was last closed, or its zoom; otherwise its size at zoom 1.
  const int templateId = model::TemplateId(dialog);
  const WindowSettings remembered = LoadWindowSettings(templateId);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const SIZE smallest = window->WindowSizeFor(DialogWindow::kMinZoom);
  if (remembered.width && remembered.height && *remembered.width >= smallest.cx &&
      *remembered.height >= smallest.cy && *remembered.width <= work.right - work.left &&
      *remembered.height <= work.bottom - work.top) {
    SetWindowPos(hwnd, nullptr, 0, 0, *remembered.width, *remembered.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    window->FitToClient();
  } else if (remembered.zoom) {
    window->ZoomTo(*remembered.zoom);
  }
  // The main window's engineering panel, shown as it was left.
  const bool hasPages = !model::Children(dialog).empty();
  if (owner == nullptr && hasPages) {
    m_panel = std::make_unique<EngineeringPanel>(
        *window, [this](const std::wstring& text) { Notice(ActiveModalWindow(), text); });
    m_dump.panel = m_panel.get();
    if (remembered.panel.value_or(false)) m_panel->SetWanted(true);
  }
  // Centred over the owner, or on the work area for the main window.
  RECT area{};
  if (owner != nullptr) {
    GetWindowRect(owner, &area);
  } else {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  }
  RECT frame{};
  GetWindowRect(hwnd, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(hwnd, nullptr, std::max<LONG>(area.left, (area.left + area.right - width) / 2),
               std::max<LONG>(area.top, (area.top + area.bottom - height) / 2), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (owner != nullptr) EnableWindow(owner, FALSE);
  m_modalStack.push_back(window.get());
  ShowWindow(hwnd, SW_SHOW);
  SetForegroundWindow(hwnd);
  if (CDialog* focusDialog = model::FocusDialog(dialog)) {
    if (DialogWindow* focusWindow = DialogWindow::WindowOf(*focusDialog)) {
      focusWindow->FocusControl(model::FocusId(dialog));
    }
  }
  m_lastFocus = GetFocus();
  DialogWindow& main = *m_modalStack.front();
  const int below = m_dump.openDialog;
  if (owner != nullptr) m_dump.openDialog = model::TemplateId(dialog);
  m_dump.Write(main, nullptr, false);

  bool inputSinceWrite = false;
  MSG msg{};
  while (model::IsModalRunning(dialog)) {
    if (inputSinceWrite && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      m_dump.Write(main, nullptr, false);
      inputSinceWrite = false;
    }
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got < 0) break;
    if (IsUserInput(msg.message)) inputSinceWrite = true;
    if (FilterKey(msg)) continue;
    if (!IsDialogMessageW(hwnd, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    TrackFocus();
    main.MarkCurrentPage();
  }

  // Remembered for the next time, unless it was closed minimised or maximised.
  if (!IsIconic(hwnd) && !IsZoomed(hwnd)) {
    RECT last{};
    GetWindowRect(hwnd, &last);
    WindowSettings settings;
    // The size of the page's part: the pane adds its width when it shows again.
    settings.width = last.right - last.left - (hasPages && m_panel ? m_panel->PaneWidth() : 0);
    settings.height = last.bottom - last.top;
    settings.zoom = window->Zoom();
    if (hasPages && m_panel) settings.panel = m_panel->Wanted();
    SaveWindowSettings(templateId, settings);
  }
  if (owner == nullptr) m_dump.Write(main, nullptr, true);
  m_modalStack.pop_back();
  if (owner == nullptr) {
    m_dump.panel = nullptr;
    m_panel.reset();
  }
  if (owner != nullptr) {
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
  }
  window.reset();
  if (owner != nullptr) {
    m_dump.openDialog = below;
    m_dump.Write(main, nullptr, false);
  }
  model::SetModalRunning(dialog, false);
  const auto result = m_results.find(&dialog);
  int value = -1;
  if (result != m_results.end()) {
    value = result->second;
    m_results.erase(result);
  }
  return value;
}

void Win32Host::EndModal(CDialog& dialog, int result) {
  m_results[&dialog] = result;
  model::SetModalRunning(dialog, false);
  if (DialogWindow* window = DialogWindow::WindowOf(dialog)) {
    PostMessageW(window->Handle(), WM_NULL, 0, 0);  // the loop looks again
  }
}

// The keys that mean something to a dialog go to the model first: the page's key filter, then
// the main window's, then the model's own dialog keys. What the model leaves is the controls'
// own (typing, the arrows of a list) and goes on to IsDialogMessage.
bool Win32Host::FilterKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  // F9 shows and hides the engineering panel of the main window.
  if (msg.wParam == VK_F9 && m_panel && m_modalStack.size() == 1 && GetKeyState(VK_CONTROL) >= 0 &&
      GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0) {
    m_panel->Toggle();
    return true;
  }
  const bool controlDown = GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  if (controlDown && !m_modalStack.empty()) {
    DialogWindow& window = *m_modalStack.back();
    if (msg.wParam == 'C' && shift) {
      CopyShownPage(window.Handle(), window.Dialog());
      return true;
    }
    // The zoom: Ctrl+= (and Ctrl++) larger, Ctrl+- smaller, Ctrl+0 back to the normal size.
    switch (msg.wParam) {
      case VK_OEM_PLUS:
      case VK_ADD:
        window.ZoomStep(+1);
        return true;
      case VK_OEM_MINUS:
      case VK_SUBTRACT:
        window.ZoomStep(-1);
        return true;
      case '0':
      case VK_NUMPAD0:
        window.ZoomTo(1.0);
        return true;
      default:
        break;
    }
  }
  const std::optional<DialogKey> key = DialogKeyOf(msg);
  if (!key) return false;
  DialogWindow* window = nullptr;
  int controlId = kNoControl;
  if (!DialogWindow::FindControlOf(GetFocus(), &window, &controlId)) return false;
  // An open drop-down list takes its keys itself.
  if (HWND control = window->ControlHandle(controlId)) {
    const ControlSpec* spec = window->SpecOf(controlId);
    if (spec != nullptr && spec->type == ControlType::ComboBox &&
        SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0) != 0) {
      return false;
    }
  }
  TrackFocus();
  const bool used = model::UserKey(window->Dialog(), controlId, *key);
  TrackFocus();
  return used;
}

// A focus moved by the user (a click, a key a control handled) reaches the model, which sends
// the kill-focus notification of the edit that lost it.
void Win32Host::TrackFocus() {
  HWND focus = GetFocus();
  if (focus == m_lastFocus) return;
  m_lastFocus = focus;
  DialogWindow* window = nullptr;
  int controlId = kNoControl;
  if (!DialogWindow::FindControlOf(focus, &window, &controlId) || controlId == kNoControl) return;
  CDialog& dialog = window->Dialog();
  if (model::FocusDialog(dialog) == &dialog && model::FocusId(dialog) == controlId) return;
  model::UserFocus(dialog, controlId);
  m_lastFocus = GetFocus();
}

// Called from any thread: PostMessageW is the one call that may cross into the user-interface
// thread, whose loop then hands the messages over.
void Win32Host::WakeForPosted() { PostMessageW(m_messageWindow, kPostedMessage, 0, 0); }

void Win32Host::DeliverPosted() {
  if (model::DeliverPosted()) SetTimer(m_messageWindow, kRetryTimer, 10, nullptr);
}

LRESULT CALLBACK Win32Host::MessageWindowProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                   LPARAM lParam) {
  auto* host = reinterpret_cast<Win32Host*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (host != nullptr && message == kPostedMessage) {
    host->DeliverPosted();
    return 0;
  }
  if (host != nullptr && message == WM_TIMER && wParam == kBoxShownTimer) {
    KillTimer(hwnd, kBoxShownTimer);
    if (host->m_openBox && !host->m_modalStack.empty()) {
      host->m_dump.Write(*host->m_modalStack.front(), &*host->m_openBox, false);
    }
    return 0;
  }
  if (host != nullptr && message == WM_TIMER && wParam == kRetryTimer) {
    KillTimer(hwnd, kRetryTimer);
    host->DeliverPosted();
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace ohm::win32
