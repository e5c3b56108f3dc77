/*
 * Computes one of R, C and F from the other two. The mode handlers change only which fields accept
 * input; OnCalc takes the mode from the radio buttons when it reads the controls, checks the two
 * inputs, and writes the third value back rounded. Panel works from m_design, which keeps the
 * computed part at full precision.
 */
#include "pages/filter/rc_filter_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// The frequency keeps six decimals (a corner of a few Hz still reads in KHz), the parts two.
constexpr const char* kFrequencyRounding = "%.6f";
constexpr const char* kPartRounding = "%.2f";

constexpr const char* kNotPositiveMessage = "输入参数应大于0";

}  // namespace

CRcFilterPage::CRcFilterPage() : CCalcPage(res::RcFilterTemplate()) {}

void CRcFilterPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_CAPACITANCE, m_capacitance);
  DDX_Text(pDX, IDC_FREQUENCY, m_frequency);
  DDX_Text(pDX, IDC_RESISTANCE, m_resistance);
  DDX_Radio(pDX, IDC_MODE_F, m_mode);
}

bool CRcFilterPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CRcFilterPage> kMessageMap[] = {
      {IDC_CALC, Notify::Clicked, &CRcFilterPage::OnCalc},
      {IDC_MODE_F, Notify::Clicked, &CRcFilterPage::OnModeF},
      {IDC_MODE_R, Notify::Clicked, &CRcFilterPage::OnModeR},
      {IDC_MODE_C, Notify::Clicked, &CRcFilterPage::OnModeC},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CRcFilterPage::OnCalc() {
  UpdateData(true);
  // Both parts are copied as typed, which is final when F is computed; the other two modes then
  // replace the part they solve for, whose field may hold an old value.
  m_design = Design{static_cast<Mode>(m_mode), m_resistance, m_capacitance};
  // Only the two inputs of the mode are checked: the field being computed may hold anything.
  switch (m_mode) {
    case kComputeF:
      if (m_capacitance <= 0 || m_resistance <= 0) {
        MessageBox(kNotPositiveMessage);
        return;
      }
      // For 10000 Ω and 100000 pF the corner is 159.155 Hz, stored as 0.159155 KHz.
      m_frequency = RoundThroughText(kFrequencyRounding, RcCornerKhz(m_resistance, m_capacitance));
      break;
    case kComputeR:
      if (m_capacitance <= 0 || m_frequency <= 0) {
        MessageBox(kNotPositiveMessage);
        return;
      }
      // The design takes the exact result and the field the rounded one: 1 KHz with 100000 pF
      // gives 1591.549... Ω, shown as 1591.55.
      m_design.ohms = RcResistanceOhms(m_frequency, m_capacitance);
      m_resistance = RoundThroughText(kPartRounding, m_design.ohms);
      break;
    case kComputeC:
      if (m_frequency <= 0 || m_resistance <= 0) {
        MessageBox(kNotPositiveMessage);
        return;
      }
      m_design.picofarads = RcCapacitancePf(m_resistance, m_frequency);
      m_capacitance = RoundThroughText(kPartRounding, m_design.picofarads);
      break;
    default:
      break;
  }
  UpdateData(false);
}

void CRcFilterPage::EnableInputs(bool capacitance, bool resistance, bool frequency) {
  GetDlgItem(IDC_CAPACITANCE)->EnableWindow(capacitance ? true : false);
  GetDlgItem(IDC_RESISTANCE)->EnableWindow(resistance ? true : false);
  GetDlgItem(IDC_FREQUENCY)->EnableWindow(frequency ? true : false);
}

// The arguments run capacitance, resistance, frequency; the single false marks the computed field.
void CRcFilterPage::OnModeF() { EnableInputs(true, true, false); }
void CRcFilterPage::OnModeR() { EnableInputs(true, false, true); }
void CRcFilterPage::OnModeC() { EnableInputs(false, true, true); }

}  // namespace ohm
