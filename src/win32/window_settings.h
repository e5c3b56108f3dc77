// What the program remembers of each window between runs, in %APPDATA%\Ohmbox\ohmbox.ini: one
// section per window template ([window/102] for the main window) with its outer size in
// pixels, its zoom and whether the engineering panel was shown. A missing, unreadable or
// damaged entry gives the default (none), never an unusable window.
#pragma once

#include <optional>
#include <string>

namespace ohm::win32 {

struct WindowSettings {
  std::optional<int> width, height;  // pixels, the window frame included
  std::optional<double> zoom;
  std::optional<bool> panel;
};

// The settings file: %APPDATA%\Ohmbox\ohmbox.ini (empty when the folder cannot be found).
std::wstring SettingsFile();

// What is stored for the window made from template `templateId`; entries out of their range
// (a size below 100 or above 20000 pixels, a zoom outside 1 to 4) count as missing.
WindowSettings LoadWindowSettings(int templateId);
// Stores the given entries (the folder is made when missing); false when it could not write.
bool SaveWindowSettings(int templateId, const WindowSettings& settings);

}  // namespace ohm::win32
