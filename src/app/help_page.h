// CHelpPage: the page on template 145.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CHelpPage : public CCalcPage {
 public:
  static constexpr int IDD = 145;
  CHelpPage();
};

}  // namespace ohm
