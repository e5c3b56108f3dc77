// CRcFilterPage: the page on template 158.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CRcFilterPage : public CCalcPage {
 public:
  static constexpr int IDD = 158;
  CRcFilterPage();
};

}  // namespace ohm
