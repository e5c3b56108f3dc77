#include "pages/circuit/equation_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// Roots and solutions are shown to six decimals: enough for any hand calculation, and the
// binary noise of the square root (1.4142135623730951) stays out of the field.
constexpr const char* kResultRounding = "%.6f";

// The page's words for a solver's refusal; the two solvers word a missing unknown differently.
const char* MessageFor(SolveError error, const char* noUnknown) {
  switch (error) {
    case SolveError::NoUnknown:
      return noUnknown;
    case SolveError::NoRealRoot:
      return "方程无解";
    case SolveError::NotUnique:
      return "方程组无唯一解";
    case SolveError::None:
      break;
  }
  return nullptr;
}

}  // namespace

CEquationPage::CEquationPage() : CCalcPage(res::EquationTemplate()) {}

void CEquationPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_QUAD_X1, m_x1);
  DDX_Text(pDX, IDC_QUAD_X2, m_x2);
  DDX_Text(pDX, IDC_QUAD_A, m_a);
  DDX_Text(pDX, IDC_QUAD_B, m_b);
  DDX_Text(pDX, IDC_QUAD_C, m_c);
  DDX_Text(pDX, IDC_LIN_Y, m_y);
  DDX_Text(pDX, IDC_LIN_X, m_x);
  // The linear system term by term: both X coefficients, both Y coefficients, both constants.
  DDX_Text(pDX, IDC_LIN_A1, m_a1);
  DDX_Text(pDX, IDC_LIN_A2, m_a2);
  DDX_Text(pDX, IDC_LIN_B1, m_b1);
  DDX_Text(pDX, IDC_LIN_B2, m_b2);
  DDX_Text(pDX, IDC_LIN_C1, m_c1);
  DDX_Text(pDX, IDC_LIN_C2, m_c2);
}

bool CEquationPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CEquationPage> kMessageMap[] = {
      {IDC_QUAD_CALC, Notify::Clicked, &CEquationPage::OnQuadraticCalc},
      {IDC_LIN_CALC, Notify::Clicked, &CEquationPage::OnLinearCalc},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CEquationPage::OnQuadraticCalc() {
  UpdateData(true);
  const QuadraticRoots roots = SolveQuadratic(m_a, m_b, m_c);
  if (const char* message = MessageFor(roots.error, "X系数不能全为0")) {
    MessageBox(message);
    return;
  }
  m_x1 = RoundThroughText(kResultRounding, roots.x1);
  m_x2 = RoundThroughText(kResultRounding, roots.x2);
  UpdateData(false);
}

void CEquationPage::OnLinearCalc() {
  UpdateData(true);
  const LinearSolution solution = SolveLinear2(m_a1, m_b1, m_c1, m_a2, m_b2, m_c2);
  if (const char* message = MessageFor(solution.error, "X或Y系数不能全为0")) {
    MessageBox(message);
    return;
  }
  // X was found from the unrounded Y; each is rounded only for the display.
  m_y = RoundThroughText(kResultRounding, solution.y);
  m_x = RoundThroughText(kResultRounding, solution.x);
  UpdateData(false);
}

}  // namespace ohm
