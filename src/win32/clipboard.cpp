/*
 * Copies text as CF_UNICODETEXT and searches for a grey that reads on a given background. A page
 * copy climbs to the top-level dialog, takes its shown page as text and ends in the plain text
 * copy.
 */
#include "win32/clipboard.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "win32/text.h"

namespace ohm::win32 {
namespace {

double Channel(int value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF color) {
  return 0.2126 * Channel(GetRValue(color)) + 0.7152 * Channel(GetGValue(color)) +
         0.0722 * Channel(GetBValue(color));
}

// Integer blend: at step 8 of 32 a channel going from 109 to 0 becomes 109 - 27 = 82. steps must
// not be zero.
COLORREF Mix(COLORREF from, COLORREF to, int towards, int steps) {
  auto mix = [&](int a, int b) { return a + (b - a) * towards / steps; };
  return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
             mix(GetBValue(from), GetBValue(to)));
}

}  // namespace

bool CopyToClipboard(HWND owner, const std::wstring& text) {
  const std::wstring crlf = WithCrLf(text);
  // The terminating null is counted, as CF_UNICODETEXT needs it.
  const std::size_t bytes = (crlf.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  void* target = GlobalLock(memory);
  if (target == nullptr) {
    GlobalFree(memory);
    return false;
  }
  std::memcpy(target, crlf.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!placed) GlobalFree(memory);  // the clipboard owns it only once it took it
  return placed;
}

bool CopyShownPage(HWND owner, const CDialog& dialog) {
  const CDialog* top = &dialog;
  while (const CDialog* parent = model::Parent(*top)) top = parent;
  return CopyToClipboard(owner, Wide(model::ShownPageText(*top)));
}

double ContrastRatio(COLORREF a, COLORREF b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF ReadableGreyText(COLORREF background) {
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  // Towards black on a light field, towards white on a dark one.
  const COLORREF strong = Luminance(background) > 0.18 ? RGB(0, 0, 0) : RGB(255, 255, 255);
  // Step 0 is the system grey itself, kept when it already reads. At a background luminance of
  // 0.18 black gives 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 = 4.57, so the blend can reach 4.5 on
  // either side of the threshold.
  constexpr int kSteps = 32;
  for (int step = 0; step <= kSteps; ++step) {
    const COLORREF candidate = Mix(grey, strong, step, kSteps);
    if (ContrastRatio(candidate, background) >= 4.5) return candidate;
  }
  return strong;
}

}  // namespace ohm::win32
