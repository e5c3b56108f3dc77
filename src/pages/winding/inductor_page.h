// CInductorPage: the page on template 151.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CInductorPage : public CCalcPage {
 public:
  static constexpr int IDD = 151;
  CInductorPage();
};

}  // namespace ohm
