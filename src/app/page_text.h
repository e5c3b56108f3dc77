// The text of a page as the user sees it, for the clipboard ("复制本页"): one field a line, its
// label, its value and its unit as they stand side by side on the page, from top to bottom and
// left to right. A page without fields (the information and help pages) gives its texts, one
// a line.
#pragma once

#include <string>

namespace ohm {

class CDialog;

std::string PageText(const CDialog& page);

}  // namespace ohm
