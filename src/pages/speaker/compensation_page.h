// CCompensationPage: two small calculators for one loudspeaker driver. The Zobel network (a
// resistor and a capacitor in series, across the driver) cancels the rise of the voice coil's
// impedance at high frequencies; the L-pad (a series and a shunt resistor) attenuates the
// driver while the amplifier still sees its rated impedance.
#pragma once

#include <string>

#include "formulas/compensation.h"
#include "pages/calc_page.h"
#include "res/ids/compensation_page_ids.h"

namespace ohm {

class CCompensationPage : public CCalcPage, public ids::CompensationPage {
 public:
  CCompensationPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnKillFocusZobelImpedance();
  void OnZobelCalc();
  void OnPadCalc();

 private:
  std::string m_zobelFreqLabel = "阻抗=?Ω处的频率";
  double m_zobelImpedance = 0;  // Ω
  double m_zobelFreq = 0;       // Hz
  double m_zobelR = 0;          // Ω
  double m_zobelC = 0;          // uF
  double m_padImpedance = 0;    // Ω
  double m_padAttenuation = 0;  // dB
  double m_padR1 = 0;           // Ω
  double m_padR2 = 0;           // Ω
};

}  // namespace ohm
