/*
 * Designs a Sallen-Key low-pass or high-pass filter from a cutoff frequency, or in reverse finds
 * the frequency and Q of four given parts. The radio and check box handlers only switch which
 * fields are inputs and which picture and button are shown; the two calculation handlers read the
 * dialog, check the inputs, compute and write back. A forward low-pass turns equal resistors into
 * two capacitors, and a forward high-pass turns equal capacitors into two resistors. m_design is
 * replaced only after the checks pass, so a refused input keeps the previous one.
 */
#include "pages/filter/active_filter_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// Part values and the frequency keep four decimals.
constexpr const char* kRounding = "%.4f";
// A Q of 0.70710678 is shown as Q=0.7071.
constexpr const char* kQFormat = "Q=%.4f";

}  // namespace

CActiveFilterPage::CActiveFilterPage() : CCalcPage(res::ActiveFilterTemplate()) {}

void CActiveFilterPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_LOW_PASS, m_filterType);
  DDX_Radio(pDX, IDC_BUTTERWORTH, m_response);
  DDX_Text(pDX, IDC_C1, m_c1);
  DDX_Text(pDX, IDC_C2, m_c2);
  DDX_Text(pDX, IDC_R1, m_r1);
  DDX_Text(pDX, IDC_R2, m_r2);
  DDX_Text(pDX, IDC_FREQUENCY, m_frequency);
  DDX_Check(pDX, IDC_REVERSE, m_reverse);
  DDX_Text(pDX, IDC_Q, m_qText);
}

bool CActiveFilterPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CActiveFilterPage> kMessageMap[] = {
      {IDC_LOW_PASS, Notify::Clicked, &CActiveFilterPage::OnLowPass},
      {IDC_HIGH_PASS, Notify::Clicked, &CActiveFilterPage::OnHighPass},
      {IDC_REVERSE, Notify::Clicked, &CActiveFilterPage::OnReverse},
      {IDC_LOW_PASS_CALC, Notify::Clicked, &CActiveFilterPage::OnLowPassCalc},
      {IDC_HIGH_PASS_CALC, Notify::Clicked, &CActiveFilterPage::OnHighPassCalc},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

SallenKeyResponse CActiveFilterPage::ResponseOf() const {
  return m_response == kBessel ? SallenKeyResponse::Bessel : SallenKeyResponse::Butterworth;
}

// Takes the part values from the members, so it needs a preceding UpdateData(true). In a forward
// design the two computed parts still hold old field contents at this point, and the caller must
// overwrite them. The initializers follow the order of Design's members.
CActiveFilterPage::Design CActiveFilterPage::DesignOf(FilterType type) const {
  return Design{type, static_cast<Response>(m_response), m_reverse != 0, m_c1, m_c2, m_r1, m_r2};
}

void CActiveFilterPage::ApplyLowPassView() {
  // In reverse the four part fields stay enabled whichever filter type is chosen, so only the
  // picture and the button change.
  if (m_reverse == 0) {
    // Equal resistors are entered, the capacitors come out.
    GetDlgItem(IDC_C1)->EnableWindow(false);
    GetDlgItem(IDC_C2)->EnableWindow(false);
    GetDlgItem(IDC_R1)->EnableWindow(true);
    GetDlgItem(IDC_R2)->EnableWindow(true);
  }
  GetDlgItem(IDC_HIGH_PASS_PICTURE)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_LOW_PASS_PICTURE)->ShowWindow(SW_SHOWNORMAL);
  GetDlgItem(IDC_HIGH_PASS_CALC)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_LOW_PASS_CALC)->ShowWindow(SW_SHOWNORMAL);
}

void CActiveFilterPage::ApplyHighPassView() {
  if (m_reverse == 0) {
    // Equal capacitors are entered, the resistors come out.
    GetDlgItem(IDC_C1)->EnableWindow(true);
    GetDlgItem(IDC_C2)->EnableWindow(true);
    GetDlgItem(IDC_R1)->EnableWindow(false);
    GetDlgItem(IDC_R2)->EnableWindow(false);
  }
  GetDlgItem(IDC_HIGH_PASS_PICTURE)->ShowWindow(SW_SHOWNORMAL);
  GetDlgItem(IDC_LOW_PASS_PICTURE)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_HIGH_PASS_CALC)->ShowWindow(SW_SHOWNORMAL);
  GetDlgItem(IDC_LOW_PASS_CALC)->ShowWindow(SW_HIDE);
}

void CActiveFilterPage::OnLowPass() {
  m_filterType = kLowPass;
  ApplyLowPassView();
}

void CActiveFilterPage::OnHighPass() {
  m_filterType = kHighPass;
  ApplyHighPassView();
}

