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

// The application icon at the system's size of that kind for a display of `dpi` (0: the
// program's start-up scale).
HICON ApplicationIcon(bool small, unsigned dpi = 0);

// The scale of the display a window is on, in dots per inch (96 at 100 %), and the system's
// metric at a scale; where Windows has no per-monitor scale (before Windows 10 1607) the
// program's own.
unsigned DpiOfWindow(HWND hwnd);
int SystemMetricForDpi(int index, unsigned dpi);
// Leaves a dialog's layout on a change of scale to the program (see DialogWindow).
void SetDialogScalingOff(HWND dialog);

}  // namespace ohm::win32
