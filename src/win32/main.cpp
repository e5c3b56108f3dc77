// Ohmbox for Windows: calculators for electronics and audio DIY work.
#include <string>

#include "win32/model_bridge.h"
#include "win32/text.h"
#include "win32/win32_host.h"
#include "win32/windows_api.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // The help text sits in a rich-text box.
  ohm::win32::TemplateOptions options;
  if (LoadLibraryW(L"msftedit.dll") == nullptr) {
    LoadLibraryW(L"riched20.dll");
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
