// The controls of one dialog: their live state, built from the template in tab order, one
// handle per control for GetDlgItem, the radio groups, and the bindings that named a control
// the template does not have.
#pragma once

#include <vector>

#include "dialog/control.h"
#include "dialog/dialog_template.h"

namespace ohm {

class CDialog;

class ControlSet {
 public:
  // Builds every control of the template with its initial state (enabled, visible, read-only,
  // items, text), and a handle on it that acts through `owner`. Drops what was there.
  void Build(const DialogTemplate& dialogTemplate, CDialog* owner);

  std::vector<ControlState>& States() { return m_states; }
  const std::vector<ControlState>& States() const { return m_states; }
  // Null for IDC_STATIC and for a number the template does not have.
  ControlState* Find(int controlId);
  const ControlState* Find(int controlId) const;
  CWnd* Handle(int controlId);

  // The radio buttons of the group that this radio button belongs to, in tab order; empty when
  // it is not a radio button.
  std::vector<ControlState*> RadioGroupOf(int controlId);

  // The first control, in tab order, that could take the focus now.
  const ControlState* FirstFocusable() const;

  // A binding named a control that the template does not have: a page bug. Each number once.
  void ReportMissing(int controlId);
  const std::vector<int>& Missing() const { return m_missing; }

 private:
  std::vector<ControlState> m_states;
  std::vector<CWnd> m_handles;  // parallel to m_states
  std::vector<int> m_missing;
};

}  // namespace ohm
