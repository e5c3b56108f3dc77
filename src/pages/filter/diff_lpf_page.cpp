/*
 * Turns clicks on the differential low-pass page into calculations. OnCalc reads the controls into
 * the members, derives the response shape and the capacitor ratio, and passes both to the forward
 * or the reverse computation. Each of those checks its inputs first, then records the parts in
 * m_design for Panel, and last writes rounded results back to the controls. A failed check returns
 * before m_design changes, so the panel's data stays that of the last successful calculation.
 */
#include "pages/filter/diff_lpf_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// Every computed value keeps four decimals.
constexpr const char* kRounding = "%.4f";

constexpr const char* kRatioMessage = "请减小C5÷C2比值";
constexpr const char* kCapacitorMessage = "电容容量不能小于等于0";

}  // namespace

CDiffLpfPage::CDiffLpfPage() : CCalcPage(res::DiffLpfTemplate()) {}

void CDiffLpfPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_BUTTERWORTH, m_response);
  DDX_Text(pDX, IDC_C2, m_c2);
  DDX_Text(pDX, IDC_C5, m_c5);
  DDX_Text(pDX, IDC_FREQUENCY, m_frequency);
  DDX_Text(pDX, IDC_GAIN, m_gain);
  DDX_Check(pDX, IDC_REVERSE, m_reverse);
  DDX_Text(pDX, IDC_R1, m_r1);
  DDX_Text(pDX, IDC_R3, m_r3);
  DDX_Text(pDX, IDC_R4, m_r4);
  DDX_CBIndex(pDX, IDC_R1_UNIT, m_r1Unit);
  DDX_CBIndex(pDX, IDC_R3_UNIT, m_r3Unit);
  DDX_CBIndex(pDX, IDC_R4_UNIT, m_r4Unit);
}

bool CDiffLpfPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CDiffLpfPage> kMessageMap[] = {
      {IDC_REVERSE, Notify::Clicked, &CDiffLpfPage::OnReverse},
      {IDC_CALC, Notify::Clicked, &CDiffLpfPage::OnCalc},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

// Flips the member itself instead of reading the check box, so it must run once per click to stay
// in step with the box. C2 and C5 are inputs in both directions and are therefore left alone.
void CDiffLpfPage::OnReverse() {
  m_reverse = m_reverse == 0 ? 1 : 0;
  // Reverse: the resistors are the inputs, the gain and the frequency the results.
  const bool resistors = m_reverse != 0 ? true : false;
  const bool targets = m_reverse != 0 ? false : true;
  for (int id : {IDC_R1, IDC_R3, IDC_R4, IDC_R1_UNIT, IDC_R3_UNIT, IDC_R4_UNIT}) {
    GetDlgItem(id)->EnableWindow(resistors);
  }
  GetDlgItem(IDC_GAIN)->EnableWindow(targets);
  GetDlgItem(IDC_FREQUENCY)->EnableWindow(targets);
}

void CDiffLpfPage::OnCalc() {
  UpdateData(true);
  const DiffLpfShape shape = DiffLpfShapeOf(DiffLpfPoles(m_response == kBessel));
  // A zero C2 makes this infinite or NaN; both branches reject such a capacitor before they use
  // the ratio.
  const double ratio = m_c5 / m_c2;
  if (m_reverse != 0) {
    ComputeReverse(shape, ratio);
  } else {
    ComputeForward(shape, ratio);
  }
}

void CDiffLpfPage::ComputeReverse(DiffLpfShape shape, double ratio) {
  // The negated form also rejects NaN, which a test for <= 0 would let through.
  if (!(m_c5 > 0 && m_c2 > 0)) {
    MessageBox(kCapacitorMessage);
    return;
  }
  if (!(m_r1 > 0 && m_r3 > 0 && m_r4 > 0)) {
    MessageBox("电阻值不能小于等于0");
    return;
  }
  // The fields keep the numbers as entered; only this computation works in Ω. R3 does not
  // enter the frequency: it follows from R4, C5, the gain and the response.
  const double r1 = m_r1 * DiffLpfOhmsPerUnit(m_r1Unit);
  const double r4 = m_r4 * DiffLpfOhmsPerUnit(m_r4Unit);
  const double gain = DiffLpfGain(r1, r4);
  const double discriminant = DiffLpfDiscriminant(shape.alpha, gain, ratio);
  if (discriminant < 0) {
    MessageBox(kRatioMessage);
    return;
  }
  // The design holds ohms whatever the unit boxes say: 4.7 in KΩ is stored as 4700. R3 is needed
  // here because the panel's Q and corner depend on it.
  m_design = Design{static_cast<Response>(m_response),
                    true,
                    r1,
                    m_r3 * DiffLpfOhmsPerUnit(m_r3Unit),
                    r4,
                    m_c2,
                    m_c5};
  m_gain = RoundThroughText(kRounding, gain);
  // The discriminant was derived from the unrounded gain, so rounding m_gain just above does not
  // affect the frequency.
  m_frequency = RoundThroughText(kRounding, DiffLpfCornerKhz(shape, r4, m_c5, discriminant));
  UpdateData(false);
}

void CDiffLpfPage::ComputeForward(DiffLpfShape shape, double ratio) {
  if (!(m_gain > 0)) {
    MessageBox("放大倍数(增益)不能小于等于0");
    return;
  }
  if (!(m_frequency > 0)) {
    MessageBox("截止频率不能小于等于0");
    return;
  }
  if (!(m_c5 > 0 && m_c2 > 0)) {
    MessageBox(kCapacitorMessage);
    return;
  }
  const double discriminant = DiffLpfDiscriminant(shape.alpha, m_gain, ratio);
  if (discriminant < 0) {
    MessageBox(kRatioMessage);
    return;
  }
  // C5 goes before C2 in this call but after it in Design; all are doubles, so a swap would
  // compile unnoticed.
  const DiffLpfResistors r = DiffLpfDesign(shape, m_gain, m_frequency, m_c5, m_c2, discriminant);
  m_design =
      Design{static_cast<Response>(m_response), false, r.r1Ohms, r.r3Ohms, r.r4Ohms, m_c2, m_c5};
  const DiffLpfShownResistance r1 = DiffLpfShowResistance(r.r1Ohms);
  const DiffLpfShownResistance r3 = DiffLpfShowResistance(r.r3Ohms);
  const DiffLpfShownResistance r4 = DiffLpfShowResistance(r.r4Ohms);
  // Value and unit index belong together, and each resistor gets its own unit: 4.7 shown with the
  // wrong index would be read back a thousand times off.
  m_r1 = RoundThroughText(kRounding, r1.value);
  m_r1Unit = r1.unitIndex;
  m_r3 = RoundThroughText(kRounding, r3.value);
  m_r3Unit = r3.unitIndex;
  m_r4 = RoundThroughText(kRounding, r4.value);
  m_r4Unit = r4.unitIndex;
  UpdateData(false);
}

}  // namespace ohm
