// The text of a page as the user sees it, for the clipboard ("复制本页"):
//   - the page's name (the caption of its navigation button),
//   - one line of the choices as they are set: the checked radio of each group (after the title
//     of the frame it sits in, where that says what it chooses), each check box with 是 or 否,
//   - the fields, one a line, each with its label, its value and its unit as they stand side by
//     side on the page, a framed group after another (its title first), each from top to bottom
//     and left to right.
// A page without fields (the information and help pages) gives its texts, one a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ohm {

class CDialog;

std::string PageText(const CDialog& page);

// The name of the page with that template: its navigation button's caption; empty for a page
// that has no button (the information page).
std::string PageName(int templateId);

// What a screen reader should call a field: its label and its unit as the page shows them
// ("R1, Ω"), the label alone where it has no unit; empty for a control that is not a field or
// has no label.
std::string FieldAccessibleName(const CDialog& page, int controlId);

// The same for every field of the page that has a name, in one pass.
struct FieldName {
  int controlId;
  std::string name;
};
std::vector<FieldName> FieldAccessibleNames(const CDialog& page);

}  // namespace ohm
