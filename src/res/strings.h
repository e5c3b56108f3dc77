// The string table and the icon and cursor numbers that windows refer to.
#pragma once

#include <string>

namespace ohm::res {

inline constexpr int IDS_ABOUTBOX = 101;   // the About entry of the window menu
inline constexpr int IDR_MAINFRAME = 128;  // the application icon
inline constexpr int IDC_HAND = 135;       // the pointing-hand cursor over links

// The string with that number; empty when there is none.
inline std::string LoadResourceString(int id) {
  switch (id) {
    case IDS_ABOUTBOX:
      return "关于 Ohmbox(&A)...";
    default:
      return std::string();
  }
}

}  // namespace ohm::res
