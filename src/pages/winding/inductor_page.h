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

  CInductorPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();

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
};

}  // namespace ohm
