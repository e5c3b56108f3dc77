// CCompensationPage: the page on template 166.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CCompensationPage : public CCalcPage {
 public:
  static constexpr int IDD = 166;
  CCompensationPage();
};

}  // namespace ohm
