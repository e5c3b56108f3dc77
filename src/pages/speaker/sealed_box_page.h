// CSealedBoxPage: a closed box for one driver. From the driver's resonance Fo, total Q and
// equivalent volume Vo it finds the net box volume for a target box resonance Fc ("高效率") or
// a target box Q Qtc ("高声顺") and derives the other of the two; it can add the driver's own
// volume and an allowance, and turns the volume into panel cut sizes.
//
// The air in a closed box of volume Vb stiffens the driver's suspension by the compliance ratio
// α = Vo / Vb, so both the resonance and the Q rise by √(α + 1):
//   Fc / Fo = Qtc / Q = √(α + 1),   hence   Vb = Vo / ((Fc / Fo)² − 1).
#pragma once

#include <string>

#include "formulas/sealed_box.h"
#include "pages/calc_page.h"
#include "pages/speaker/volume_compensation.h"
#include "res/ids/sealed_box_page_ids.h"

namespace ohm {

class CSealedBoxPage : public CCalcPage, public ids::SealedBoxPage {
 public:
  // The two design modes, as radio indexes: the box resonance given, or the box Q given.
  enum Mode : int { kHighEfficiency = 0, kHighCompliance = 1 };

  // What the last computation designed, for the panel: the closed box's resonance and Q as the
  // page shows them (the derived one rounded), which set its second-order response.
  struct Design {
    Mode mode = kHighEfficiency;
    double boxHz = 0;
    double boxQ = 0;
  };

  CSealedBoxPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();
  void OnCompensate();
  void OnHighEfficiency();
  void OnHighCompliance();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // sealed_box_panel.cpp

 private:
  double m_massG = 0;
  double m_radiusMm = 0;
  double m_driverFreqHz = 0;
  double m_driverQ = 0;
  double m_driverVolumeL = 0;
  double m_boxFreqHz = 0;
  double m_boxQ = 0.78;
  int m_mode = kHighEfficiency;
  int m_proportion = 0;
  double m_boardMm = 20;
  VolumeCompensation m_compensation{ids::VolumeCompensationIdsOf<ids::SealedBoxPage>()};
  std::string m_volume = "?";
  std::string m_sidePanel = "?";
  std::string m_topPanel = "?";
  std::string m_frontPanel = "?";
  Design m_design;
};

}  // namespace ohm
