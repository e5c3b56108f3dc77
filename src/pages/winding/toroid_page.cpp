/*
 * Computes the windings that fit a given toroidal core and checks that the core can carry the
 * load. OnCalc reads the fields through DoDataExchange, refuses impossible dimensions, quietly
 * replaces settings outside their working range and calls DesignToroid. Results reach the fields
 * and m_design only if the rated power covers the secondaries. Panel later works from m_design, so
 * it describes the last computation that succeeded.
 */
#include "pages/winding/toroid_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {

// Each row of the secondary grid has a control for every group.
static_assert(CToroidPage::IDC_SECONDARY_VOLTS.size() == kToroidGroups &&
              CToroidPage::IDC_SECONDARY_AMPS.size() == kToroidGroups &&
              CToroidPage::IDC_SECONDARY_TURNS.size() == kToroidGroups &&
              CToroidPage::IDC_SECONDARY_WIRE.size() == kToroidGroups);

namespace {

// The usual working ranges; anything outside falls back to the typical value.
constexpr double kMinFlux = 8000, kMaxFlux = 18000, kDefaultFlux = 14000;  // Gs
constexpr double kMinDensity = 2, kMaxDensity = 4, kDefaultDensity = 3;    // A/mm²
// The stacking factor is the share of the core section that is really iron, so it can't exceed 1.
constexpr double kMinStacking = 0.7, kMaxStacking = 1, kDefaultStacking = 0.96;
constexpr double kDefaultFrequency = 50;  // Hz

constexpr const char* kTurnsFormat = "%.0f";
constexpr const char* kWireFormat = "%.2f";
// Turns per volt get multiplied by a whole winding's voltage. At 220 V, an error of 0.005 from two
// decimals would be 1.1 turns; four decimals keep it near 0.01 turn.
constexpr const char* kRatioFormat = "%.4f";
constexpr const char* kPowerFormat = "%.4f";

}  // namespace

CToroidPage::CToroidPage() : CCalcPage(res::ToroidTemplate()) {}

// Used for reading and for writing, depending on the direction in pDX. A setting that OnCalc
// replaces therefore shows up in its own field at the next UpdateData(false).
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
  const Secondaries secondaries{m_secondaryVolts, m_secondaryAmps};
  // Negating the "greater than" tests also refuses a NaN, which would pass a test for "<= 0".
  if (AnySecondaryNegative(secondaries) || !(m_outerDiameter > 0 && m_innerDiameter > 0 &&
                                             m_height > 0 && m_flux > 0 && m_primaryVolts > 0)) {
    MessageBox("输入参数应大于0");
    return;
  }
  // Equal diameters are refused as well: the core section is (OD − ID) / 2 wide and would have no
  // iron.
  if (!(m_innerDiameter < m_outerDiameter)) {
    MessageBox("外直径应大于内直径");
    return;
  }

  // Settings outside their working range are replaced, and the replacement is what the field
  // shows afterwards.
  if (!Within(m_flux, kMinFlux, kMaxFlux)) m_flux = kDefaultFlux;
  if (!Within(m_currentDensity, kMinDensity, kMaxDensity)) m_currentDensity = kDefaultDensity;
  if (!Within(m_stacking, kMinStacking, kMaxStacking)) m_stacking = kDefaultStacking;
  // Frequency has no working range, just the need to be positive, so 400 Hz is kept and 0 becomes
  // 50.
  if (!(m_frequency > 0)) m_frequency = kDefaultFrequency;

  ToroidInputs in;
  in.outerDiameterMm = m_outerDiameter;
  in.innerDiameterMm = m_innerDiameter;
  in.heightMm = m_height;
  in.fluxGauss = m_flux;
  in.stacking = m_stacking;
  in.ampsPerMm2 = m_currentDensity;
  in.gradeCoefficient = ToroidGradeCoefficient(m_grade);
  in.primaryVolts = m_primaryVolts;
  in.frequencyHz = m_frequency;
  in.secondaries = secondaries;
  const ToroidDesign design = DesignToroid(in);

  // The unrounded powers are compared, and a load equal to the rating passes. With every secondary
  // at 0 the load is 0 W, so the page can also be used to find what a bare core carries. Returning
  // here leaves the old results, m_design and the text of the replaced settings as they were.
  if (design.ratedWatts < design.secondaryWatts) {
    MessageBox("次级功率大于额定功率");
    return;
  }

  // From here on nothing can fail, so fields and m_design change together.
  m_primaryWire = RoundThroughText(kWireFormat, design.primaryWireMm);
  m_primaryTurns = RoundThroughText(kTurnsFormat, design.primaryTurns);
  m_primaryTurnsPerVolt = RoundThroughText(kRatioFormat, design.turnsPerVolt);
  m_secondaryTurnsPerVolt = RoundThroughText(kRatioFormat, design.secondaryTurnsPerVolt);
  m_ratedPower = RoundThroughText(kPowerFormat, design.ratedWatts);
  m_secondaryPower = RoundThroughText(kPowerFormat, design.secondaryWatts);
  for (int i = 0; i < kToroidGroups; ++i) {
    m_secondaryTurns[i] = RoundThroughText(kTurnsFormat, design.secondaries.turns[i]);
    m_secondaryWire[i] = RoundThroughText(kWireFormat, design.secondaries.wireMm[i]);
  }
  // The primary current comes from the rated power, not from the load: 330 W at 220 V is 1.5 A
  // even if the secondaries draw less. The division needs the primary voltage checked above. The
  // turn length goes once around the section: height 40, outer 100 and inner 50 mm give 2 * 40 +
  // 50 = 130 mm. Turns are stored unrounded, unlike those in the fields.
  m_design = Design{m_currentDensity,
                    m_ratedPower / m_primaryVolts,
                    m_secondaryVolts,
                    m_secondaryAmps,
                    design.primaryTurns,
                    design.secondaries.turns,
                    2 * m_height + (m_outerDiameter - m_innerDiameter)};
  UpdateData(false);
}

}  // namespace ohm