void CActiveFilterPage::OnReverse() {
  // The flag is toggled along with the check box instead of being read through UpdateData, which
  // would also load the other fields.
  m_reverse = m_reverse == 0 ? 1 : 0;
  if (m_reverse != 0) {
    // All four parts are inputs; the frequency is the result.
    GetDlgItem(IDC_FREQUENCY)->EnableWindow(false);
    GetDlgItem(IDC_C1)->EnableWindow(true);
    GetDlgItem(IDC_C2)->EnableWindow(true);
    GetDlgItem(IDC_R1)->EnableWindow(true);
    GetDlgItem(IDC_R2)->EnableWindow(true);
    return;
  }
  GetDlgItem(IDC_FREQUENCY)->EnableWindow(true);
  // The Q belongs to the reverse result: the field goes too, so that the next push of a
  // forward design does not bring the old text back.
  m_qText.clear();
  // Written straight to the control: UpdateData(false) would put the old members over numbers
  // typed since the last calculation.
  GetDlgItem(IDC_Q)->SetWindowText("");
  if (m_filterType == kHighPass) {
    ApplyHighPassView();
  } else {
    ApplyLowPassView();
  }
}

// Fills m_frequency and m_qText from the four parts, or shows a message and returns false with
// both unchanged. The natural frequency has one formula for both filter types but the Q does not,
// so the caller passes the Q function that matches its type. Writing to the screen is left to the
// caller.
bool CActiveFilterPage::ComputeReverse(double (*quality)(double, double, double, double)) {
  // Written as a negated test so that a NaN is refused too, since it compares false with 0.
  if (!(m_c1 > 0 && m_c2 > 0 && m_r1 > 0 && m_r2 > 0)) {
    MessageBox("阻值R1,R2和容量C1,C2应大于0");
    return false;
  }
  // Only a Butterworth design has its -3 dB point at the natural frequency.
  if (m_response == kBessel) {
    MessageBox("暂不支持反算贝塞尔F");
    return false;
  }
  const double frequency = SallenKeyNaturalKhz(m_c1, m_c2, m_r1, m_r2);
  m_qText = FormatNumber(kQFormat, quality(m_c1, m_c2, m_r1, m_r2));
  m_frequency = RoundThroughText(kRounding, frequency);
  return true;
}

void CActiveFilterPage::OnLowPassCalc() {
  UpdateData(true);
  if (m_reverse != 0) {
    if (!ComputeReverse(&SallenKeyLowPassQ)) return;
    // In reverse the parts are inputs, so the typed values are the design and nothing needs
    // overwriting.
    m_design = DesignOf(kLowPass);
    UpdateData(false);
    return;
  }
  if (!(m_r1 > 0 && m_r2 > 0 && m_frequency > 0)) {
    MessageBox("阻值R1,R2和截止频率F应大于0");
    return;
  }
  // The design assumes equal resistors; 1000 and 1e3 are the same number.
  if (m_r1 != m_r2) {
    MessageBox("请设置R1=R2");
    return;
  }
  const CapacitorPair c = SallenKeyLowPassCapacitors(m_r1, m_frequency, ResponseOf());
  m_design = DesignOf(kLowPass);
  // The design keeps the capacitors unrounded while the fields get four decimals: 1591.549431 pF
  // stays whole here and is shown as 1591.5494.
  m_design.c1Pf = c.c1Pf;
  m_design.c2Pf = c.c2Pf;
  m_c1 = RoundThroughText(kRounding, c.c1Pf);
  m_c2 = RoundThroughText(kRounding, c.c2Pf);
  UpdateData(false);
}

void CActiveFilterPage::OnHighPassCalc() {
  UpdateData(true);
  if (m_reverse != 0) {
    if (!ComputeReverse(&SallenKeyHighPassQ)) return;
    m_design = DesignOf(kHighPass);
    UpdateData(false);
    return;
  }
  if (!(m_c1 > 0 && m_c2 > 0 && m_frequency > 0)) {
    MessageBox("容量C1,C2和截止频率F应大于0");
    return;
  }
  // Only C1 is passed to the design below, so a different C2 would be silently ignored without
  // this check.
  if (m_c1 != m_c2) {
    MessageBox("请设置C1=C2");
    return;
  }
  const ResistorPair r = SallenKeyHighPassResistors(m_c1, m_frequency, ResponseOf());
  m_design = DesignOf(kHighPass);
  // As in the low-pass case, the computed pair replaces the old field values that DesignOf copied,
  // and is stored before rounding.
  m_design.r1Ohms = r.r1Ohms;
  m_design.r2Ohms = r.r2Ohms;
  m_r1 = RoundThroughText(kRounding, r.r1Ohms);
  m_r2 = RoundThroughText(kRounding, r.r2Ohms);
  UpdateData(false);
}

}  // namespace ohm
