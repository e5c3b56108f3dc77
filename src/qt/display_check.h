// Whether the program has a display to draw on, checked before Qt is started: without one, Qt
// ends with a long message about platform plugins and an abort.
#pragma once

namespace ohm::qt {

// The one line printed when there is no display, in Chinese and in English.
extern const char kNeedsDisplayMessage[];

// True when nothing tells Qt where to draw: no X display (DISPLAY), no Wayland display
// (WAYLAND_DISPLAY), and no platform chosen by QT_QPA_PLATFORM or by a -platform argument.
// Always false on Windows and macOS, which have their own display.
bool NoDisplayToOpen(int argc, char** argv);

}  // namespace ohm::qt
