// CReflexBoxPage: a vented (bass-reflex) box with one round port for one driver. From the
// driver's resonance Fo, total Q and equivalent volume Vo it finds the box volume Vb, the box
// tuning Fb and the cut-off F3, either from the alignment chart by the driver's Q or, with
// "最平响应" ticked, from closed-form fits of the flattest alignments; then the port length
// for the port diameter, the compensated volume and the panel cut sizes.
#pragma once

#include <string>

#include "pages/calc_page.h"
#include "res/ids/reflex_box_page_ids.h"

namespace ohm {

struct ReflexDesign {
  double volumeL;   // Vb, in the unit of Vo (litres)
  double tuningHz;  // Fb
  double cutoffHz;  // F3
};

// The flattest-response fits, for a driver Q already rounded to two decimals:
//   Vb = Q^2.87 · 15 · Vo,   F3 = 0.26 · Fo / Q^1.4,   Fb = 0.42 · Fo / Q^0.9.
// A Q of 0 makes the volume 0 and both frequencies infinite.
ReflexDesign FlattestReflexDesign(double roundedQ, double driverFreqHz, double driverVolumeL);

// Areas in mm²: the cone of effective radius a, and a round port of diameter w.
double ConeAreaMm2(double radiusMm);
double PortAreaMm2(double diameterMm);
// A port narrower than a tenth of the cone area chuffs: the air in it moves too fast.
bool PortTooNarrow(double portAreaMm2, double coneAreaMm2);

// The length in mm of a port of area Sp (mm²) that tunes a box of Vb litres to Fb (Hz), as a
// Helmholtz resonator: Lp = c² · Sp / (4π² · Fb² · Vb) − 0.82 · √Sp, with the speed of sound
// c = 340.29 m/s. The last term is the end correction of the port's two mouths (about 1.45
// times its radius). The units meet: m²/s² · mm² / (s⁻² · L) = mm.
double PortLengthMm(double portAreaMm2, double tuningHz, double volumeL);

class CReflexBoxPage : public CCalcPage, public ids::ReflexBoxPage {
 public:
  CReflexBoxPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();
  void OnCompensate();

 private:
  double m_massG = 0;
  double m_radiusMm = 0;
  double m_driverFreqHz = 0;
  double m_driverQ = 0;
  double m_driverVolumeL = 0;
  double m_portDiameterMm = 0;
  double m_tuningHz = 0;
  double m_cutoffHz = 0;
  double m_portLengthMm = 0;
  int m_proportion = 0;
  double m_boardMm = 20;
  int m_flattest = 0;
  int m_compensate = 0;
  double m_allowancePercent = 10;
  double m_coneDiameterMm = 0;
  double m_coneHeightMm = 0;
  double m_magnetDiameterMm = 0;
  double m_magnetThicknessMm = 0;
  std::string m_volume = "?";
  std::string m_sidePanel = "?";
  std::string m_topPanel = "?";
  std::string m_frontPanel = "?";
};

}  // namespace ohm
