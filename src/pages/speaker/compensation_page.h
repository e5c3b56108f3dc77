// CCompensationPage: two small calculators for one loudspeaker driver. The Zobel network (a
// resistor and a capacitor in series, across the driver) cancels the rise of the voice coil's
// impedance at high frequencies; the L-pad (a series and a shunt resistor) attenuates the
// driver while the amplifier still sees its rated impedance.
#pragma once

#include <string>

#include "pages/calc_page.h"
#include "res/ids/compensation_page_ids.h"

namespace ohm {

// Zobel capacitor in uF: it reaches the rated impedance Z (ohms) at the frequency f (Hz) where
// the voice coil's impedance has risen to 1.4·Z, C = 10⁶ / (2π·f·1.4·Z).
double ZobelCapacitance_uF(double f_Hz, double z_ohm);

// L-pad for an attenuation of A dB into a driver of rated impedance Z (ohms): with the voltage
// ratio k = 10^(A/20), the series R1 = (k − 1)·Z / k and the shunt R2 = Z / (k − 1). The shunt
// in parallel with the driver gives Z / k, and R1 in series brings the load back up to Z.
struct LPad {
  double r1_ohm;
  double r2_ohm;
};
LPad LPadResistors(double attenuation_dB, double z_ohm);

// The label in front of the frequency field: the impedance to look for on the driver's curve,
// 1.4 times the rated impedance ("阻抗=11.2Ω处的频率" for 8 Ω).
std::string ZobelFrequencyLabel(double z_ohm);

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
