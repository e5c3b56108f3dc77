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
  // What the last computations designed, for the panel: the Zobel network for the driver's
  // rated impedance and the frequency of its rise (C before the page's rounding), and the
  // L-pad into its impedance (both resistors before the page's rounding).
  struct Design {
    double zobelOhms = 0;
    double zobelHz = 0;
    double zobelUf = 0;
    double padOhms = 0;
    double padR1Ohms = 0;
    double padR2Ohms = 0;
  };

  CCompensationPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnKillFocusZobelImpedance();
  void OnZobelCalc();
  void OnPadCalc();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // compensation_panel.cpp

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
  Design m_design;
};

}  // namespace ohm
