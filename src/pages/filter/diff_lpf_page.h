// CDiffLpfPage: the page on template 148.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CDiffLpfPage : public CCalcPage {
 public:
  static constexpr int IDD = 148;
  CDiffLpfPage();
};

}  // namespace ohm
