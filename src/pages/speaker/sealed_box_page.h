// CSealedBoxPage: the page on template 152.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CSealedBoxPage : public CCalcPage {
 public:
  static constexpr int IDD = 152;
  CSealedBoxPage();
};

}  // namespace ohm
