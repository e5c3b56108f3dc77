// CCrossover3Page: a passive three-way crossover, Butterworth, first or second order. A low-pass
// feeds the woofer, a band-pass (a low-pass part, then a high-pass part) the mid-range driver
// and a high-pass the tweeter; each of the four filter edges has its own frequency and load
// impedance. The schematic is shown in a window of its own ("显示图").
#pragma once

#include <string>

#include "formulas/crossover.h"
#include "pages/calc_page.h"
#include "res/ids/crossover3_page_ids.h"

namespace ohm {

class CCrossover3Page : public CCalcPage, public ids::Crossover3Page {
 public:
  // What the last computation designed, for the panel: the slope, each edge's frequency and
  // impedance, whether the mid-range is connected reversed, and the four edges' parts before
  // the page's formatting (mH and uF).
  struct Design {
    CrossoverSlope slope = CrossoverSlope::Db6;
    double wooferHz = 0;
    double wooferOhms = 0;
    double midLowHz = 0;
    double midLowOhms = 0;
    double midHighHz = 0;
    double midHighOhms = 0;
    double tweeterHz = 0;
    double tweeterOhms = 0;
    bool midReversed = false;
    LowPassEdge woofer;
    LowPassEdge midLowPass;    // at the upper edge of the band
    HighPassEdge midHighPass;  // at the lower edge
    HighPassEdge tweeter;
  };

  CCrossover3Page();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();
  void OnShowDiagram();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // crossover3_panel.cpp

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
  Design m_design;
};

}  // namespace ohm
