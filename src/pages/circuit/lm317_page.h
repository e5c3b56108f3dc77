// CLm317Page: the page on template 138.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CLm317Page : public CCalcPage {
 public:
  static constexpr int IDD = 138;
  CLm317Page();
};

}  // namespace ohm
