/*
 * Keeps each dialog's size, zoom and panel state in an ini file under the user's roaming
 * application data, one section per template id. Reading is strict: a value that is missing,
 * malformed or out of range is left unset, without affecting the others, and the caller falls back
 * to its default. Saving writes only the fields that are set.
 */
#include "win32/window_settings.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "win32/windows_api.h"

namespace ohm::win32 {
namespace {

std::wstring Section(int templateId) { return L"window/" + std::to_wstring(templateId); }

std::optional<std::wstring> Read(const std::wstring& file, const std::wstring& section,
                                 const wchar_t* key) {
  wchar_t value[64] = {};
  const DWORD length = GetPrivateProfileStringW(section.c_str(), key, L"", value, 64, file.c_str());
  // A missing key gives length 0. A value too long for the buffer is cut to 63 characters, so that
  // length is refused rather than read as a shortened number.
  if (length == 0 || length >= 63) return std::nullopt;
  return std::wstring(value, length);
}

// A whole number written plainly (digits only, no sign, no trailing text).
std::optional<int> Whole(const std::optional<std::wstring>& text, int low, int high) {
  // Six digits at most keep the sum below within 999999, so it cannot overflow an int.
  if (!text || text->empty() || text->size() > 6) return std::nullopt;
  int value = 0;
  for (const wchar_t c : *text) {
    if (c < L'0' || c > L'9') return std::nullopt;
    value = value * 10 + (c - L'0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<double> Number(const std::optional<std::wstring>& text, double low, double high) {
  if (!text || text->empty()) return std::nullopt;
  // Digits and one point only: the file is written with a point whatever the locale.
  double value = 0;
  // Zero means no point has been seen yet, which is also how a second point is refused. For "1.25"
  // the value goes 1, then 1.2 at scale 0.1, then 1.25 at scale 0.01.
  double scale = 0;
  for (const wchar_t c : *text) {
    if (c == L'.' && scale == 0) {
      scale = 1;
    } else if (c >= L'0' && c <= L'9') {
      if (scale == 0) {
        value = value * 10 + (c - L'0');
      } else {
        scale /= 10;
        value += (c - L'0') * scale;
      }
    } else {
      return std::nullopt;
    }
  }
  if (!(value >= low && value <= high)) return std::nullopt;
  return value;
}

}  // namespace

std::wstring SettingsFile() {
  PWSTR folder = nullptr;
  if (FAILED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder)) ||
      folder == nullptr) {
    // The shell asks for the pointer to be freed even when the call fails.
    if (folder != nullptr) CoTaskMemFree(folder);
    return std::wstring();
  }
  std::wstring path = std::wstring(folder) + L"\\Ohmbox\\ohmbox.ini";
  CoTaskMemFree(folder);
  return path;
}

WindowSettings LoadWindowSettings(int templateId) {
  WindowSettings settings;
  const std::wstring file = SettingsFile();
  if (file.empty() || GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) return settings;
  const std::wstring section = Section(templateId);
  settings.width = Whole(Read(file, section, L"width"), 100, 20000);
  settings.height = Whole(Read(file, section, L"height"), 100, 20000);
  settings.zoom = Number(Read(file, section, L"zoom"), 1.0, 4.0);
  if (const std::optional<int> panel = Whole(Read(file, section, L"panel"), 0, 1)) {
    settings.panel = *panel == 1;
  }
  return settings;
}

bool SaveWindowSettings(int templateId, const WindowSettings& settings) {
  const std::wstring file = SettingsFile();
  if (file.empty()) return false;
  const std::wstring folder = file.substr(0, file.rfind(L'\\'));
  // The result is not checked, since the call also fails when the folder already exists; a folder
  // that really is missing shows up as failed writes.
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring section = Section(templateId);
  bool ok = true;
  auto put = [&](const wchar_t* key, const std::wstring& value) {
    // The write stands before "&& ok" so that one failure does not skip the remaining keys.
    ok = WritePrivateProfileStringW(section.c_str(), key, value.c_str(), file.c_str()) && ok;
  };
  // An unset field leaves the value already in the file as it was.
  if (settings.width) put(L"width", std::to_wstring(*settings.width));
  if (settings.height) put(L"height", std::to_wstring(*settings.height));
  if (settings.zoom) {
    wchar_t text[32];
    // Three decimals, written with a point by hand (the C locale's printf is not asked).
    const long thousandths = std::lround(*settings.zoom * 1000);
    // A zoom of 1.05 becomes 1050 thousandths and is written "1.050"; without the zero padding it
    // would read "1.50".
    std::swprintf(text, 32, L"%ld.%03ld", thousandths / 1000, thousandths % 1000);
    put(L"zoom", text);
  }
  if (settings.panel) put(L"panel", *settings.panel ? L"1" : L"0");
  return ok;
}

}  // namespace ohm::win32
