// CResistorNetPage: resistors in parallel and in series, two cumulative calculators. Each
// result replaces the first field, so the next resistor goes into the second field and the
// chain grows with every press of "计 算"; a read-only line records the chain
// (100.00R//50.00R//10.00R, 1.00M+500.00K+470.00R).
#pragma once

#include <string>

#include "formulas/resistor_net.h"
#include "pages/calc_page.h"
#include "res/ids/resistor_net_page_ids.h"

namespace ohm {

class CResistorNetPage : public CCalcPage, public ids::ResistorNetPage {
 public:
  // What the last computation gave, for the panel: the result as the page shows it (rounded,
  // in Ω: the next link of the chain starts from it), and in reverse the known R2 it was
  // computed against.
  struct Design {
    bool reverse = false;
    double resultOhms = 0;
    double knownOhms = 0;
  };

  CResistorNetPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnParallelCalc();
  void OnParallelClear();
  void OnSeriesCalc();
  void OnSeriesClear();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // resistor_net_panel.cpp

 private:
  CComboBox m_seriesR2UnitBox;
  CComboBox m_seriesR1UnitBox;
  CComboBox m_parallelR2UnitBox;
  CComboBox m_parallelR1UnitBox;

  double m_parallelR1 = 0;
  double m_parallelR2 = 0;
  double m_seriesR1 = 0;
  double m_seriesR2 = 0;
  int m_parallelR1Unit = 0;
  int m_parallelR2Unit = 0;
  int m_seriesR1Unit = 0;
  int m_seriesR2Unit = 0;
  std::string m_parallelChain;
  std::string m_seriesChain;
  int m_reverse = 0;

  // Computations since the last clear; 1 marks the first link of a chain.
  int m_parallelCount = 0;
  int m_seriesCount = 0;
  Design m_design;
};

}  // namespace ohm
