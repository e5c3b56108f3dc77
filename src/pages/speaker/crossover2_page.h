// CCrossover2Page: the page on template 157.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CCrossover2Page : public CCalcPage {
 public:
  static constexpr int IDD = 157;
  CCrossover2Page();
};

}  // namespace ohm
