// CCrossover2Page: a passive two-way crossover, Butterworth, first to fourth order. The woofer's
// low-pass and the tweeter's high-pass each have their own crossover frequency and load
// impedance, so the two halves are independent; the picture shows which part is which.
#pragma once

#include <string>

#include "pages/calc_page.h"
#include "res/ids/crossover2_page_ids.h"

namespace ohm {

class CCrossover2Page : public CCalcPage, public ids::Crossover2Page {
 public:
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
