#include "pages/circuit/lm317_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// Every result is rounded through text: four decimals for the regulator, two for the
// current-setting resistor.
constexpr const char* kRegulatorRounding = "%.4f";
constexpr const char* kCurrentR1Rounding = "%.2f";

// The current range the page accepts, in amperes (both ends included): the LM317 delivers up
// to 1.5 A, and below 10 mA its own quiescent current spoils the setting.
constexpr double kMinCurrentAmps = 0.01;
constexpr double kMaxCurrentAmps = 1.5;

}  // namespace

CLm317Page::CLm317Page() : CCalcPage(res::Lm317Template()) {}

void CLm317Page::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_MODE_R2, m_mode);
  DDX_Text(pDX, IDC_R1, m_r1);
  DDX_Text(pDX, IDC_VIN, m_vin);
  DDX_Text(pDX, IDC_VOUT, m_vout);
  DDX_Text(pDX, IDC_R2, m_r2);
  DDX_Check(pDX, IDC_CURRENT_SOURCE, m_currentSource);
  DDX_Text(pDX, IDC_CURRENT_R1, m_currentR1);
  DDX_Text(pDX, IDC_CURRENT, m_current);
}

bool CLm317Page::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CLm317Page> kMessageMap[] = {
      {IDC_REGULATOR_CALC, Notify::Clicked, &CLm317Page::OnRegulatorCalc},
      {IDC_MODE_R2, Notify::Clicked, &CLm317Page::OnModeR2},
      {IDC_MODE_VOUT, Notify::Clicked, &CLm317Page::OnModeVout},
      {IDC_CURRENT_SOURCE, Notify::Clicked, &CLm317Page::OnCurrentSource},
      {IDC_CURRENT_CALC, Notify::Clicked, &CLm317Page::OnCurrentCalc},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CLm317Page::OnRegulatorCalc() {
  UpdateData(true);
  const double r1 = m_r1;
  double vout = m_vout;
  if (m_mode == kComputeVout) {
    // With no R1 there is no divider: the output would be infinite, so nothing is computed.
    if (m_r1 == 0) {
      MessageBox("R1不能为0");
      return;
    }
    vout = Lm317VoutVolts(r1, m_r2);
    m_vout = RoundThroughText(kRegulatorRounding, vout);
    m_design = Design{kComputeVout, r1, m_r2, 0};
  } else {
    const double r2 = Lm317R2Ohms(r1, vout);
    m_design = Design{static_cast<Mode>(m_mode), r1, r2, 0};
    m_r2 = RoundThroughText(kRegulatorRounding, r2);
  }
  // The headroom is added to the unrounded output, so Vin carries no rounding of its own.
  m_vin = RoundThroughText(kRegulatorRounding, Lm317MinVinVolts(vout));
  UpdateData(false);
}

void CLm317Page::OnModeR2() {
  GetDlgItem(IDC_R2)->EnableWindow(false);
  GetDlgItem(IDC_VOUT)->EnableWindow(true);
}

void CLm317Page::OnModeVout() {
  GetDlgItem(IDC_R2)->EnableWindow(true);
  GetDlgItem(IDC_VOUT)->EnableWindow(false);
}

void CLm317Page::OnCurrentSource() {
  // The check box has toggled itself; the flag follows it.
  m_currentSource = m_currentSource == 0 ? 1 : 0;
  const bool on = m_currentSource != 0;
  GetDlgItem(IDC_CURRENT_SOURCE_PICTURE)->ShowWindow(on ? SW_SHOWNORMAL : SW_HIDE);
  GetDlgItem(IDC_REGULATOR_PICTURE)->ShowWindow(on ? SW_HIDE : SW_SHOWNORMAL);
  GetDlgItem(IDC_CURRENT_CALC)->EnableWindow(on ? true : false);
  GetDlgItem(IDC_REGULATOR_CALC)->EnableWindow(on ? false : true);
}

void CLm317Page::OnCurrentCalc() {
  UpdateData(true);
  if (m_current > kMaxCurrentAmps || m_current < kMinCurrentAmps) {
    MessageBox("输出电流为0.01A~1.5A之间");
    return;
  }
  m_design.currentR1Ohms = Lm317CurrentSetOhms(m_current);
  m_currentR1 = RoundThroughText(kCurrentR1Rounding, m_design.currentR1Ohms);
  UpdateData(false);
}

}  // namespace ohm
