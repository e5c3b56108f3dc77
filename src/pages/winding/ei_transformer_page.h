// CEiTransformerPage: the page on template 155.
#pragma once

#include "pages/calc_page.h"

namespace ohm {

class CEiTransformerPage : public CCalcPage {
 public:
  static constexpr int IDD = 155;
  CEiTransformerPage();
};

}  // namespace ohm
