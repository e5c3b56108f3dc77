#include "pages/circuit/tl431_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

constexpr const char* kResultRounding = "%.4f";

// The input range the page accepts, in volts (both ends included): the TL431's cathode is
// rated to 37 V, and below its own 2.5 V reference it cannot regulate.
constexpr double kMinVinVolts = 2.5;
constexpr double kMaxVinVolts = 37;

}  // namespace

CTl431Page::CTl431Page() : CCalcPage(res::Tl431Template()) {}

void CTl431Page::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_MODE_R2, m_mode);
  DDX_Text(pDX, IDC_R1, m_r1);
  DDX_Text(pDX, IDC_R2, m_r2);
  DDX_Text(pDX, IDC_VOUT, m_vout);
  DDX_Text(pDX, IDC_VIN, m_vin);
  DDX_Text(pDX, IDC_RB, m_rb);
  DDX_Check(pDX, IDC_COMPUTE_IRB, m_computeIrb);
  DDX_Text(pDX, IDC_IRB, m_irb);
}

bool CTl431Page::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CTl431Page> kMessageMap[] = {
      {IDC_CALC, Notify::Clicked, &CTl431Page::OnCalc},
      {IDC_MODE_R2, Notify::Clicked, &CTl431Page::OnModeR2},
      {IDC_MODE_VOUT, Notify::Clicked, &CTl431Page::OnModeVout},
      {IDC_COMPUTE_IRB, Notify::Clicked, &CTl431Page::OnComputeIrb},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CTl431Page::OnCalc() {
  UpdateData(true);
  const double r1 = m_r1;
  const double rb = m_rb;

  // Without R1 the reference input sits on the output itself: Vout is 2.5 V whatever R2 is.
  if (m_r1 == 0) {
    MessageBox("R1=0,可省略R2,固定输出2.5V");
    return;
  }
  if (m_vin < kMinVinVolts || m_vin > kMaxVinVolts) {
    MessageBox("请输入Vin大于2.5V,小于37V");
    return;
  }

  double vout = m_vout;
  if (m_mode == kComputeVout) {
    // A divider needs a positive lower leg; a negative resistor has no meaning here.
    if (m_r2 <= 0) {
      MessageBox("请输入R2>0");
      return;
    }
    vout = Tl431VoutVolts(r1, m_r2);
    m_vout = RoundThroughText(kResultRounding, vout);
    m_design = Design{kComputeVout, r1, m_r2};
  } else {
    // The pass transistor can only drop voltage, and the TL431 cannot regulate below its
    // reference.
    if (m_vout > m_vin) {
      MessageBox("请输入Vin大于Vout");
      return;
    }
    if (m_vout <= kTl431ReferenceVolts) {
      MessageBox("请输入Vout大于2.5V");
      return;
    }
    m_design = Design{static_cast<Mode>(m_mode), r1, Tl431R2Ohms(r1, vout)};
    m_r2 = RoundThroughText(kResultRounding, m_design.r2Ohms);
  }

  // Irb uses the unrounded Vout. With no Rb there is nothing to divide by, and the last Irb
  // stays on screen.
  if (m_computeIrb != 0 && m_rb != 0) {
    m_irb = RoundThroughText(kResultRounding, Tl431RbMilliamps(m_vin, vout, rb));
  }
  UpdateData(false);
}

void CTl431Page::OnModeR2() {
  GetDlgItem(IDC_R2)->EnableWindow(false);
  GetDlgItem(IDC_VOUT)->EnableWindow(true);
}

void CTl431Page::OnModeVout() {
  GetDlgItem(IDC_R2)->EnableWindow(true);
  GetDlgItem(IDC_VOUT)->EnableWindow(false);
}

void CTl431Page::OnComputeIrb() {
  // The check box has toggled itself; the flag follows it.
  m_computeIrb = m_computeIrb == 0 ? 1 : 0;
  GetDlgItem(IDC_RB)->EnableWindow(m_computeIrb != 0 ? true : false);
}

}  // namespace ohm
