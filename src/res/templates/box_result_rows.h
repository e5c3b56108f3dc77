// The results at the lower left of the sealed and the bass-reflex box pages: a frame with the
// box volume and the sizes of its side, top and front panels, in the tab order of both pages.
// `PageIds` is the page's ids struct; both pages name these four controls alike.
#pragma once

#include <vector>

#include "dialog/dialog_template.h"
#include "res/templates/field_layout.h"

namespace ohm::res {

template <typename PageIds>
std::vector<ControlTemplate> BoxResultRows() {
  using namespace field_layout;
  return {
      Frame("计算结果", {7, 77, 112, 71}),
      Label("箱体容积=", 12, 88, 36),
      Result(PageIds::IDC_VOLUME, 49, 88, 52),
      Label("L", 103, 88, 12),
      Label("侧板尺寸=", 12, 102, 36),
      Result(PageIds::IDC_SIDE_PANEL, 49, 102, 52),
      Label("mm", 103, 102, 12),
      Label("顶板尺寸=", 12, 116, 36),
      Result(PageIds::IDC_TOP_PANEL, 49, 116, 52),
      Label("mm", 103, 116, 12),
      Label("面板尺寸=", 12, 130, 36),
      Result(PageIds::IDC_FRONT_PANEL, 49, 130, 52),
      Label("mm", 103, 130, 12),
  };
}

}  // namespace ohm::res
