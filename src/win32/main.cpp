// Ohmbox for Windows: calculators for electronics and audio DIY work.
#include <string>

#include "win32/model_bridge.h"
#include "win32/running_mutex.h"
#include "win32/text.h"
#include "win32/win32_host.h"
#include "win32/windows_api.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The program is often run from wherever its zip was unpacked, a downloads folder full of
  // other files: a library loaded later by name comes from the system folder, never from the
  // program's folder or the current one.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  // Setup asks the user to close Ohmbox while this process runs.
  ohm::win32::HoldRunningMutex();
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // The help text sits in a rich-text box.
  ohm::win32::TemplateOptions options;
  if (LoadLibraryExW(L"msftedit.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32) == nullptr) {
    LoadLibraryExW(L"riched20.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    options.richEditClass = L"RichEdit20W";
  }

  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  ohm::win32::Win32Host host(options);
  if (const wchar_t* dump = _wgetenv(L"OHMBOX_DUMP_STATE"); dump != nullptr && *dump != L'\0') {
    host.SetDumpFile(dump);
  }
  ohm::win32::model::RunApplication(length > 0 ? ohm::win32::Utf8(std::wstring(path, length))
                                               : std::string("ohmbox"));
  return 0;
}
