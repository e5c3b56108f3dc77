// CToroidPage: the windings of a mains transformer on a toroidal core. From the core's outer
// and inner diameter and height, the flux density, stacking factor, current density and core
// grade, the primary voltage and frequency, and up to eight secondaries given as voltage and
// current, it works out the power the core can carry, the turns per volt, the primary turns
// and wire, and the turns and wire of every secondary.
#pragma once

#include <array>

#include "formulas/toroid.h"
#include "pages/calc_page.h"
#include "res/ids/toroid_page_ids.h"

namespace ohm {

class CToroidPage : public CCalcPage, public ids::ToroidPage {
 public:
  // What the last computation wound, for the panel: the current density it used (the default
  // where the typed one was out of range), the primary's current (the rated power as shown over
  // the primary voltage) and every secondary's voltage and current.
  struct Design {
    double ampsPerMm2 = 0;
    double primaryAmps = 0;
    std::array<double, kToroidGroups> secondaryVolts{};
    std::array<double, kToroidGroups> secondaryAmps{};
    // For the windings' resistance: the turns, and the length of a turn around the core's
    // section (the innermost turn, 2·H + (OD − ID)).
    double primaryTurns = 0;
    std::array<double, kToroidGroups> secondaryTurns{};
    double meanTurnMm = 0;
  };

  CToroidPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // toroid_panel.cpp

 private:
  std::array<double, kToroidGroups> m_secondaryVolts{};
  std::array<double, kToroidGroups> m_secondaryAmps{};
  std::array<double, kToroidGroups> m_secondaryTurns{};
  std::array<double, kToroidGroups> m_secondaryWire{};  // mm
  int m_grade = 0;                                      // "未知"
  double m_height = 0;                                  // mm
  double m_stacking = 0.96;
  double m_outerDiameter = 0;  // mm
  double m_innerDiameter = 0;  // mm
  double m_primaryVolts = 220;
  double m_frequency = 50;      // Hz
  double m_flux = 14000;        // Gs
  double m_currentDensity = 3;  // A/mm²
  double m_primaryWire = 0;     // mm
  double m_primaryTurns = 0;
  double m_primaryTurnsPerVolt = 0;
  double m_secondaryTurnsPerVolt = 0;
  double m_ratedPower = 0;      // W
  double m_secondaryPower = 0;  // W
  Design m_design;
};

}  // namespace ohm
