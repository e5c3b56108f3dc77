#include "pages/winding/inductor_page.h"

#include <cmath>
#include <iterator>

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

constexpr double kPi = 3.141592653589793;

// The Brooks-coil equations with L in µH, R in Ω and lengths in mm.
constexpr double kSideFactor = 8.66;     // c = √(L / R / 8.66)
constexpr double kTurnsFactor = 19.88;   // N = √(L / c)·19.88
constexpr double kWireFactor = 0.841;    // d = 0.841·c / √N
constexpr double kLengthFactor = 187.3;  // ℓ = √(L·c)·187.3
constexpr double kCopperGramsPerCm3 = 8.9;
constexpr double kOuterAllowance = 1.04;  // the bobbin's cheeks reach a little past the wire

// Beyond these the coil would have a winding wider than any double can describe sensibly.
constexpr double kMaxMicrohenry = 1e16;
constexpr double kMinOhms = 1e-16;

constexpr double kMicrohenryPerUnit[] = {1e6, 1000.0, 1.0};  // H, mH, uH

}  // namespace

double MicrohenryPerUnit(int unitIndex) {
  if (unitIndex < 0 || unitIndex >= static_cast<int>(std::size(kMicrohenryPerUnit))) return 1.0;
  return kMicrohenryPerUnit[unitIndex];
}

BrooksCoil DesignBrooksCoil(double microhenry, double ohms) {
  BrooksCoil coil;
  coil.sideMm = std::sqrt(microhenry / ohms / kSideFactor);
  coil.turns = std::sqrt(microhenry / coil.sideMm) * kTurnsFactor;
  coil.wireMm = kWireFactor * coil.sideMm / std::sqrt(coil.turns);
  coil.wireLengthMm = std::sqrt(microhenry * coil.sideMm) * kLengthFactor;
  // Radius and length in centimetres, so that the volume is in cm³.
  const double radiusCm = coil.wireMm / 20;
  coil.wireGrams = radiusCm * kPi * radiusCm * (coil.wireLengthMm / 10) * kCopperGramsPerCm3;
  coil.innerDiameterMm = 2 * coil.sideMm;
  coil.outerDiameterMm = 4 * coil.sideMm * kOuterAllowance;
  // Turns per layer is the winding depth over the wire diameter.
  coil.layers = coil.turns / (coil.sideMm / coil.wireMm);
  return coil;
}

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
  if (microhenry >= kMaxMicrohenry || m_resistance <= kMinOhms) {
    MessageBox("电感量太大或阻值太小");
    return;
  }

  const BrooksCoil coil = DesignBrooksCoil(microhenry, m_resistance);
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
