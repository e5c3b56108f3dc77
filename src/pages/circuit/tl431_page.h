// CTl431Page: a TL431 shunt reference driving an NPN pass transistor as a series regulator.
// The TL431 holds its reference input at 2.5 V, so the divider R1 (Vout to REF), R2 (REF to
// ground) sets Vout = 2.5·(1 + R1/R2); the page gives R2 for a wanted Vout or the Vout of a
// given divider, and the current through the base resistor Rb.
#pragma once

#include <cstdint>

#include "formulas/tl431.h"
#include "pages/calc_page.h"
#include "res/ids/tl431_page_ids.h"

namespace ohm {

class CTl431Page : public CCalcPage, public ids::Tl431Page {
 public:
  // The radio indexes of the mode.
  enum Mode : int { kComputeR2 = 0, kComputeVout = 1 };

  // What the last computation designed, for the panel: the divider, R2 before the page's
  // rounding or as typed.
  struct Design {
    Mode mode = kComputeR2;
    double r1Ohms = 0;
    double r2Ohms = 0;
  };

  CTl431Page();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();
  void OnModeR2();
  void OnModeVout();
  void OnComputeIrb();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // tl431_panel.cpp

 private:
  int m_mode = kComputeR2;
  std::uint32_t m_r1 = 0;  // Ω
  double m_r2 = 0;         // Ω
  double m_vout = 0;       // V
  double m_vin = 0;        // V
  std::uint32_t m_rb = 0;  // Ω
  int m_computeIrb = 0;
  double m_irb = 0;  // mA
  Design m_design;
};

}  // namespace ohm
