/*
 * Designs an air-core coil from an inductance and a resistance. OnCalc reads the fields, converts
 * the inductance to microhenries, lets DesignBrooksCoil compute the winding and formats the
 * results as text. The unformatted wire diameter and the inductance go to m_design, from which
 * Panel winds the coil again with a nominal wire.
 */
#include "pages/winding/inductor_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// Beyond these the coil would have a winding wider than any double can describe sensibly.
constexpr double kMaxMicrohenry = 1e16;
constexpr double kMinOhms = 1e-16;

}  // namespace

CInductorPage::CInductorPage() : CCalcPage(res::InductorTemplate()) {}

void CInductorPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_INDUCTANCE, m_inductance);
  DDX_Text(pDX, IDC_RESISTANCE, m_resistance);
  DDX_Text(pDX, IDC_INNER_DIAMETER, m_innerDiameter);
  DDX_Text(pDX, IDC_OUTER_DIAMETER, m_outerDiameter);
  DDX_Text(pDX, IDC_WIRE_LENGTH, m_wireLength);
  DDX_Text(pDX, IDC_WIRE_DIAMETER, m_wireDiameter);
  DDX_Text(pDX, IDC_WIRE_WEIGHT, m_wireWeight);
  DDX_Text(pDX, IDC_TURNS, m_turns);
  DDX_Text(pDX, IDC_HEIGHT, m_height);
  DDX_CBIndex(pDX, IDC_INDUCTANCE_UNIT, m_inductanceUnit);
  DDX_Text(pDX, IDC_LAYERS, m_layers);
}

bool CInductorPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CInductorPage> kMessageMap[] = {
      {IDC_CALC, Notify::Clicked, &CInductorPage::OnCalc},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CInductorPage::OnCalc() {
  UpdateData(true);

  // Checked as typed, before the unit is applied.
  if (!(m_inductance > 0 && m_resistance > 0)) {
    MessageBox("请确保输入参数大于0");
    return;
  }
  const double microhenry = m_inductance * MicrohenryPerUnit(m_inductanceUnit);
  // Both limits are themselves refused. An inductance that overflows to infinity in the conversion
  // above is stopped here too.
  if (microhenry >= kMaxMicrohenry || m_resistance <= kMinOhms) {
    MessageBox("电感量太大或阻值太小");
    return;
  }

  const BrooksCoil coil = DesignBrooksCoil(microhenry, m_resistance);
  m_design = Design{coil.wireMm, microhenry};
  // The winding section is square, so its side is shown as the height. A side of 12.34 mm gives
  // "12.34mm", and the inner diameter of twice that, 24.68 mm, gives "25mm". The results are
  // strings, which lets some carry their unit.
  m_height = FormatNumber("%.2fmm", coil.sideMm);
  m_turns = FormatNumber("%.0f", coil.turns);
  m_wireDiameter = FormatNumber("%.2f", coil.wireMm);
  m_wireLength = FormatNumber("%.0f", coil.wireLengthMm);
  m_wireWeight = FormatNumber("%.0f", coil.wireGrams);
  m_innerDiameter = FormatNumber("%.0fmm", coil.innerDiameterMm);
  m_outerDiameter = FormatNumber("%.0fmm", coil.outerDiameterMm);
  m_layers = FormatNumber("%.0f", coil.layers);
  UpdateData(false);
}

}  // namespace ohm
