// The small vocabulary shared by dialogs, pages and hosts: show commands as the page code
// spells them, keys, control notifications and pixel rectangles.
#pragma once

#include <cstdint>

namespace ohm {

// Show commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// Results of a modal dialog.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// The keys a dialog gives meaning to; everything else is typing that the host's edit
// controls handle themselves.
enum class Key { Enter, Escape, F1, F12, Tab, BackTab, Space, Other };

// Notifications a control sends to its dialog.
enum class Notify {
  Clicked,    // a button, check box or radio button was clicked; a notifying static or picture
  KillFocus,  // an edit lost the keyboard focus
  SelChange,  // the user picked another item of a drop-down list
};

// Window messages beyond the notifications, as the device layers post them.
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_USER = 0x0400;

struct MSG {
  unsigned message = 0;
  Key key = Key::Other;  // for WM_KEYDOWN
  int controlId = -1;    // the control that has the focus, -1 for the dialog itself
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace ohm
