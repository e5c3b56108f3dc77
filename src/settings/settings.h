// Fixed values of the program that a packager may want to change. They are the only addresses
// and programs Ohmbox ever hands to the desktop, and none of them is built from user input.
#pragma once

#include <array>
#include <string_view>

namespace ohm::settings {

// "意见反馈" opens a mail to this address.
inline constexpr std::string_view kFeedbackAddress = "feedback@ohmbox.org";

// The forum of the audio hobby community, shown and opened by the information page.
inline constexpr std::string_view kForumName = "Sonara";
inline constexpr std::string_view kForumUrl = "http://www.sonara.net/bbs";

// F12 starts the first of these desktop calculators found on PATH. Each is started directly,
// without a shell and without arguments.
inline constexpr std::array<std::string_view, 6> kCalculatorPrograms = {
    "galculator", "gnome-calculator", "kcalc", "mate-calc", "qalculate-gtk", "xcalc",
};

}  // namespace ohm::settings
