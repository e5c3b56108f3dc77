/*
 * Turns the typed ratings of an EI-core mains transformer into its winding data. OnCalc reads the
 * controls through DoDataExchange, refuses inputs it can't compute with, replaces settings outside
 * their usual range, and hands the rest to DesignEiTransformer. The results are rounded into the
 * members behind the fields and also kept in m_design, which Panel reads later. A refused input
 * returns early, so the fields and m_design keep the previous computation.
 */
#include "pages/winding/ei_transformer_page.h"

#include <optional>

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {

// Each row of the secondary grid has a control for every group.
static_assert(CEiTransformerPage::IDC_SECONDARY_VOLTS.size() == kEiGroups &&
              CEiTransformerPage::IDC_SECONDARY_AMPS.size() == kEiGroups &&
              CEiTransformerPage::IDC_SECONDARY_TURNS.size() == kEiGroups &&
              CEiTransformerPage::IDC_SECONDARY_WIRE.size() == kEiGroups);

namespace {

// The usual ranges of the settings, and what replaces a setting outside them.
constexpr double kMinCompensation = 1, kMaxCompensation = 1.3;
constexpr double kDefaultPrimaryCompensation = 1.12, kDefaultSecondaryCompensation = 1.06;
constexpr double kMinCorrection = 1, kMaxCorrection = 2, kDefaultCorrection = 1.25;
constexpr double kMinDensity = 2, kMaxDensity = 3.6, kDefaultDensity = 2.5;  // A/mm²

constexpr const char* kTurnsFormat = "%.0f";
constexpr const char* kTwoDecimals = "%.2f";

}  // namespace

CEiTransformerPage::CEiTransformerPage() : CCalcPage(res::EiTransformerTemplate()) {}

// One list serves both directions: UpdateData(true) fills the members from the controls and
// UpdateData(false) writes them back. The result fields are in it too, so their old text is read
// in before OnCalc overwrites it.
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
  // The flag is flipped without an UpdateData, so half-typed numbers elsewhere on the page are
  // left alone. OnCalc reads the box again through DDX_Check before it uses the flag.
  m_useCorrection = m_useCorrection != 0 ? 0 : 1;
  GetDlgItem(IDC_CORRECTION)->EnableWindow(m_useCorrection != 0 ? true : false);
}

void CEiTransformerPage::OnCalc() {
  UpdateData(true);

  const Secondaries secondaries{m_secondaryVolts, m_secondaryAmps};
  // The positive tests are written as a negated "greater than", which also turns away a NaN; "<=
  // 0" would let one through.
  if (AnySecondaryNegative(secondaries) ||
      !(m_primaryVolts > 0 && m_frequency > 0 && m_tongueWidth > 0 && m_flux > 0)) {
    MessageBox("输入参数应大于0");
    return;
  }

  if (!(Within(m_secondaryCompensation, kMinCompensation, kMaxCompensation) &&
        Within(m_primaryCompensation, kMinCompensation, kMaxCompensation))) {
    MessageBox("补偿系数大于1,小于1.3为宜");
    // Both factors are reset even if just one is out of range: 1.4 for the primary and 1.1 for the
    // secondary become 1.12 and 1.06. The fields show this only after the final UpdateData(false),
    // so a return further down leaves the typed text standing.
    m_primaryCompensation = kDefaultPrimaryCompensation;
    m_secondaryCompensation = kDefaultSecondaryCompensation;
  }

  const double secondaryPower = SecondaryWatts(secondaries);
  // Negative entries are already refused, so a zero here means that no secondary delivers power
  // and there is nothing to size the core for.
  if (secondaryPower == 0) {
    MessageBox("次级总功率为0");
    return;
  }
  std::optional<EiPowerTier> tier = EiTierFor(secondaryPower);
  if (!tier) {
    MessageBox("次级总功率超过1000");
    return;
  }

  if (m_useCorrection != 0) {
    if (Within(m_correction, kMinCorrection, kMaxCorrection)) {
      // The user's factor replaces the one that came with the power tier. The tier is a local
      // value, so the change lasts for this computation only.
      tier->coreFactor = m_correction;
    } else {
      MessageBox("P修正系数为1-2之间");
      tier->coreFactor = kDefaultCorrection;
      m_correction = kDefaultCorrection;
    }
  }

  if (!Within(m_currentDensity, kMinDensity, kMaxDensity)) {
    MessageBox("电流密度一般为2-3.5之间");
    m_currentDensity = kDefaultDensity;
  }

  EiInputs in;
  in.secondaries = secondaries;
  in.primaryVolts = m_primaryVolts;
  in.frequencyHz = m_frequency;
  in.tongueWidthMm = m_tongueWidth;
  in.fluxGauss = m_flux;
  in.primaryCompensation = m_primaryCompensation;
  in.secondaryCompensation = m_secondaryCompensation;
  in.tier = *tier;
  in.ampsPerMm2 = m_currentDensity;
  const EiDesign design = DesignEiTransformer(in);

  // Rounding through the display format makes each member equal to the number its field shows. The
  // design itself stays unrounded for the sums below.
  m_ratedPower = RoundThroughText(kTwoDecimals, design.ratedWatts);
  m_stackThickness = RoundThroughText(kTwoDecimals, design.stackMm);
  m_turnsPerVolt = RoundThroughText(kTwoDecimals, design.turnsPerVolt);
  // The extra turns are added here, outside DesignEiTransformer, and again for m_design below.
  // Both sums must change together, or the panel would work with other turns than the page shows.
  m_primaryTurns = RoundThroughText(kTurnsFormat, design.primaryTurns + kEiExtraPrimaryTurns);
  m_primaryCurrent = RoundThroughText(kTwoDecimals, design.primaryAmps);
  m_primaryWire = RoundThroughText(kTwoDecimals, design.primaryWireMm);
  for (int i = 0; i < kEiGroups; ++i) {
    m_secondaryTurns[i] = RoundThroughText(kTurnsFormat, design.secondaries.turns[i]);
    m_secondaryWire[i] = RoundThroughText(kTwoDecimals, design.secondaries.wireMm[i]);
  }
  // Filled only after a complete computation, so its values belong together. The primary current
  // is the rounded one on the page, while turns and stack keep full precision. The turn length is
  // the perimeter of the core section: a 30 mm tongue and a 40 mm stack give 2 * (30 + 40) = 140
  // mm.
  m_design = Design{m_currentDensity,
                    m_primaryCurrent,
                    m_secondaryVolts,
                    m_secondaryAmps,
                    design.primaryTurns + kEiExtraPrimaryTurns,
                    design.secondaries.turns,
                    2 * (m_tongueWidth + design.stackMm)};
  UpdateData(false);
}

}  // namespace ohm
