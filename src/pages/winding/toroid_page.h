// CToroidPage: the page on template 150.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CToroidPage : public CCalcPage {
 public:
  static constexpr int IDD = 150;
  CToroidPage();
};

}  // namespace ohm
