/*
 * Computes the charging and discharging of a capacitor through a resistor, each either as the
 * voltage after a time or as the time to a voltage. A calculate button pulls the controls into the
 * members, checks them, converts to ohms, farads and seconds, and pushes the rounded result back.
 * Both halves write the same m_design, so it holds the latest one that passed the first check. The
 * tick boxes decide which of t and UC is the input.
 */
#include "pages/circuit/rc_time_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// Voltages and times are shown to six decimals (a microvolt, a microsecond in "s").
constexpr const char* kResultRounding = "%.6f";

}  // namespace

CRcTimePage::CRcTimePage() : CCalcPage(res::RcTimeTemplate()) {}

// The edit objects bound here are what the toggles call SetReadOnly on. One exchange moves both
// halves of the page, so a calculation on one side also rereads and rewrites the fields of the
// other.
void CRcTimePage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_DISCHARGE_T, m_dischargeTEdit);
  DDX_Control(pDX, IDC_DISCHARGE_UC, m_dischargeUcEdit);
  DDX_Control(pDX, IDC_CHARGE_T, m_chargeTEdit);
  DDX_Control(pDX, IDC_CHARGE_UC, m_chargeUcEdit);
  DDX_CBIndex(pDX, IDC_CHARGE_R_UNIT, m_chargeRUnit);
  DDX_CBIndex(pDX, IDC_CHARGE_C_UNIT, m_chargeCUnit);
  DDX_CBIndex(pDX, IDC_DISCHARGE_C_UNIT, m_dischargeCUnit);
  DDX_CBIndex(pDX, IDC_DISCHARGE_R_UNIT, m_dischargeRUnit);
  DDX_CBIndex(pDX, IDC_DISCHARGE_T_UNIT, m_dischargeTUnit);
  DDX_Text(pDX, IDC_CHARGE_C, m_chargeC);
  DDX_Check(pDX, IDC_CHARGE_FIND_UC, m_chargeFindUc);
  DDX_Text(pDX, IDC_CHARGE_R, m_chargeR);
  DDX_Text(pDX, IDC_CHARGE_T, m_chargeT);
  DDX_Text(pDX, IDC_CHARGE_U, m_chargeU);
  DDX_Text(pDX, IDC_CHARGE_UCO, m_chargeUco);
  DDX_Text(pDX, IDC_CHARGE_UC, m_chargeUc);
  DDX_Text(pDX, IDC_DISCHARGE_C, m_dischargeC);
  DDX_Check(pDX, IDC_DISCHARGE_FIND_UC, m_dischargeFindUc);
  DDX_Text(pDX, IDC_DISCHARGE_R, m_dischargeR);
  DDX_Text(pDX, IDC_DISCHARGE_T, m_dischargeT);
  DDX_Text(pDX, IDC_DISCHARGE_UCO, m_dischargeUco);
  DDX_Text(pDX, IDC_DISCHARGE_UC, m_dischargeUc);
  DDX_CBIndex(pDX, IDC_CHARGE_T_UNIT, m_chargeTUnit);
}

