// CCalcPage: what every page of the main window shares. A page is a dialog on its own
// template, created once as a child of the main window's page frame, hidden and shown by the
// navigation, and it keeps its values while hidden. Its key filter is the same everywhere:
// Enter and Esc do nothing inside a page (no default button, nothing to close), and F12 starts
// the desktop calculator.
//
// A page whose results are parts, windings or responses also has an engineering panel: its
// handlers fill a plain design of their own (the typed inputs, the mode, the computed values
// before rounding) before they push, and the page builds its panel from that design
// (src/pages/<group>/<page>_panel.cpp) on the engineering kit of src/engineering.
#pragma once

#include <optional>

#include "dialog/data_exchange.h"
#include "dialog/dialog.h"
#include "engineering/panel_inputs.h"
#include "engineering/panel_model.h"

namespace ohm {

class CCalcPage : public CDialog {
 public:
  using CDialog::CDialog;
  bool PreTranslateMessage(MSG* pMsg) override;

  // Whether the page has an engineering panel.
  virtual bool HasPanel() const { return false; }
  // The panel after the computation that the button `commandId` ran and pushed, from the
  // design that handler filled; none when that button computes nothing the panel shows (a
  // clear, a diagram window) or the page has no panel.
  virtual std::optional<eng::PanelModel> Panel(int commandId) const;

  // The panel's own inputs (amplifier power, load current, tolerances, targets), which the
  // one who shows the panel sets; a page's panel reads them.
  void SetPanelInputs(const eng::PanelInputs& inputs) { m_panelInputs = inputs; }
  const eng::PanelInputs& PanelInputs() const { return m_panelInputs; }

 private:
  eng::PanelInputs m_panelInputs;
};

// The key filter shared by the pages and the main window: F12 asks for the calculator.
bool IsCalculatorKey(const MSG& msg);

}  // namespace ohm
