// CEquationPage: the page on template 142.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CEquationPage : public CCalcPage {
 public:
  static constexpr int IDD = 142;
  CEquationPage();
};

}  // namespace ohm
