// CRcTimePage: the page on template 159.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CRcTimePage : public CCalcPage {
 public:
  static constexpr int IDD = 159;
  CRcTimePage();
};

}  // namespace ohm
