// CLm317Page: the LM317 adjustable regulator, as a voltage regulator (the R1/R2 divider that
// sets Vout, or the Vout a divider gives) and as a constant-current source (the one resistor
// that sets the current). The regulator holds 1.25 V between Out and Adj; the adjust-pin
// current (about 50 µA) is left out of every formula.
#pragma once

#include <cstdint>

#include "formulas/lm317.h"
#include "pages/calc_page.h"
#include "res/ids/lm317_page_ids.h"

namespace ohm {

class CLm317Page : public CCalcPage, public ids::Lm317Page {
 public:
  // The radio indexes of the regulator mode.
  enum Mode : int { kComputeR2 = 0, kComputeVout = 1 };

  // What the last computation designed, for the panel: the regulator's mode and divider (R2
  // before the page's rounding, or as typed), or the current source's R1 before its rounding.
  struct Design {
    Mode mode = kComputeR2;
    double r1Ohms = 0;
    double r2Ohms = 0;
    double currentR1Ohms = 0;
  };

  CLm317Page();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnRegulatorCalc();
  void OnModeR2();
  void OnModeVout();
  void OnCurrentSource();
  void OnCurrentCalc();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // lm317_panel.cpp

 private:
  int m_mode = kComputeR2;
  std::uint32_t m_r1 = 0;  // Ω
  double m_vin = 0;        // V, least input voltage
  double m_vout = 0;       // V
  double m_r2 = 0;         // Ω
  int m_currentSource = 0;
  double m_currentR1 = 0;  // Ω
  double m_current = 0;    // A
  Design m_design;
};

}  // namespace ohm
