// The circuit pictures and the application icon, compiled in as resources: every picture as a
// bitmap for 100 % and one for 200 % scaling (drawn from the SVGs when the program is built).
#pragma once

#include "win32/windows_api.h"

namespace ohm::win32 {

// Resource numbers: the 100 % bitmap of picture N is N, the 200 % one N + kDoubleSizeOffset.
inline constexpr int kDoubleSizeOffset = 20000;

// Draws the picture, scaled into the rectangle with its aspect ratio kept, centred on the
// dialog's background; the larger bitmap is taken when the rectangle is larger than the
// smaller one.
void DrawPicture(HDC dc, const RECT& rect, int resource, bool icon);

// The application icon at a size (0: the system's size of that kind).
HICON ApplicationIcon(bool small);

}  // namespace ohm::win32
