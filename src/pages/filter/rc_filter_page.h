// CRcFilterPage: the first-order passive RC filter. The corner frequency of a single RC
// section, F = 1 / (2πRC), is the same for the low-pass (series R, shunt C) and the high-pass
// (series C, shunt R); from any two of R, C and F the page computes the third.
#pragma once

#include "formulas/rc_filter.h"
#include "pages/calc_page.h"
#include "res/ids/rc_filter_page_ids.h"

namespace ohm {

class CRcFilterPage : public CCalcPage, public ids::RcFilterPage {
 public:
  // The radio index: which of the three values is computed from the other two.
  enum Mode : int { kComputeF = 0, kComputeR = 1, kComputeC = 2 };

  // What the last computation designed, for the panel: the mode and both parts, the computed
  // one before the page's rounding.
  struct Design {
    Mode mode = kComputeF;
    double ohms = 0;
    double picofarads = 0;
  };

  CRcFilterPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();
  void OnModeF();
  void OnModeR();
  void OnModeC();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // rc_filter_panel.cpp

 private:
  // Enables the two inputs of a mode and disables the field it computes.
  void EnableInputs(bool capacitance, bool resistance, bool frequency);

  double m_capacitance = 0;  // pF
  double m_frequency = 0;    // KHz
  double m_resistance = 0;   // Ω
  int m_mode = kComputeF;
  Design m_design;
};

}  // namespace ohm
