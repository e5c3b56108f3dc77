// CReflexBoxPage: the page on template 156.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CReflexBoxPage : public CCalcPage {
 public:
  static constexpr int IDD = 156;
  CReflexBoxPage();
};

}  // namespace ohm
