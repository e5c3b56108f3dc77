// The clipboard, the page copied as text, and the colours of texts that must stay readable.
#pragma once

#include <string>

#include "win32/model_bridge.h"
#include "win32/windows_api.h"

namespace ohm::win32 {

// Puts a text on the clipboard (LF line ends become CR LF); false when the clipboard was busy.
bool CopyToClipboard(HWND owner, const std::wstring& text);

// "复制本页": the page on show in the top-level window of `dialog`, as text on the clipboard.
bool CopyShownPage(HWND owner, const CDialog& dialog);

// The contrast of two colours as WCAG measures it (1 to 21).
double ContrastRatio(COLORREF a, COLORREF b);
// The colour of greyed text on `background`: the system's greyed-text colour, moved towards
// the window text colour until it reads at 4.5 : 1 at least.
COLORREF ReadableGreyText(COLORREF background);

}  // namespace ohm::win32
