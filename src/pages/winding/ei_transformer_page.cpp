#include "pages/winding/ei_transformer_page.h"

#include <cmath>

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

constexpr double kFormFactor = 4.44;      // E = 4.44·f·N·Φ for a sine wave
constexpr double kGaussFluxScale = 1e10;  // Gauss and mm² to webers: 10^-8 · 10^-2
constexpr double kLaminationFill = 0.9;   // iron share of the stack (the rest is insulation)
constexpr double kWireFactor = 1.13;      // 2/√π, from area to diameter
constexpr double kExtraPrimaryTurns = 1;

// Small transformers lose a larger share of their power.
struct TierRow {
  double upToWatts;
  EiPowerTier tier;
};
constexpr TierRow kTiers[] = {
    {10, {0.6, 2.0}},    {30, {0.7, 1.8}},  {80, {0.8, 1.6}},
    {200, {0.85, 1.45}}, {400, {0.9, 1.4}}, {1000, {0.95, 1.2}},
};

// The usual ranges of the settings, and what replaces a setting outside them.
constexpr double kMinCompensation = 1, kMaxCompensation = 1.3;
constexpr double kDefaultPrimaryCompensation = 1.12, kDefaultSecondaryCompensation = 1.06;
constexpr double kMinCorrection = 1, kMaxCorrection = 2, kDefaultCorrection = 1.25;
constexpr double kMinDensity = 2, kMaxDensity = 3.6, kDefaultDensity = 2.5;  // A/mm²

constexpr const char* kTurnsFormat = "%.0f";
constexpr const char* kTwoDecimals = "%.2f";

bool Within(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace

std::optional<EiPowerTier> EiTierFor(double secondaryWatts) {
  if (!(secondaryWatts > 0)) return std::nullopt;
  for (const TierRow& row : kTiers) {
    if (secondaryWatts <= row.upToWatts) return row.tier;
  }
  return std::nullopt;
}

double EiTurnsPerVolt(double frequencyHz, double fluxGauss, double coreMm2) {
  return kGaussFluxScale / (kFormFactor * frequencyHz * fluxGauss * coreMm2);
}

double EiWireMm(double amperes, double ampsPerMm2) {
  return std::sqrt(amperes / ampsPerMm2) * kWireFactor;
}

CEiTransformerPage::CEiTransformerPage() : CCalcPage(res::EiTransformerTemplate()) {}

void CEiTransformerPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_TONGUE_WIDTH, m_tongueWidth);
  DDX_Text(pDX, IDC_FREQUENCY, m_frequency);
  for (int i = 0; i < kEiGroups; ++i) DDX_Text(pDX, IDC_SECONDARY_AMPS[i], m_secondaryAmps[i]);
  DDX_Text(pDX, IDC_FLUX, m_flux);
  for (int i = 0; i < kEiGroups; ++i) DDX_Text(pDX, IDC_SECONDARY_VOLTS[i], m_secondaryVolts[i]);
  DDX_Text(pDX, IDC_PRIMARY_COMPENSATION, m_primaryCompensation);
  DDX_Text(pDX, IDC_SECONDARY_COMPENSATION, m_secondaryCompensation);
  DDX_Text(pDX, IDC_PRIMARY_VOLTS, m_primaryVolts);
  DDX_Check(pDX, IDC_USE_CORRECTION, m_useCorrection);
  DDX_Text(pDX, IDC_CORRECTION, m_correction);
  DDX_Text(pDX, IDC_CURRENT_DENSITY, m_currentDensity);
  DDX_Text(pDX, IDC_STACK_THICKNESS, m_stackThickness);
  DDX_Text(pDX, IDC_PRIMARY_WIRE, m_primaryWire);
  DDX_Text(pDX, IDC_PRIMARY_CURRENT, m_primaryCurrent);
  for (int i = 0; i < kEiGroups; ++i) DDX_Text(pDX, IDC_SECONDARY_WIRE[i], m_secondaryWire[i]);
  for (int i = 0; i < kEiGroups; ++i) DDX_Text(pDX, IDC_SECONDARY_TURNS[i], m_secondaryTurns[i]);
  DDX_Text(pDX, IDC_RATED_POWER, m_ratedPower);
  DDX_Text(pDX, IDC_TURNS_PER_VOLT, m_turnsPerVolt);
  DDX_Text(pDX, IDC_PRIMARY_TURNS, m_primaryTurns);
}

