// CDiffLpfPage: the differential second-order multiple-feedback low-pass with gain. Forward it
// takes the gain, the -3 dB frequency and the two capacitors and designs R1, R3 and R4, each
// shown in Ω or KΩ; with "反算F" it takes the five parts and gives the gain and the frequency.
#pragma once

#include "formulas/diff_lpf.h"
#include "pages/calc_page.h"
#include "res/ids/diff_lpf_page_ids.h"

namespace ohm {

class CDiffLpfPage : public CCalcPage, public ids::DiffLpfPage {
 public:
  enum Response : int { kButterworth = 0, kBessel = 1 };

  // What the last computation designed, for the panel: the response, forward or reverse, and
  // the five parts in Ω and pF (forward, the three resistors before the page's rounding and its
  // choice of Ω or KΩ).
  struct Design {
    Response response = kButterworth;
    bool reverse = false;
    double r1Ohms = 0;
    double r3Ohms = 0;
    double r4Ohms = 0;
    double c2Pf = 0;
    double c5Pf = 0;
  };

  CDiffLpfPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnReverse();
  void OnCalc();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // diff_lpf_panel.cpp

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
  Design m_design;
};

}  // namespace ohm
