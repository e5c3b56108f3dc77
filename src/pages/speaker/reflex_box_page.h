// CReflexBoxPage: a vented (bass-reflex) box with one round port for one driver. From the
// driver's resonance Fo, total Q and equivalent volume Vo it finds the box volume Vb, the box
// tuning Fb and the cut-off F3, either from the alignment chart by the driver's Q or, with
// "最平响应" ticked, from closed-form fits of the flattest alignments; then the port length
// for the port diameter, the compensated volume and the panel cut sizes.
#pragma once

#include <string>

#include "formulas/reflex_box.h"
#include "pages/calc_page.h"
#include "pages/speaker/volume_compensation.h"
#include "res/ids/reflex_box_page_ids.h"

namespace ohm {

class CReflexBoxPage : public CCalcPage, public ids::ReflexBoxPage {
 public:
  // What the last computation designed, for the panel: the driver as typed, the tuning and
  // the box volume as the page shows them (rounded; the volume not-a-number when it shows
  // none).
  struct Design {
    double driverHz = 0;
    double driverQ = 0;
    double driverLitres = 0;
    double tuningHz = 0;
    double boxLitres = 0;
    // The cone's effective radius and the port, for the air speed in it.
    double radiusMm = 0;
    double portDiameterMm = 0;
    double portLengthMm = 0;
  };

  CReflexBoxPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();
  void OnCompensate();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // reflex_box_panel.cpp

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
  VolumeCompensation m_compensation{ids::VolumeCompensationIdsOf<ids::ReflexBoxPage>()};
  std::string m_volume = "?";
  std::string m_sidePanel = "?";
  std::string m_topPanel = "?";
  std::string m_frontPanel = "?";
  Design m_design;
};

}  // namespace ohm
