// CRcFilterPage: the first-order passive RC filter. The corner frequency of a single RC
// section, F = 1 / (2πRC), is the same for the low-pass (series R, shunt C) and the high-pass
// (series C, shunt R); from any two of R, C and F the page computes the third.
#pragma once

#include "pages/calc_page.h"
#include "res/ids/rc_filter_page_ids.h"

namespace ohm {

// The page's units: C in pF, R in Ω, F in KHz. With these units 1 / (2πRC) comes out in
// units of 1e-9 (1 pF · 1 Ω = 1e-12 s, and 1 KHz = 1e3 Hz), hence the factor 1e9 in each.
double RcCornerKhz(double ohms, double picofarads);            // F = 1 / (2π·R·C) · 1e9
double RcResistanceOhms(double kilohertz, double picofarads);  // R = 1 / (2π·F·C) · 1e9
double RcCapacitancePf(double ohms, double kilohertz);         // C = 1 / (2π·R·F) · 1e9

class CRcFilterPage : public CCalcPage, public ids::RcFilterPage {
 public:
  // The radio index: which of the three values is computed from the other two.
  enum Mode { kComputeF = 0, kComputeR = 1, kComputeC = 2 };

  CRcFilterPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();
  void OnModeF();
  void OnModeR();
  void OnModeC();

 private:
  // Enables the two inputs of a mode and disables the field it computes.
  void EnableInputs(bool capacitance, bool resistance, bool frequency);

  double m_capacitance = 0;  // pF
  double m_frequency = 0;    // KHz
  double m_resistance = 0;   // Ω
  int m_mode = kComputeF;
};

}  // namespace ohm
