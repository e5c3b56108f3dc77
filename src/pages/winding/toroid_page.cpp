#include "pages/winding/toroid_page.h"

#include <cmath>
#include <iterator>

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kFormFactor = 4.44;     // 2π/√2: the sine wave's EMF per turn, per Hz and weber
constexpr double kGaussFluxScale = 1e8;  // maxwells per weber, with the section in cm²
constexpr double kSecondaryRegulation = 1.07;  // extra secondary turns for the copper losses

constexpr double kGradeCoefficients[] = {0.68, 0.6, 0.71};  // 未知, A级, B级

// The usual working ranges; anything outside falls back to the typical value.
constexpr double kMinFlux = 8000, kMaxFlux = 18000, kDefaultFlux = 14000;  // Gs
constexpr double kMinDensity = 2, kMaxDensity = 4, kDefaultDensity = 3;    // A/mm²
constexpr double kMinStacking = 0.7, kMaxStacking = 1, kDefaultStacking = 0.96;
constexpr double kDefaultFrequency = 50;  // Hz

constexpr const char* kTurnsFormat = "%.0f";
constexpr const char* kWireFormat = "%.2f";
constexpr const char* kRatioFormat = "%.4f";
constexpr const char* kPowerFormat = "%.4f";

bool Within(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace

double ToroidGradeCoefficient(int gradeIndex) {
  if (gradeIndex < 0 || gradeIndex >= static_cast<int>(std::size(kGradeCoefficients))) {
    return kGradeCoefficients[0];
  }
  return kGradeCoefficients[gradeIndex];
}

double ToroidTurnsPerVolt(double frequencyHz, double sectionCm2, double stacking,
                          double fluxGauss) {
  return kGaussFluxScale / (kFormFactor * frequencyHz * sectionCm2 * stacking * fluxGauss);
}

double ToroidWireMm(double amperes, double ampsPerMm2) {
  return std::sqrt(amperes / ampsPerMm2 / kPi);
}

double ToroidRatedPower(double sectionCm2, double stacking, double gradeCoefficient) {
  const double root = sectionCm2 * stacking / gradeCoefficient;
  return root * root;
}

CToroidPage::CToroidPage() : CCalcPage(res::ToroidTemplate()) {}

void CToroidPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_FLUX, m_flux);
  DDX_Text(pDX, IDC_HEIGHT, m_height);
  DDX_Text(pDX, IDC_OUTER_DIAMETER, m_outerDiameter);
  DDX_Text(pDX, IDC_INNER_DIAMETER, m_innerDiameter);
  DDX_Text(pDX, IDC_CURRENT_DENSITY, m_currentDensity);
  DDX_Text(pDX, IDC_STACKING, m_stacking);
  DDX_CBIndex(pDX, IDC_GRADE, m_grade);
  DDX_Text(pDX, IDC_PRIMARY_VOLTS, m_primaryVolts);
  for (int i = 0; i < kToroidGroups; ++i) DDX_Text(pDX, IDC_SECONDARY_AMPS[i], m_secondaryAmps[i]);
  for (int i = 0; i < kToroidGroups; ++i) {
    DDX_Text(pDX, IDC_SECONDARY_VOLTS[i], m_secondaryVolts[i]);
  }
  for (int i = 0; i < kToroidGroups; ++i) DDX_Text(pDX, IDC_SECONDARY_WIRE[i], m_secondaryWire[i]);
  for (int i = 0; i < kToroidGroups; ++i) {
    DDX_Text(pDX, IDC_SECONDARY_TURNS[i], m_secondaryTurns[i]);
  }
  DDX_Text(pDX, IDC_PRIMARY_WIRE, m_primaryWire);
  DDX_Text(pDX, IDC_PRIMARY_TURNS, m_primaryTurns);
  DDX_Text(pDX, IDC_PRIMARY_TURNS_PER_VOLT, m_primaryTurnsPerVolt);
  DDX_Text(pDX, IDC_SECONDARY_TURNS_PER_VOLT, m_secondaryTurnsPerVolt);
  DDX_Text(pDX, IDC_RATED_POWER, m_ratedPower);
  DDX_Text(pDX, IDC_SECONDARY_POWER, m_secondaryPower);
  DDX_Text(pDX, IDC_FREQUENCY, m_frequency);
}

