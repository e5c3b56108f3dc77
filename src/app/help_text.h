// The help text: the program's user guide, UTF-8 with LF line breaks and TAB indents.
#pragma once

#include <string_view>

namespace ohm {

extern const std::string_view kHelpText;

}  // namespace ohm
