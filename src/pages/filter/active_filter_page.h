// CActiveFilterPage: the page on template 149.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CActiveFilterPage : public CCalcPage {
 public:
  static constexpr int IDD = 149;
  CActiveFilterPage();
};

}  // namespace ohm
