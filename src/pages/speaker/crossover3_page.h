// CCrossover3Page: a passive three-way crossover, Butterworth, first or second order. A low-pass
// feeds the woofer, a band-pass (a low-pass part, then a high-pass part) the mid-range driver
// and a high-pass the tweeter; each of the four filter edges has its own frequency and load
// impedance. The schematic is shown in a window of its own ("显示图").
#pragma once

#include <string>

#include "pages/calc_page.h"
#include "res/ids/crossover3_page_ids.h"

namespace ohm {

class CCrossover3Page : public CCalcPage, public ids::Crossover3Page {
 public:
  CCrossover3Page();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();
  void OnShowDiagram();

 private:
  int m_slope = 0;
  double m_wooferFreq = 0;        // Hz
  double m_wooferImpedance = 0;   // Ω
  double m_midLowFreq = 0;        // Hz, the mid-range's high-pass edge
  double m_midLowImpedance = 0;   // Ω
  double m_midHighFreq = 0;       // Hz, the mid-range's low-pass edge
  double m_midHighImpedance = 0;  // Ω
  double m_tweeterFreq = 0;       // Hz
  double m_tweeterImpedance = 0;  // Ω
  // Results as shown (mH, uF); blank until the first computation.
  std::string m_l1, m_l2, m_c1, m_c2;
  std::string m_c3, m_c4, m_l3, m_l4;
  std::string m_c5, m_c6, m_c7, m_c8;
  std::string m_l5, m_l6, m_l7, m_l8;
  std::string m_polarityNote;
};

}  // namespace ohm
