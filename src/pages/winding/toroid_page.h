// CToroidPage: the windings of a mains transformer on a toroidal core. From the core's outer
// and inner diameter and height, the flux density, stacking factor, current density and core
// grade, the primary voltage and frequency, and up to eight secondaries given as voltage and
// current, it works out the power the core can carry, the turns per volt, the primary turns
// and wire, and the turns and wire of every secondary.
#pragma once

#include <array>

#include "pages/calc_page.h"
#include "res/ids/toroid_page_ids.h"

namespace ohm {

inline constexpr int kToroidGroups = 8;

// The core-grade coefficient of the rated-power rule P = (A·k / c)², by the list index of the
// grade box: "未知" 0.68, "A级" 0.6, "B级" 0.71. An index outside the list reads as "未知".
double ToroidGradeCoefficient(int gradeIndex);

// Primary turns per volt n = 10^8 / (4.44·f·A·k·B): f in Hz, the core section A in cm², the
// stacking factor k, the flux density B in Gauss.
double ToroidTurnsPerVolt(double frequencyHz, double sectionCm2, double stacking, double fluxGauss);

// The bare wire diameter in mm for a current at a current density in A/mm²: √(I / J / π).
double ToroidWireMm(double amperes, double ampsPerMm2);

// The power in watts a core of section A (cm²) can carry: (A·k / c)².
double ToroidRatedPower(double sectionCm2, double stacking, double gradeCoefficient);

class CToroidPage : public CCalcPage, public ids::ToroidPage {
 public:
  CToroidPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();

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
};

}  // namespace ohm