bool CToroidPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CToroidPage> kMessageMap[] = {
      {IDC_CALC, Notify::Clicked, &CToroidPage::OnCalc},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CToroidPage::OnCalc() {
  UpdateData(true);

  // A secondary may be unused (0); the core and the primary must be real.
  bool valid = true;
  for (double volts : m_secondaryVolts) valid = valid && !(volts < 0);
  for (double amps : m_secondaryAmps) valid = valid && !(amps < 0);
  valid = valid && m_outerDiameter > 0 && m_innerDiameter > 0 && m_height > 0 && m_flux > 0 &&
          m_primaryVolts > 0;
  if (!valid) {
    MessageBox("输入参数应大于0");
    return;
  }
  if (!(m_innerDiameter < m_outerDiameter)) {
    MessageBox("外直径应大于内直径");
    return;
  }

  // Settings outside their working range are replaced, and the replacement is what the field
  // shows afterwards.
  if (!Within(m_flux, kMinFlux, kMaxFlux)) m_flux = kDefaultFlux;
  if (!Within(m_currentDensity, kMinDensity, kMaxDensity)) m_currentDensity = kDefaultDensity;
  if (!Within(m_stacking, kMinStacking, kMaxStacking)) m_stacking = kDefaultStacking;
  if (!(m_frequency > 0)) m_frequency = kDefaultFrequency;
  const double grade = ToroidGradeCoefficient(m_grade);

  double secondaryPower = 0;
  for (int i = 0; i < kToroidGroups; ++i) {
    secondaryPower += m_secondaryVolts[i] * m_secondaryAmps[i];
  }

  // The core section is the ring's width times its height, in cm².
  const double ringWidthMm = (m_outerDiameter - m_innerDiameter) / 2;
  const double sectionCm2 = ringWidthMm * m_height / 100;

  const double turnsPerVolt = ToroidTurnsPerVolt(m_frequency, sectionCm2, m_stacking, m_flux);
  const double secondaryTurnsPerVolt = turnsPerVolt * kSecondaryRegulation;
  const double primaryTurns = turnsPerVolt * m_primaryVolts;

  std::array<double, kToroidGroups> turns{};
  std::array<double, kToroidGroups> wire{};
  for (int i = 0; i < kToroidGroups; ++i) {
    if (m_secondaryVolts[i] == 0 || m_secondaryAmps[i] == 0) continue;
    turns[i] = secondaryTurnsPerVolt * m_secondaryVolts[i];
    wire[i] = ToroidWireMm(m_secondaryAmps[i], m_currentDensity);
  }

  const double ratedPower = ToroidRatedPower(sectionCm2, m_stacking, grade);
  const double primaryWire = std::sqrt(ratedPower / (m_primaryVolts * m_currentDensity * kPi));

  if (ratedPower < secondaryPower) {
    MessageBox("次级功率大于额定功率");
    return;
  }

  m_primaryWire = RoundThroughText(kWireFormat, primaryWire);
  m_primaryTurns = RoundThroughText(kTurnsFormat, primaryTurns);
  m_primaryTurnsPerVolt = RoundThroughText(kRatioFormat, turnsPerVolt);
  m_secondaryTurnsPerVolt = RoundThroughText(kRatioFormat, secondaryTurnsPerVolt);
  m_ratedPower = RoundThroughText(kPowerFormat, ratedPower);
  m_secondaryPower = RoundThroughText(kPowerFormat, secondaryPower);
  for (int i = 0; i < kToroidGroups; ++i) {
    m_secondaryTurns[i] = RoundThroughText(kTurnsFormat, turns[i]);
    m_secondaryWire[i] = RoundThroughText(kWireFormat, wire[i]);
  }
  UpdateData(false);
}

}  // namespace ohm
