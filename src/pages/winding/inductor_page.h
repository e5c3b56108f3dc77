// CInductorPage: a multi-layer air-core coil (a loudspeaker-crossover inductor, say) designed
// from the wanted inductance and the DC resistance it may have. The winding is a Brooks coil:
// a square cross-section of side c on a bobbin of inner diameter 2·c, which gives the most
// inductance for a given length of wire. The design is closed-form.
#pragma once

#include <string>

#include "pages/calc_page.h"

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

class CInductorPage : public CCalcPage {
 public:
  static constexpr int IDD = 151;

  // Controls.
  static constexpr int IDC_INDUCTANCE = 1176;
  static constexpr int IDC_INDUCTANCE_UNIT = 1186;
  static constexpr int IDC_RESISTANCE = 1173;
  static constexpr int IDC_TURNS = 1177;
  static constexpr int IDC_WIRE_DIAMETER = 1182;
  static constexpr int IDC_WIRE_LENGTH = 1184;
  static constexpr int IDC_WIRE_WEIGHT = 1185;
  static constexpr int IDC_LAYERS = 1183;
  static constexpr int IDC_OUTER_DIAMETER = 1180;  // label above the sketch
  static constexpr int IDC_HEIGHT = 1178;          // label right of the sketch
  static constexpr int IDC_INNER_DIAMETER = 1179;  // label below the sketch
  static constexpr int IDC_CALC = 1181;
  static constexpr int IDC_SKETCH = 1232;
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