bool CRcTimePage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CRcTimePage> kMessageMap[] = {
      {IDC_CHARGE_CALC, Notify::Clicked, &CRcTimePage::OnChargeCalc},
      {IDC_CHARGE_FIND_UC, Notify::Clicked, &CRcTimePage::OnChargeToggle},
      {IDC_DISCHARGE_CALC, Notify::Clicked, &CRcTimePage::OnDischargeCalc},
      {IDC_DISCHARGE_FIND_UC, Notify::Clicked, &CRcTimePage::OnDischargeToggle},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CRcTimePage::OnChargeCalc() {
  UpdateData(true);
  // UCo = 0 is the usual case: an empty capacitor.
  if (m_chargeU <= 0 || m_chargeUco < 0 || m_chargeC <= 0 || m_chargeR <= 0) {
    MessageBox("输入参数应大于0");
    return;
  }
  const double ohms = m_chargeR * OhmsPerUnit(m_chargeRUnit);
  const double farads = m_chargeC * FaradsPerUnit(m_chargeCUnit);
  // Filled by position, so the order must follow the fields of Design. Resistance goes in as ohms,
  // while capacitance and time keep their typed number and unit index. It is taken before the
  // result overwrites UC or t.
  m_design = Design{true,      m_chargeFindUc != 0, m_chargeU, m_chargeUco,   ohms,
                    m_chargeC, m_chargeCUnit,       m_chargeT, m_chargeTUnit, m_chargeUc};
  // The sign of t is tested only here, because in the other branch t is the output and its old
  // content does not matter.
  if (m_chargeFindUc != 0) {
    if (m_chargeT < 0) {
      MessageBox("t应大于等于0");
      return;
    }
    const double seconds = m_chargeT * SecondsPerUnit(m_chargeTUnit);
    m_chargeUc = RoundThroughText(kResultRounding,
                                  ChargeVolts(m_chargeU, m_chargeUco, ohms, farads, seconds));
  } else {
    // The voltage only approaches U, and it has to start below it.
    if (m_chargeUc <= 0 || m_chargeUc >= m_chargeU || m_chargeU <= m_chargeUco) {
      MessageBox("UC,UCo应大于0且小于U");
      return;
    }
    // The value and its unit index belong together and are stored as a pair, replacing the unit
    // the user had selected. Rounding comes after the unit is chosen: 0.0000004 rounded while
    // still in seconds would become 0.
    const ShownTime shown =
        ChooseTimeUnit(ChargeSeconds(m_chargeU, m_chargeUco, m_chargeUc, ohms, farads));
    m_chargeTUnit = shown.unitIndex;
    m_chargeT = RoundThroughText(kResultRounding, shown.value);
  }
  // Reached only on success; a refused input returns earlier and leaves the fields as typed.
  UpdateData(false);
}

void CRcTimePage::OnDischargeCalc() {
  UpdateData(true);
  // UCo = 0 passes here, but the search for a time refuses it below, as no UC lies between 0 and
  // 0.
  if (m_dischargeUco < 0 || m_dischargeC <= 0 || m_dischargeR <= 0) {
    MessageBox("输入参数应大于0");
    return;
  }
  const double ohms = m_dischargeR * OhmsPerUnit(m_dischargeRUnit);
  const double farads = m_dischargeC * FaradsPerUnit(m_dischargeCUnit);
  // The leading false marks a discharge, and the supply voltage is 0 because a discharge has none.
  m_design = Design{false,
                    m_dischargeFindUc != 0,
                    0,
                    m_dischargeUco,
                    ohms,
                    m_dischargeC,
                    m_dischargeCUnit,
                    m_dischargeT,
                    m_dischargeTUnit,
                    m_dischargeUc};
  if (m_dischargeFindUc != 0) {
    if (m_dischargeT < 0) {
      MessageBox("t应大于等于0");
      return;
    }
    const double seconds = m_dischargeT * SecondsPerUnit(m_dischargeTUnit);
    m_dischargeUc =
        RoundThroughText(kResultRounding, DischargeVolts(m_dischargeUco, ohms, farads, seconds));
  } else {
    // The voltage only falls towards 0, so UC must lie between 0 and UCo.
    if (m_dischargeUc <= 0 || m_dischargeUc >= m_dischargeUco || m_dischargeUco <= 0) {
      MessageBox("UC,UCo应大于0且UC小于UC0");
      return;
    }
    // An exponential decay never quite reaches 0, hence the refusal of UC = 0 above; UC equal to
    // UCo is refused too, so 5 V to 5 V gives a message, not a time of 0.
    const ShownTime shown =
        ChooseTimeUnit(DischargeSeconds(m_dischargeUco, m_dischargeUc, ohms, farads));
    m_dischargeTUnit = shown.unitIndex;
    m_dischargeT = RoundThroughText(kResultRounding, shown.value);
  }
  UpdateData(false);
}

// With "算瞬间电压UC" ticked, t and its unit are inputs and UC the output; unticked, the other
// way round. Nothing is cleared: the last values stay to be edited.
void CRcTimePage::OnChargeToggle() {
  // Flipped by hand instead of through UpdateData, so half-typed numbers are not read on a mere
  // tick. The next calculation reads the flag from the box again.
  m_chargeFindUc = m_chargeFindUc != 0 ? 0 : 1;
  const bool findUc = m_chargeFindUc != 0;
  m_chargeTEdit.SetReadOnly(findUc ? false : true);
  // A combo box has no read-only state like an edit's, so the unit is disabled instead.
  GetDlgItem(IDC_CHARGE_T_UNIT)->EnableWindow(findUc ? true : false);
  m_chargeUcEdit.SetReadOnly(findUc ? true : false);
}

void CRcTimePage::OnDischargeToggle() {
  m_dischargeFindUc = m_dischargeFindUc != 0 ? 0 : 1;
  const bool findUc = m_dischargeFindUc != 0;
  m_dischargeTEdit.SetReadOnly(findUc ? false : true);
  GetDlgItem(IDC_DISCHARGE_T_UNIT)->EnableWindow(findUc ? true : false);
  m_dischargeUcEdit.SetReadOnly(findUc ? true : false);
}

}  // namespace ohm
