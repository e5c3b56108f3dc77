// Shared parts of the page templates: every page is a hidden child window in the Song face at
// 10 points, 240 x 150 dialog units unless it says otherwise.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "dialog/dialog_template.h"

namespace ohm::res {

inline DialogTemplate PageTemplate(int id, std::vector<ControlTemplate> controls, int width = 240,
                                   int height = 150) {
  DialogTemplate t;
  t.id = id;
  t.fontFace = "宋体";
  t.fontPoints = 10;
  t.width = width;
  t.height = height;
  t.style.kind = WindowKind::Child;
  t.style.visible = false;
  t.controls = std::move(controls);
  return t;
}

// The controls of several runs (a page's own rows and a panel it shares with another page), one
// after the other in tab order.
inline std::vector<ControlTemplate> Controls(
    std::initializer_list<std::vector<ControlTemplate>> runs) {
  std::vector<ControlTemplate> controls;
  for (const std::vector<ControlTemplate>& run : runs) {
    controls.insert(controls.end(), run.begin(), run.end());
  }
  return controls;
}

// The item sets of the unit boxes.
inline const std::vector<std::string> kOhmUnits = {"Ω", "KΩ", "MΩ"};
inline const std::vector<std::string> kFaradUnits = {"uF", "nF", "pF"};
inline const std::vector<std::string> kHenryUnits = {"H", "mH", "uH"};
inline const std::vector<std::string> kSecondUnits = {"s", "ms", "us"};

}  // namespace ohm::res
