// CHelpPage: the user guide of every page in one read-only rich-text box. The text is written
// into the box once, by the push that initialises the page; the user scrolls, selects and
// copies it but cannot change it. A link under the box opens the About box.
#pragma once

#include <optional>
#include <string>

#include "pages/calc_page.h"
#include "res/ids/help_page_ids.h"

namespace ohm {

class CHelpPage : public CCalcPage, public ids::HelpPage {
 public:
  CHelpPage();

  void DoDataExchange(CDataExchange* pDX) override;
  // Enter on the focused link opens it, as Space and a click do.
  bool PreTranslateMessage(MSG* pMsg) override;
  bool OnCommand(int controlId, Notify code) override;
  int CursorFor(int controlId) const override;
  std::optional<Rgb> TextColorFor(int controlId) const override;

  void OnAboutLink();

 private:
  std::string m_helpText;
};

}  // namespace ohm
