// The Windows host: real dialogs with their own message loop (the model's key handling runs
// before IsDialogMessage), message boxes, the shell, the calculator, and messages posted from
// the audio thread with PostMessageW.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "win32/model_bridge.h"
#include "win32/state_dump.h"
#include "win32/template_builder.h"
#include "win32/windows_api.h"

namespace ohm::win32 {

class DialogWindow;
class EngineeringPanel;

class Win32Host final : public Platform {
 public:
  explicit Win32Host(const TemplateOptions& options);
  ~Win32Host() override;
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;

  void ShowMessage(const std::string& text, const std::string& caption,
                   MessageOrigin origin) override;
  void OpenUrl(const std::string& url) override;
  void StartCalculator() override;
  void FocusChanged(CDialog& dialog, int controlId) override;
  std::pair<int, int> BaseUnits(const std::string& fontFace, int points) override;
  int RunModal(CDialog& dialog) override;
  void EndModal(CDialog& dialog, int result) override;
  void WakeForPosted() override;

  // With a dump file named, the window's state is written there as the program runs.
  void SetDumpFile(const std::wstring& path) { m_dump.SetFile(path); }

 private:
  static LRESULT CALLBACK MessageWindowProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                 LPARAM lParam);
  void DeliverPosted();
  bool FilterKey(const MSG& msg);
  void TrackFocus();
  HWND ActiveModalWindow() const;
  // Tells the user what the program could not do for them (a window, a link, the calculator),
  // in a box over `owner`.
  void Notice(HWND owner, const std::wstring& text);
  void ShowBox(HWND owner, const std::wstring& text, const std::string& dumpText, UINT flags);

  TemplateOptions m_options;
  HWND m_messageWindow = nullptr;
  std::map<std::pair<std::string, int>, std::pair<int, int>> m_baseUnits;
  std::vector<DialogWindow*> m_modalStack;
  std::map<const CDialog*, int> m_results;
  HWND m_lastFocus = nullptr;
  std::optional<std::string> m_openBox;  // the text of the message box on screen
  std::wstring m_boxCaption;
  StateDump m_dump;
  std::unique_ptr<EngineeringPanel> m_panel;  // the main window's
};

}  // namespace ohm::win32