bool CEiTransformerPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CEiTransformerPage> kMessageMap[] = {
      {IDC_USE_CORRECTION, Notify::Clicked, &CEiTransformerPage::OnUseCorrection},
      {IDC_CALC, Notify::Clicked, &CEiTransformerPage::OnCalc},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CEiTransformerPage::OnUseCorrection() {
  m_useCorrection = m_useCorrection != 0 ? 0 : 1;
  GetDlgItem(IDC_CORRECTION)->EnableWindow(m_useCorrection != 0 ? true : false);
}

void CEiTransformerPage::OnCalc() {
  UpdateData(true);

  bool valid = true;
  for (double volts : m_secondaryVolts) valid = valid && !(volts < 0);
  for (double amps : m_secondaryAmps) valid = valid && !(amps < 0);
  valid = valid && m_primaryVolts > 0 && m_frequency > 0 && m_tongueWidth > 0 && m_flux > 0;
  if (!valid) {
    MessageBox("输入参数应大于0");
    return;
  }

  if (!(Within(m_secondaryCompensation, kMinCompensation, kMaxCompensation) &&
        Within(m_primaryCompensation, kMinCompensation, kMaxCompensation))) {
    MessageBox("补偿系数大于1,小于1.3为宜");
    m_primaryCompensation = kDefaultPrimaryCompensation;
    m_secondaryCompensation = kDefaultSecondaryCompensation;
  }

  double secondaryPower = 0;
  for (int i = 0; i < kEiGroups; ++i) {
    secondaryPower += m_secondaryVolts[i] * m_secondaryAmps[i];
  }
  if (secondaryPower == 0) {
    MessageBox("次级总功率为0");
    return;
  }
  const std::optional<EiPowerTier> tier = EiTierFor(secondaryPower);
  if (!tier) {
    MessageBox("次级总功率超过1000");
    return;
  }

  double coreFactor = tier->coreFactor;
  if (m_useCorrection != 0) {
    if (Within(m_correction, kMinCorrection, kMaxCorrection)) {
      coreFactor = m_correction;
    } else {
      MessageBox("P修正系数为1-2之间");
      coreFactor = kDefaultCorrection;
      m_correction = kDefaultCorrection;
    }
  }

  // The rated power sits halfway between what goes in and what comes out.
  const double inputPower = secondaryPower / tier->efficiency;
  const double ratedPower = (inputPower + secondaryPower) / 2;
  const double coreMm2 = std::sqrt(ratedPower) * (100 * coreFactor);
  const double stackMm = coreMm2 / (kLaminationFill * m_tongueWidth);
  const double turnsPerVolt = EiTurnsPerVolt(m_frequency, m_flux, coreMm2);
  const double primaryTurns = turnsPerVolt * m_primaryVolts;
  const double primaryCurrent = inputPower * m_primaryCompensation / m_primaryVolts;

  if (!Within(m_currentDensity, kMinDensity, kMaxDensity)) {
    MessageBox("电流密度一般为2-3.5之间");
    m_currentDensity = kDefaultDensity;
  }
  const double primaryWire = EiWireMm(primaryCurrent, m_currentDensity);

  std::array<double, kEiGroups> turns{};
  std::array<double, kEiGroups> wire{};
  for (int i = 0; i < kEiGroups; ++i) {
    if (m_secondaryVolts[i] == 0 || m_secondaryAmps[i] == 0) continue;
    turns[i] = turnsPerVolt * m_secondaryCompensation * m_secondaryVolts[i];
    wire[i] = EiWireMm(m_secondaryAmps[i], m_currentDensity);
  }

  m_ratedPower = RoundThroughText(kTwoDecimals, ratedPower);
  m_stackThickness = RoundThroughText(kTwoDecimals, stackMm);
  m_turnsPerVolt = RoundThroughText(kTwoDecimals, turnsPerVolt);
  m_primaryTurns = RoundThroughText(kTurnsFormat, primaryTurns + kExtraPrimaryTurns);
  m_primaryCurrent = RoundThroughText(kTwoDecimals, primaryCurrent);
  m_primaryWire = RoundThroughText(kTwoDecimals, primaryWire);
  for (int i = 0; i < kEiGroups; ++i) {
    m_secondaryTurns[i] = RoundThroughText(kTurnsFormat, turns[i]);
    m_secondaryWire[i] = RoundThroughText(kTwoDecimals, wire[i]);
  }
  UpdateData(false);
}

}  // namespace ohm
