// CTl431Page: the page on template 141.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CTl431Page : public CCalcPage {
 public:
  static constexpr int IDD = 141;
  CTl431Page();
};

}  // namespace ohm
