// CInductorPage: a multi-layer air-core coil (a loudspeaker-crossover inductor, say) designed
// from the wanted inductance and the DC resistance it may have. The winding is a Brooks coil:
// a square cross-section of side c on a bobbin of inner diameter 2·c, which gives the most
// inductance for a given length of wire. The design is closed-form.
#pragma once

#include <string>

#include "formulas/inductor.h"
#include "pages/calc_page.h"
#include "res/ids/inductor_page_ids.h"

namespace ohm {

class CInductorPage : public CCalcPage, public ids::InductorPage {
 public:
  static constexpr int IDB_BOBBIN = 156;

  // What the last computation wound, for the panel: the bare copper wire of the Brooks coil,
  // before the page's rounding.
  struct Design {
    double wireMm = 0;
    double inductanceUh = 0;
  };

  CInductorPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // inductor_panel.cpp

 private:
  double m_inductance = 0;   // in the unit of the unit box
  double m_resistance = 0;   // Ω
  int m_inductanceUnit = 1;  // mH
  std::string m_turns = "?";
  std::string m_wireDiameter = "?";
  std::string m_wireLength = "?";
  std::string m_wireWeight = "?";
  std::string m_layers = "?";
  std::string m_outerDiameter;
  std::string m_height;
  std::string m_innerDiameter;
  Design m_design;
};

}  // namespace ohm
