/*
 * Answers two questions about template data: which control has a number, and whether a kind can
 * hold the focus.
 */
#include "dialog/dialog_template.h"

namespace ohm {

const ControlTemplate* DialogTemplate::Find(int controlId) const {
  // Several controls may share IDC_STATIC, so it identifies none of them.
  if (controlId == IDC_STATIC) return nullptr;
  for (const ControlTemplate& control : controls) {
    if (control.id == controlId) return &control;
  }
  return nullptr;
}

bool CanTakeFocus(const ControlTemplate& control) {
  switch (control.kind) {
    case ControlKind::GroupBox:
    case ControlKind::Picture:
      return false;
    case ControlKind::Static:
      return control.notify && control.tabStop;  // a link label in the tab order
    default:
      return control.tabStop;
  }
}

}  // namespace ohm
