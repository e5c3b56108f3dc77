// CDiffLpfPage: the differential second-order multiple-feedback low-pass with gain. Forward it
// takes the gain, the -3 dB frequency and the two capacitors and designs R1, R3 and R4, each
// shown in Ω or KΩ; with "反算F" it takes the five parts and gives the gain and the frequency.
#pragma once

#include "pages/calc_page.h"
#include "pages/filter/diff_lpf_formulas.h"

namespace ohm {

class CDiffLpfPage : public CCalcPage {
 public:
  static constexpr int IDD = 148;

  // Controls.
  static constexpr int IDC_BUTTERWORTH = 1121;  // the first of the response radios
  static constexpr int IDC_BESSEL = 1122;
  static constexpr int IDC_GAIN = 1126;
  static constexpr int IDC_FREQUENCY = 1127;
  static constexpr int IDC_C5 = 1128;
  static constexpr int IDC_C2 = 1129;
  static constexpr int IDC_CALC = 1130;
  static constexpr int IDC_R1 = 1131;
  static constexpr int IDC_R3 = 1132;
  static constexpr int IDC_R4 = 1133;
  static constexpr int IDC_REVERSE = 1134;
  static constexpr int IDC_R1_UNIT = 1135;
  static constexpr int IDC_R3_UNIT = 1017;
  static constexpr int IDC_R4_UNIT = 1136;
  static constexpr int IDC_PICTURE = 1120;

  enum Response { kButterworth = 0, kBessel = 1 };

  CDiffLpfPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnReverse();
  void OnCalc();

 private:
  void ComputeReverse(DiffLpfShape shape, double ratio);
  void ComputeForward(DiffLpfShape shape, double ratio);

  int m_response = kButterworth;
  double m_c2 = 0;         // pF
  double m_c5 = 0;         // pF
  double m_frequency = 0;  // KHz, -3 dB
  double m_gain = 0;
  int m_reverse = 0;
  double m_r1 = 0;  // in the unit of its box
  double m_r3 = 0;
  double m_r4 = 0;
  int m_r1Unit = 0;  // 0 Ω, 1 KΩ
  int m_r3Unit = 0;
  int m_r4Unit = 0;
};

}  // namespace ohm
