/*
 * Turns the typed driver, port and board data into a vented-box design and keeps a copy for Panel.
 * OnCalc reads the controls, validates them, finds the alignment, checks the port, then sizes the
 * box and writes the results back. The members holding results and m_design are assigned after the
 * last check that can refuse the input, so a refused calculation leaves the previous design in
 * place. m_compensation takes part at three points: binding its own controls, validating its sizes
 * and converting the net air volume to the box volume.
 */
#include "pages/speaker/reflex_box_page.h"

#include <cmath>

#include "formulas/enclosure.h"
#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// The chart is indexed by Q in hundredths.
constexpr const char* kQRounding = "%.2f";
// Fb, F3 and the port length are shown in whole Hz and mm.
constexpr const char* kWholeRounding = "%.0f";

}  // namespace

CReflexBoxPage::CReflexBoxPage() : CCalcPage(res::ReflexBoxTemplate()) {}

void CReflexBoxPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_RADIUS, m_radiusMm);
  m_compensation.Bind(pDX, IDC_ALLOWANCE);
  DDX_Text(pDX, IDC_BOARD, m_boardMm);
  DDX_CBIndex(pDX, IDC_PROPORTION, m_proportion);
  DDX_Text(pDX, IDC_SIDE_PANEL, m_sidePanel);
  m_compensation.Bind(pDX, IDC_COMPENSATE);
  DDX_Text(pDX, IDC_TOP_PANEL, m_topPanel);
  DDX_Text(pDX, IDC_DRIVER_FREQ, m_driverFreqHz);
  DDX_Text(pDX, IDC_CUTOFF, m_cutoffHz);
  m_compensation.Bind(pDX, IDC_MAGNET_THICKNESS);
  m_compensation.Bind(pDX, IDC_CONE_HEIGHT);
  DDX_Text(pDX, IDC_PORT_DIAMETER, m_portDiameterMm);
  DDX_Text(pDX, IDC_PORT_LENGTH, m_portLengthMm);
  DDX_Text(pDX, IDC_MASS, m_massG);
  DDX_Text(pDX, IDC_FRONT_PANEL, m_frontPanel);
  DDX_Text(pDX, IDC_DRIVER_Q, m_driverQ);
  m_compensation.Bind(pDX, IDC_MAGNET_DIAMETER);
  m_compensation.Bind(pDX, IDC_CONE_DIAMETER);
  DDX_Text(pDX, IDC_DRIVER_VOLUME, m_driverVolumeL);
  DDX_Text(pDX, IDC_VOLUME, m_volume);
  DDX_Text(pDX, IDC_TUNING, m_tuningHz);
  DDX_Check(pDX, IDC_FLATTEST, m_flattest);
}

bool CReflexBoxPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CReflexBoxPage> kMessageMap[] = {
      {IDC_CALC, Notify::Clicked, &CReflexBoxPage::OnCalc},
      {IDC_COMPENSATE, Notify::Clicked, &CReflexBoxPage::OnCompensate},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CReflexBoxPage::OnCalc() {
  UpdateData(true);

  // Mo describes the driver but enters no formula here; it is still asked for.
  const bool driverOk = m_driverQ > 0 && m_massG > 0 && m_radiusMm > 0 && m_driverFreqHz > 0 &&
                        m_driverVolumeL > 0 && m_boardMm >= 0 && m_portDiameterMm > 0;
  if (!driverOk || !m_compensation.SizesOk()) {
    MessageBox("输入参数应大于0");
    return;
  }

  // Both branches below work from this value: a typed 0.384 is looked up, or fitted, as 0.38.
  const double roundedQ = RoundThroughText(kQRounding, m_driverQ);

  ReflexDesign design{};
  if (m_flattest != 0) {
    design = FlattestReflexDesign(roundedQ, m_driverFreqHz, m_driverVolumeL);
  } else {
    // The chart does not cover every Q; a null row ends the calculation here, before it is
    // dereferenced.
    const ReflexAlignment* row = FindReflexAlignment(roundedQ);
    if (row == nullptr) {
      MessageBox("请用另外方法计算");
      return;
    }
    design = ChartReflexDesign(*row, m_driverFreqHz, m_driverVolumeL);
  }

  const double portArea = PortAreaMm2(m_portDiameterMm);
  if (PortTooNarrow(portArea, ConeAreaMm2(m_radiusMm))) {
    MessageBox("请加大倒相孔直径");
    return;
  }
  // The port tunes the air volume itself, before the allowance and the driver are added.
  const double portLength = PortLengthMm(portArea, design.tuningHz, design.volumeLitres);

  const double boxLitres = m_compensation.BoxLitres(design.volumeLitres);
  // These members are doubles bound straight to text fields, so the rounding has to be in the
  // value itself: 38.6 Hz is stored as 39.
  m_tuningHz = RoundThroughText(kWholeRounding, design.tuningHz);
  m_cutoffHz = RoundThroughText(kWholeRounding, design.cutoffHz);
  m_portLengthMm = RoundThroughText(kWholeRounding, portLength);

  const PanelSizeTexts panels = PanelSizes(boxLitres, BoxProportionAt(m_proportion), m_boardMm);
  m_volume = FormatNumber(kVolumeFormat, boxLitres);
  m_frontPanel = panels.front;
  m_sidePanel = panels.side;
  m_topPanel = panels.top;

  // The entered Q, not the rounded one, decides the advice.
  if (SuitsSealedBox(m_driverFreqHz, m_driverQ)) {
    MessageBox("此单元建议使用密闭箱");
  }
  // This uses the same format as m_volume, so the panel works from the litres on the page. A
  // non-finite volume becomes NaN because Panel tests vb > 0: NaN fails that test, while infinity
  // would pass.
  const double shownLitres = RoundThroughText(kVolumeFormat, boxLitres);
  // The initialisers are positional and all doubles, so a swapped pair would still compile; keep
  // them in the order of Design's fields. The tuning goes in rounded but the port length
  // unrounded, and Panel tests that length for being positive and finite before using it.
  m_design = Design{m_driverFreqHz,
                    m_driverQ,
                    m_driverVolumeL,
                    m_tuningHz,
                    std::isfinite(shownLitres) ? shownLitres : std::nan(""),
                    m_radiusMm,
                    m_portDiameterMm,
                    portLength};
  UpdateData(false);
}

void CReflexBoxPage::OnCompensate() { m_compensation.OnToggled(*this); }

}  // namespace ohm
