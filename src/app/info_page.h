// CInfoPage: the page shown at start. Name, release, rights and terms of use, and a link to the
// audio hobby forum: a blue label under a pointing hand that opens the forum in the browser.
#pragma once

#include <optional>

#include "pages/calc_page.h"
#include "res/ids/info_page_ids.h"

namespace ohm {

class CInfoPage : public CCalcPage, public ids::InfoPage {
 public:
  static constexpr Rgb kLinkColor{0, 0, 255};

  CInfoPage();

  // Enter on the focused link opens it, as Space and a click do; everything else is the key
  // filter every page shares.
  bool PreTranslateMessage(MSG* pMsg) override;
  bool OnCommand(int controlId, Notify code) override;
  int CursorFor(int controlId) const override;
  std::optional<Rgb> TextColorFor(int controlId) const override;

  void OnForumLink();
};

}  // namespace ohm
