// CActiveFilterPage: the second-order unity-gain Sallen-Key filter, low-pass or high-pass,
// Butterworth or Bessel. Forward it designs the parts for a -3 dB frequency (equal resistors
// for the low-pass, equal capacitors for the high-pass); with "反算F" it takes the four parts
// and gives the frequency and Q. The two schematics and the two compute buttons share one
// place: the filter type decides which of each is shown.
#pragma once

#include <string>

#include "formulas/active_filter.h"
#include "pages/calc_page.h"
#include "res/ids/active_filter_page_ids.h"

namespace ohm {

class CActiveFilterPage : public CCalcPage, public ids::ActiveFilterPage {
 public:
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
