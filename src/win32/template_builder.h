// A dialog model's template as the in-memory DLGTEMPLATEEX that Windows creates dialogs from:
// Windows itself then lays the controls out in dialog units of the template's font.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "win32/model_bridge.h"

namespace ohm::win32 {

struct TemplateOptions {
  std::wstring richEditClass = L"RICHEDIT50W";
  std::set<int> holders;  // controls that hold child dialogs (the page frame)
};

// The template as DWORD-aligned bytes, ready for CreateDialogIndirectParamW.
std::vector<unsigned char> BuildDialogTemplate(const DialogSpec& spec,
                                               const TemplateOptions& options);

// The height a drop-down list is given: its closed height plus room for its items.
int DroppedHeight(const ControlSpec& control, std::size_t itemCount);

}  // namespace ohm::win32
