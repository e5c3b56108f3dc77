// The keyboard focus and the tab order of a top-level window.
//
// The focus belongs to the top-level window (the main window or a modal box): one control of
// one dialog of its tree has it, a page's field as well as a navigation button. FocusOwner is
// kept by the top-level dialog; every dialog of the tree asks its top level.
//
// The tab order runs through the whole window: every control in template order, and a visible
// dialog that sits in a control (a page in the page frame) right after that control, so the
// keyboard reaches a page's fields from the navigation buttons and comes back to them after
// the page's last control.
#pragma once

#include <optional>
#include <vector>

#include "dialog/control.h"
#include "dialog/dialog_template.h"

namespace ohm {

class CDialog;

class FocusOwner {
 public:
  CDialog* Dialog() const { return m_dialog; }
  int ControlId() const { return m_controlId; }  // IDC_STATIC: the dialog itself, or nowhere

  // Moves the focus and tells the host. Then the edit that lost the focus sends its kill-focus
  // notification to its dialog: a handler that reads the focus sees the new owner, as on a
  // desktop. Nothing happens when the focus is already there.
  void MoveTo(CDialog& dialog, int controlId);

 private:
  CDialog* m_dialog = nullptr;
  int m_controlId = IDC_STATIC;
};

struct TabStop {
  CDialog* dialog;
  const ControlState* control;
};

// Every control of `top` and of the visible dialogs in it, in the order Tab walks them
// (controls that cannot take the focus included; NextTabStop skips them).
std::vector<TabStop> TabOrder(CDialog& top);

// Where Tab (forward) or BackTab leads from control fromId of `from`: the next stop that can
// take the focus now (enabled, visible, its dialog shown), wrapping round. From a control that
// is not in the order, Tab starts at the beginning and BackTab at the end. None when no stop
// can take the focus.
std::optional<TabStop> NextTabStop(const std::vector<TabStop>& order, const CDialog& from,
                                   int fromId, bool forward);

}  // namespace ohm
