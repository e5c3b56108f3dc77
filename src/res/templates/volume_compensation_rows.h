// The volume compensation panel at the lower right of the sealed and the bass-reflex box pages:
// a frame, the check box "容积补偿" with the allowance in percent beside it, and under it the
// driver's cone and magnet sizes, in the tab order of both pages. Every field starts disabled;
// the check box enables them.
#pragma once

#include <vector>

#include "dialog/dialog_template.h"
#include "res/ids/volume_compensation_ids.h"
#include "res/templates/field_layout.h"

namespace ohm::res {

inline std::vector<ControlTemplate> VolumeCompensationRows(const ids::VolumeCompensationIds& ids) {
  using namespace field_layout;
  return {
      Frame("", {123, 77, 110, 71}),
      {.id = ids.compensate, .kind = ControlKind::CheckBox, .text = "容积补偿",
       .rect = {128, 83, 44, 10}},
      Number(ids.allowance, 174, 82, 34, true),
      Label("%", 210, 82, 10),
      Label("锥盆直径=", 128, 95, 36),
      Number(ids.coneDiameter, 165, 95, 43, true),
      Label("mm", 210, 95, 12),
      Label("锥盆高度=", 128, 108, 36),
      Number(ids.coneHeight, 165, 108, 43, true),
      Label("mm", 210, 108, 12),
      Label("磁体直径=", 128, 121, 36),
      Number(ids.magnetDiameter, 165, 121, 43, true),
      Label("mm", 210, 121, 12),
      Label("磁体厚度=", 128, 134, 36),
      Number(ids.magnetThickness, 165, 134, 43, true),
      Label("mm", 210, 134, 12),
  };
}

}  // namespace ohm::res
