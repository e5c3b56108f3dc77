// CCrossover3Page: a passive three-way crossover, Butterworth, first or second order. A low-pass
// feeds the woofer, a band-pass (a low-pass part, then a high-pass part) the mid-range driver
// and a high-pass the tweeter; each of the four filter edges has its own frequency and load
// impedance. The schematic is shown in a window of its own ("显示图").
#pragma once

#include <string>

#include "pages/calc_page.h"

namespace ohm {

class CCrossover3Page : public CCalcPage {
 public:
  static constexpr int IDD = 161;

  // Inputs: a frequency (Hz) and an impedance (Ω) for each filter edge.
  static constexpr int IDC_WOOFER_FREQ = 1357;
  static constexpr int IDC_WOOFER_IMPEDANCE = 1358;
  static constexpr int IDC_MID_LOW_FREQ = 1385;
  static constexpr int IDC_MID_LOW_IMPEDANCE = 1386;
  static constexpr int IDC_MID_HIGH_FREQ = 1374;
  static constexpr int IDC_MID_HIGH_IMPEDANCE = 1375;
  static constexpr int IDC_TWEETER_FREQ = 1359;
  static constexpr int IDC_TWEETER_IMPEDANCE = 1360;
  // The slope radio group, index 0 to 3; only the first two can be chosen.
  static constexpr int IDC_SLOPE_6DB = 1370;
  static constexpr int IDC_SLOPE_12DB = 1371;
  static constexpr int IDC_SLOPE_18DB = 1356;
  static constexpr int IDC_SLOPE_24DB = 1372;
  static constexpr int IDC_CALC = 1361;
  static constexpr int IDC_SHOW_DIAGRAM = 1384;
  static constexpr int IDC_POLARITY_NOTE = 1387;
  // Woofer outputs.
  static constexpr int IDC_L1 = 1362;
  static constexpr int IDC_L2 = 1363;
  static constexpr int IDC_C1 = 1364;
  static constexpr int IDC_C2 = 1365;
  // Tweeter outputs (C3 really is 11366).
  static constexpr int IDC_C3 = 11366;
  static constexpr int IDC_C4 = 1367;
  static constexpr int IDC_L3 = 1368;
  static constexpr int IDC_L4 = 1369;
  // Mid-range outputs.
  static constexpr int IDC_C5 = 1379;
  static constexpr int IDC_C6 = 1376;
  static constexpr int IDC_C7 = 1377;
  static constexpr int IDC_C8 = 1378;
  static constexpr int IDC_L5 = 1383;
  static constexpr int IDC_L6 = 1380;
  static constexpr int IDC_L7 = 1381;
  static constexpr int IDC_L8 = 1382;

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
