#include "pages/speaker/compensation_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// Results are kept to two decimals: finer values mean nothing for a part from the shelf.
constexpr const char* kResultRounding = "%.2f";

}  // namespace

CCompensationPage::CCompensationPage() : CCalcPage(res::CompensationTemplate()) {}

void CCompensationPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_ZOBEL_FREQ_LABEL, m_zobelFreqLabel);
  DDX_Text(pDX, IDC_ZOBEL_C, m_zobelC);
  DDX_Text(pDX, IDC_ZOBEL_FREQ, m_zobelFreq);
  DDX_Text(pDX, IDC_ZOBEL_R, m_zobelR);
  DDX_Text(pDX, IDC_ZOBEL_IMPEDANCE, m_zobelImpedance);
  DDX_Text(pDX, IDC_PAD_IMPEDANCE, m_padImpedance);
  DDX_Text(pDX, IDC_PAD_R1, m_padR1);
  DDX_Text(pDX, IDC_PAD_R2, m_padR2);
  DDX_Text(pDX, IDC_PAD_ATTENUATION, m_padAttenuation);
}

bool CCompensationPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CCompensationPage> kMessageMap[] = {
      {IDC_ZOBEL_IMPEDANCE, Notify::KillFocus, &CCompensationPage::OnKillFocusZobelImpedance},
      {IDC_ZOBEL_CALC, Notify::Clicked, &CCompensationPage::OnZobelCalc},
      {IDC_PAD_CALC, Notify::Clicked, &CCompensationPage::OnPadCalc},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CCompensationPage::OnKillFocusZobelImpedance() {
  UpdateData(true);
  // Without a positive impedance there is nothing to look for: the label keeps its last text.
  if (m_zobelImpedance > 0) m_zobelFreqLabel = ZobelFrequencyLabel(m_zobelImpedance);
  UpdateData(false);
}

void CCompensationPage::OnZobelCalc() {
  UpdateData(true);
  if (m_zobelImpedance <= 0 || m_zobelFreq <= 0) {
    MessageBox("输入参数应大于0");
    return;
  }
  // High up, the capacitor's reactance is small and the branch is R alone across the rising
  // impedance of the coil: with R equal to the rated impedance the load stays near it.
  m_zobelR = m_zobelImpedance;
  m_design.zobelOhms = m_zobelImpedance;
  m_design.zobelHz = m_zobelFreq;
  m_design.zobelUf = ZobelCapacitanceUf(m_zobelFreq, m_zobelImpedance);
  m_zobelC = RoundThroughText(kResultRounding, m_design.zobelUf);
  UpdateData(false);
}

void CCompensationPage::OnPadCalc() {
  UpdateData(true);
  // 0 dB would need R2 = Z / 0, an open circuit: no pad at all.
  if (m_padImpedance <= 0 || m_padAttenuation <= 0) {
    MessageBox("输入参数应大于0");
    return;
  }
  const LPad pad = LPadResistors(m_padAttenuation, m_padImpedance);
  m_design.padOhms = m_padImpedance;
  m_design.padR1Ohms = pad.r1Ohms;
  m_design.padR2Ohms = pad.r2Ohms;
  m_padR1 = RoundThroughText(kResultRounding, pad.r1Ohms);
  m_padR2 = RoundThroughText(kResultRounding, pad.r2Ohms);
  UpdateData(false);
}

}  // namespace ohm
