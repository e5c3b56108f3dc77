// CInfoPage: the page on template 143.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CInfoPage : public CCalcPage {
 public:
  static constexpr int IDD = 143;
  CInfoPage();
};

}  // namespace ohm
