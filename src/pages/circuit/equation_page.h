// CEquationPage: two small solvers. The upper one finds the real roots of a·X² + b·X + c = 0,
// the lower one the solution of the linear system a1·X + b1·Y + c1 = 0, a2·X + b2·Y + c2 = 0.
// Every result is shown rounded to six decimals.
#pragma once

#include "formulas/equation.h"
#include "pages/calc_page.h"
#include "res/ids/equation_page_ids.h"

namespace ohm {

class CEquationPage : public CCalcPage, public ids::EquationPage {
 public:
  CEquationPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnQuadraticCalc();
  void OnLinearCalc();

 private:
  double m_x1 = 0;
  double m_x2 = 0;
  double m_a = 0;
  double m_b = 0;
  double m_c = 0;
  double m_y = 0;
  double m_x = 0;
  double m_a1 = 0;
  double m_a2 = 0;
  double m_b1 = 0;
  double m_b2 = 0;
  double m_c1 = 0;
  double m_c2 = 0;
};

}  // namespace ohm
