// Small builders for pages laid out as rows of label, field and unit: a label sits 2 units
// lower than the 12-unit field beside it, so their texts share a baseline.
#pragma once

#include "dialog/dialog_template.h"

namespace ohm::res::field_layout {

inline ControlTemplate Label(const char* text, int x, int y, int w) {
  return {.kind = ControlKind::Static, .text = text, .rect = {x, y + 2, w, 9}};
}

inline ControlTemplate Number(int id, int x, int y, int w, bool disabled = false) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, w, 12}, .disabled = disabled};
}

inline ControlTemplate Result(int id, int x, int y, int w) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, w, 12}, .readOnly = true};
}

inline ControlTemplate Frame(const char* caption, DluRect rect) {
  return {.kind = ControlKind::GroupBox, .text = caption, .rect = rect};
}

}  // namespace ohm::res::field_layout
