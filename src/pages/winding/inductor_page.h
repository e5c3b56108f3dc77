// CInductorPage: a multi-layer air-core coil (a loudspeaker-crossover inductor, say) designed
// from the wanted inductance and the DC resistance it may have. The winding is a Brooks coil:
// a square cross-section of side c on a bobbin of inner diameter 2·c, which gives the most
// inductance for a given length of wire. The design is closed-form.
#pragma once

#include <string>

#include "pages/calc_page.h"
#include "res/ids/inductor_page_ids.h"

namespace ohm {

// The coil that gives `microhenry` with a winding of `ohms`, every length in millimetres.
struct BrooksCoil {
  double sideMm = 0;  // c: height and depth of the winding
  double turns = 0;
  double wireMm = 0;  // bare copper diameter
  double wireLengthMm = 0;
  double wireGrams = 0;
  double innerDiameterMm = 0;
  double outerDiameterMm = 0;  // with a 4 % allowance for the bobbin
  double layers = 0;
};
BrooksCoil DesignBrooksCoil(double microhenry, double ohms);

// Microhenries per unit of the inductance unit box ("H", "mH", "uH"); an index outside the
// list reads as microhenries.
double MicrohenryPerUnit(int unitIndex);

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
