// CTonePage: the page on template 160.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CTonePage : public CCalcPage {
 public:
  static constexpr int IDD = 160;
  CTonePage();
};

}  // namespace ohm
