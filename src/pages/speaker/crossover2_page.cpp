#include "pages/speaker/crossover2_page.h"

#include "formulas/crossover.h"
#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

constexpr const char* kPartFormat = "%.2f";

}  // namespace

CCrossover2Page::CCrossover2Page() : CCalcPage(res::Crossover2Template()) {}

void CCrossover2Page::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_SLOPE_6DB, m_slope);
  DDX_Text(pDX, IDC_C1, m_c1);
  DDX_Text(pDX, IDC_C2, m_c2);
  DDX_Text(pDX, IDC_C3, m_c3);
  DDX_Text(pDX, IDC_C4, m_c4);
  DDX_Text(pDX, IDC_TWEETER_FREQ, m_tweeterFreq);
  DDX_Text(pDX, IDC_WOOFER_FREQ, m_wooferFreq);
  DDX_Text(pDX, IDC_TWEETER_IMPEDANCE, m_tweeterImpedance);
  DDX_Text(pDX, IDC_WOOFER_IMPEDANCE, m_wooferImpedance);
  DDX_Text(pDX, IDC_L1, m_l1);
  DDX_Text(pDX, IDC_L2, m_l2);
  DDX_Text(pDX, IDC_L3, m_l3);
  DDX_Text(pDX, IDC_L4, m_l4);
  DDX_Text(pDX, IDC_POLARITY_NOTE, m_polarityNote);
}

bool CCrossover2Page::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CCrossover2Page> kMessageMap[] = {
      {IDC_CALC, Notify::Clicked, &CCrossover2Page::OnCalc},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CCrossover2Page::OnCalc() {
  UpdateData(true);
  if (m_tweeterImpedance <= 0 || m_wooferImpedance <= 0 || m_tweeterFreq <= 0 ||
      m_wooferFreq <= 0) {
    MessageBox("输入参数应大于0");
    return;
  }

  const TwoWayWooferParts woofer = TwoWayWooferLowPass(m_slope, m_wooferFreq, m_wooferImpedance);
  const TwoWayTweeterParts tweeter =
      TwoWayTweeterHighPass(m_slope, m_tweeterFreq, m_tweeterImpedance);

  // A second-order pair shifts the phases of the two drivers by 180° against each other at
  // the crossover: wired in phase they cancel there, so the tweeter is connected reversed.
  // The odd orders (90° and 270° apart) sum the same either way round, and the fourth order
  // (360°) is in phase again.
  m_polarityNote = m_slope == static_cast<int>(CrossoverSlope::Db12) ? "高音需反接" : "";

  m_design = Design{static_cast<CrossoverSlope>(m_slope),
                    m_wooferFreq,
                    m_wooferImpedance,
                    m_tweeterFreq,
                    m_tweeterImpedance,
                    !m_polarityNote.empty(),
                    woofer,
                    tweeter};
  m_l1 = FormatNumber(kPartFormat, woofer.l1Mh);
  m_l2 = FormatNumber(kPartFormat, woofer.l2Mh);
  m_c3 = FormatNumber(kPartFormat, woofer.c3Uf);
  m_c4 = FormatNumber(kPartFormat, woofer.c4Uf);
  m_c1 = FormatNumber(kPartFormat, tweeter.c1Uf);
  m_c2 = FormatNumber(kPartFormat, tweeter.c2Uf);
  m_l3 = FormatNumber(kPartFormat, tweeter.l3Mh);
  m_l4 = FormatNumber(kPartFormat, tweeter.l4Mh);
  UpdateData(false);
}

}  // namespace ohm
