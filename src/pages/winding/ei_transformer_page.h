// CEiTransformerPage: a mains transformer of up to 1000 W on E and I laminations. From up to
// eight secondaries (voltage and current), the primary voltage and frequency, the tongue width
// of the laminations, the flux density, two compensation factors, an optional power-correction
// factor and the current density, it works out the rated power, the stack thickness, the turns
// per volt, the primary turns, current and wire, and the turns and wire of every secondary.
//
// Some settings only warn: the page says what it expects, puts the typical value in their place
// (and in their field) and computes on. One computation can warn three times.
#pragma once

#include <array>

#include "formulas/ei_transformer.h"
#include "pages/calc_page.h"
#include "res/ids/ei_transformer_page_ids.h"

namespace ohm {

class CEiTransformerPage : public CCalcPage, public ids::EiTransformerPage {
 public:
  // What the last computation wound, for the panel: the current density it used (the default
  // where the typed one was out of range), the primary's current as shown and every
  // secondary's voltage and current.
  struct Design {
    double ampsPerMm2 = 0;
    double primaryAmps = 0;
    std::array<double, kEiGroups> secondaryVolts{};
    std::array<double, kEiGroups> secondaryAmps{};
    // For the windings' resistance: the turns, and the length of a turn around the tongue and
    // the stack (the innermost turn, 2·(a + b)).
    double primaryTurns = 0;
    std::array<double, kEiGroups> secondaryTurns{};
    double meanTurnMm = 0;
  };

  CEiTransformerPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnUseCorrection();
  void OnCalc();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // ei_transformer_panel.cpp

 private:
  std::array<double, kEiGroups> m_secondaryVolts{};
  std::array<double, kEiGroups> m_secondaryAmps{};
  std::array<double, kEiGroups> m_secondaryTurns{};
  std::array<double, kEiGroups> m_secondaryWire{};  // mm
  double m_primaryVolts = 220;
  double m_frequency = 50;                // Hz
  double m_tongueWidth = 30;              // mm
  double m_flux = 12000;                  // Gs
  double m_primaryCompensation = 1.12;    // k1: extra primary current for the losses
  double m_secondaryCompensation = 1.06;  // k2: extra secondary turns for the regulation
  int m_useCorrection = 0;
  double m_correction = 1.25;     // the core factor p, when the user gives it
  double m_currentDensity = 2.5;  // A/mm²
  double m_stackThickness = 0;    // mm
  double m_primaryWire = 0;       // mm
  double m_primaryCurrent = 0;    // A
  double m_ratedPower = 0;        // W
  double m_turnsPerVolt = 0;
  double m_primaryTurns = 0;
  Design m_design;
};

}  // namespace ohm
