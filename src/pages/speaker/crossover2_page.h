// CCrossover2Page: a passive two-way crossover, Butterworth, first to fourth order. The woofer's
// low-pass and the tweeter's high-pass each have their own crossover frequency and load
// impedance, so the two halves are independent; the picture shows which part is which.
#pragma once

#include <string>

#include "formulas/crossover.h"
#include "pages/calc_page.h"
#include "res/ids/crossover2_page_ids.h"

namespace ohm {

class CCrossover2Page : public CCalcPage, public ids::Crossover2Page {
 public:
  // What the last computation designed, for the panel: the slope, each driver's edge and
  // impedance, whether the tweeter is connected reversed, and the two ladders before the
  // page's formatting (mH and uF).
  struct Design {
    CrossoverSlope slope = CrossoverSlope::Db6;
    double wooferHz = 0;
    double wooferOhms = 0;
    double tweeterHz = 0;
    double tweeterOhms = 0;
    bool tweeterReversed = false;
    TwoWayWooferParts woofer;
    TwoWayTweeterParts tweeter;
  };

  CCrossover2Page();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // crossover2_panel.cpp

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
  Design m_design;
};

}  // namespace ohm
