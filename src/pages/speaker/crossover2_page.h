// CCrossover2Page: a passive two-way crossover, Butterworth, first to fourth order. The woofer's
// low-pass and the tweeter's high-pass each have their own crossover frequency and load
// impedance, so the two halves are independent; the picture shows which part is which.
#pragma once

#include <string>

#include "pages/calc_page.h"

namespace ohm {

class CCrossover2Page : public CCalcPage {
 public:
  static constexpr int IDD = 157;

  // Inputs.
  static constexpr int IDC_WOOFER_FREQ = 1303;
  static constexpr int IDC_WOOFER_IMPEDANCE = 1178;
  static constexpr int IDC_TWEETER_FREQ = 1304;
  static constexpr int IDC_TWEETER_IMPEDANCE = 1179;
  // The slope radio group, index 0 to 3: -6, -12, -18, -24 dB.
  static constexpr int IDC_SLOPE_6DB = 1300;
  static constexpr int IDC_SLOPE_12DB = 1301;
  static constexpr int IDC_SLOPE_18DB = 1310;
  static constexpr int IDC_SLOPE_24DB = 1302;
  static constexpr int IDC_CALC = 1309;
  // Woofer outputs.
  static constexpr int IDC_L1 = 1305;
  static constexpr int IDC_L2 = 1306;
  static constexpr int IDC_C3 = 1307;
  static constexpr int IDC_C4 = 1308;
  // Tweeter outputs.
  static constexpr int IDC_C1 = 1314;
  static constexpr int IDC_C2 = 1311;
  static constexpr int IDC_L3 = 1312;
  static constexpr int IDC_L4 = 1313;
  static constexpr int IDC_POLARITY_NOTE = 1315;
  static constexpr int IDC_PICTURE = 1299;

  CCrossover2Page();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();

 private:
  int m_slope = 0;
  double m_wooferFreq = 0;        // Hz
  double m_wooferImpedance = 0;   // Ω
  double m_tweeterFreq = 0;       // Hz
  double m_tweeterImpedance = 0;  // Ω
  // Results as shown: mH for inductors, uF for capacitors.
  std::string m_l1 = "?";
  std::string m_l2 = "?";
  std::string m_c3 = "?";
  std::string m_c4 = "?";
  std::string m_c1 = "?";
  std::string m_c2 = "?";
  std::string m_l3 = "?";
  std::string m_l4 = "?";
  std::string m_polarityNote;
};

}  // namespace ohm
