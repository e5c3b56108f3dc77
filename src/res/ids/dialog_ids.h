// Every dialog's control names, looked up by its template number: what the scenario runner
// resolves a control's name through, and what the tests check each template against.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "dialog/dialog_template.h"
#include "res/ids/control_ids.h"

namespace ohm::ids {

struct DialogIds {
  int templateId = 0;
  std::span<const ControlName> controls;
  const DialogTemplate& (*layout)() = nullptr;  // the dialog's template
};

// Every dialog of the program, by rising template number.
std::span<const DialogIds> AllDialogs();

// The dialog with that template number, or null.
const DialogIds* FindDialog(int templateId);

// The control the name stands for on that dialog: "IDC_R1", or "IDC_ROW1_FIRST+3" for the fourth
// control of a row. None for a name the dialog does not declare or a step outside its row.
std::optional<int> ControlIdNamed(int templateId, std::string_view name);

}  // namespace ohm::ids
