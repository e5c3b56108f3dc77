// Numbers of the resources compiled into ohmbox.exe (resources.rc.in gives the same numbers):
// the icon keeps the number the templates give it, every picture its own.
#pragma once

namespace ohm::win32 {
inline constexpr int kApplicationIcon = 128;
}
