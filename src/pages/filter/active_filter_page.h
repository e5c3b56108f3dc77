// CActiveFilterPage: the second-order unity-gain Sallen-Key filter, low-pass or high-pass,
// Butterworth or Bessel. Forward it designs the parts for a -3 dB frequency (equal resistors
// for the low-pass, equal capacitors for the high-pass); with "反算F" it takes the four parts
// and gives the frequency and Q. The two schematics and the two compute buttons share one
// place: the filter type decides which of each is shown.
#pragma once

#include <string>

#include "pages/calc_page.h"
#include "pages/filter/active_filter_formulas.h"

namespace ohm {

class CActiveFilterPage : public CCalcPage {
 public:
  static constexpr int IDD = 149;

  // Controls.
  static constexpr int IDC_LOW_PASS = 1155;  // the first of the type radios
  static constexpr int IDC_HIGH_PASS = 1156;
  static constexpr int IDC_BUTTERWORTH = 1152;  // the first of the response radios
  static constexpr int IDC_BESSEL = 1153;
  static constexpr int IDC_C1 = 1145;
  static constexpr int IDC_C2 = 1146;
  static constexpr int IDC_R1 = 1160;
  static constexpr int IDC_R2 = 1148;
  static constexpr int IDC_FREQUENCY = 1150;
  static constexpr int IDC_REVERSE = 1154;
  static constexpr int IDC_Q = 1187;
  static constexpr int IDC_LOW_PASS_CALC = 1151;
  static constexpr int IDC_HIGH_PASS_CALC = 1159;
  static constexpr int IDC_LOW_PASS_PICTURE = 1001;
  static constexpr int IDC_HIGH_PASS_PICTURE = 1144;

  // Radio indexes.
  enum FilterType { kLowPass = 0, kHighPass = 1 };
  enum Response { kButterworth = 0, kBessel = 1 };

  CActiveFilterPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnLowPass();
  void OnHighPass();
  void OnReverse();
  void OnLowPassCalc();
  void OnHighPassCalc();

 private:
  // The schematic and compute button of the filter type; outside reverse mode also which of
  // the part fields are inputs.
  void ApplyLowPassView();
  void ApplyHighPassView();
  // The reverse computation shared by both types: false when a check failed (the message has
  // been shown). Q comes from the type's own formula.
  bool ComputeReverse(double (*quality)(double, double, double, double));
  SallenKeyResponse ResponseOf() const;

  int m_filterType = kLowPass;
  int m_response = kButterworth;
  double m_c1 = 0;         // pF
  double m_c2 = 0;         // pF
  double m_r1 = 0;         // Ω
  double m_r2 = 0;         // Ω
  double m_frequency = 0;  // KHz, -3 dB
  int m_reverse = 0;
  std::string m_qText;
};

}  // namespace ohm
