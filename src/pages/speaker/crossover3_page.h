// CCrossover3Page: the page on template 161.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CCrossover3Page : public CCalcPage {
 public:
  static constexpr int IDD = 161;
  CCrossover3Page();
};

}  // namespace ohm
