// CHelpPage: the user guide of every page in one read-only rich-text box. The text is written
// into the box once, by the push that initialises the page; the user scrolls, selects and
// copies it but cannot change it.
#pragma once

#include <string>

#include "pages/calc_page.h"
#include "res/ids/help_page_ids.h"

namespace ohm {

class CHelpPage : public CCalcPage, public ids::HelpPage {
 public:
  CHelpPage();

  void DoDataExchange(CDataExchange* pDX) override;

 private:
  std::string m_helpText;
};

}  // namespace ohm
