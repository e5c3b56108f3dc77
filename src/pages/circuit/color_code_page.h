// CColorCodePage: the page on template 133.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CColorCodePage : public CCalcPage {
 public:
  static constexpr int IDD = 133;
  CColorCodePage();
};

}  // namespace ohm
