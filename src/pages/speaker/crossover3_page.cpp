#include "pages/speaker/crossover3_page.h"

#include <memory>

#include "formulas/crossover.h"
#include "number/number_text.h"
#include "pages/speaker/crossover_diagram_dlg.h"
#include "res/templates.h"

namespace ohm {
namespace {

constexpr const char* kPartFormat = "%.2f";

}  // namespace

CCrossover3Page::CCrossover3Page() : CCalcPage(res::Crossover3Template()) {}

void CCrossover3Page::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, IDC_SLOPE_6DB, m_slope);
  DDX_Text(pDX, IDC_C4, m_c4);
  DDX_Text(pDX, IDC_C5, m_c5);
  DDX_Text(pDX, IDC_C6, m_c6);
  DDX_Text(pDX, IDC_C7, m_c7);
  DDX_Text(pDX, IDC_C8, m_c8);
  DDX_Text(pDX, IDC_TWEETER_FREQ, m_tweeterFreq);
  DDX_Text(pDX, IDC_WOOFER_FREQ, m_wooferFreq);
  DDX_Text(pDX, IDC_L1, m_l1);
  DDX_Text(pDX, IDC_L2, m_l2);
  DDX_Text(pDX, IDC_L3, m_l3);
  DDX_Text(pDX, IDC_L4, m_l4);
  DDX_Text(pDX, IDC_L5, m_l5);
  DDX_Text(pDX, IDC_L6, m_l6);
  DDX_Text(pDX, IDC_L7, m_l7);
  DDX_Text(pDX, IDC_L8, m_l8);
  DDX_Text(pDX, IDC_WOOFER_IMPEDANCE, m_wooferImpedance);
  DDX_Text(pDX, IDC_C1, m_c1);
  DDX_Text(pDX, IDC_C2, m_c2);
  DDX_Text(pDX, IDC_TWEETER_IMPEDANCE, m_tweeterImpedance);
  DDX_Text(pDX, IDC_MID_HIGH_IMPEDANCE, m_midHighImpedance);
  DDX_Text(pDX, IDC_MID_LOW_IMPEDANCE, m_midLowImpedance);
  DDX_Text(pDX, IDC_MID_HIGH_FREQ, m_midHighFreq);
  DDX_Text(pDX, IDC_MID_LOW_FREQ, m_midLowFreq);
  DDX_Text(pDX, IDC_POLARITY_NOTE, m_polarityNote);
  DDX_Text(pDX, IDC_C3, m_c3);
}

bool CCrossover3Page::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CCrossover3Page> kMessageMap[] = {
      {IDC_CALC, Notify::Clicked, &CCrossover3Page::OnCalc},
      {IDC_SHOW_DIAGRAM, Notify::Clicked, &CCrossover3Page::OnShowDiagram},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CCrossover3Page::OnCalc() {
  UpdateData(true);
  if (m_wooferImpedance <= 0 || m_midHighImpedance <= 0 || m_midLowImpedance <= 0 ||
      m_tweeterImpedance <= 0 || m_wooferFreq <= 0 || m_midHighFreq <= 0 || m_midLowFreq <= 0 ||
      m_tweeterFreq <= 0) {
    MessageBox("输入参数应大于0");
    return;
  }

  const LowPassEdge woofer = ThreeWayLowPass(m_slope, m_wooferFreq, m_wooferImpedance);
  const HighPassEdge tweeter = ThreeWayHighPass(m_slope, m_tweeterFreq, m_tweeterImpedance);
  // The mid-range's band-pass: its low-pass part sits at the upper edge of the band, its
  // high-pass part at the lower edge.
  const LowPassEdge midLowPass = ThreeWayLowPass(m_slope, m_midHighFreq, m_midHighImpedance);
  const HighPassEdge midHighPass = ThreeWayHighPass(m_slope, m_midLowFreq, m_midLowImpedance);

  // With second-order sections each neighbour of the mid-range driver is 180° away from it at
  // the shared crossover: wiring the mid-range reversed brings both edges back in phase.
  m_polarityNote = m_slope == static_cast<int>(CrossoverSlope::Db12) ? "中音单元需反接" : "";

  // The second series and shunt parts of each section (a third and fourth order) are drawn in
  // the schematic, but these slopes never compute them: they read 0.00.
  m_design = Design{static_cast<CrossoverSlope>(m_slope),
                    m_wooferFreq,
                    m_wooferImpedance,
                    m_midLowFreq,
                    m_midLowImpedance,
                    m_midHighFreq,
                    m_midHighImpedance,
                    m_tweeterFreq,
                    m_tweeterImpedance,
                    !m_polarityNote.empty(),
                    woofer,
                    midLowPass,
                    midHighPass,
                    tweeter};
  const std::string unused = FormatNumber(kPartFormat, 0);
  m_l1 = FormatNumber(kPartFormat, woofer.seriesInductanceMh);
  m_c1 = FormatNumber(kPartFormat, woofer.shuntCapacitanceUf);
  m_l2 = m_c2 = unused;
  m_c3 = FormatNumber(kPartFormat, tweeter.seriesCapacitanceUf);
  m_l3 = FormatNumber(kPartFormat, tweeter.shuntInductanceMh);
  m_c4 = m_l4 = unused;
  m_l5 = FormatNumber(kPartFormat, midLowPass.seriesInductanceMh);
  m_c7 = FormatNumber(kPartFormat, midLowPass.shuntCapacitanceUf);
  m_l6 = m_c8 = unused;
  m_c5 = FormatNumber(kPartFormat, midHighPass.seriesCapacitanceUf);
  m_l7 = FormatNumber(kPartFormat, midHighPass.shuntInductanceMh);
  m_c6 = m_l8 = unused;
  UpdateData(false);
}

void CCrossover3Page::OnShowDiagram() {
  // A window of its own with no parent; on the desktop the page waits here until it is closed.
  GetHost().RunOwnedModal(std::make_unique<CCrossoverDiagramDlg>());
}

}  // namespace ohm
