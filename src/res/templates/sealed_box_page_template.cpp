// Template 152: the sealed enclosure page. The driver's figures and the design mode across the
// top, the proportion, board thickness and compute button under them, the results at the lower
// left and the volume compensation at the lower right.
#include "res/ids/sealed_box_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"
#include "res/templates/box_result_rows.h"
#include "res/templates/field_layout.h"
#include "res/templates/volume_compensation_rows.h"

namespace ohm::res {

using Ids = ids::SealedBoxPage;

using namespace field_layout;

// Joins the rows written out here with the volume compensation panel and the result rows, both of
// which the bass-reflex page uses too. This page's ids reach those shared builders through its Ids
// struct, so the struct has to supply the names they expect. The finished template is built on the
// first call and returned by reference from then on.
const DialogTemplate& SealedBoxTemplate() {
  // Box Q starts disabled, while the box resonance frequency starts open for input. The design
  // radios sit in an untitled frame of their own that ends at y 38, just above the box Q row at
  // 42; the group flag belongs on the first of them. Entry 0 of the proportion list is a heading,
  // not a ratio, and the list repeats the bass-reflex page's entries, so a new ratio has to be
  // added in both places.
  static const DialogTemplate t = PageTemplate(Ids::IDD, Controls({
      {
          Frame("单元参数", {7, 2, 226, 55}),
          Label("等效质量Mo", 12, 14, 39),
          Number(Ids::IDC_MASS, 52, 14, 24),
          Label("g", 78, 14, 10),
          Label("有效半径a", 12, 28, 39),
          Number(Ids::IDC_RADIUS, 52, 28, 24),
          Label("mm", 78, 28, 10),
          Label("谐振频率Fo", 12, 42, 39),
          Number(Ids::IDC_DRIVER_FREQ, 52, 42, 24),
          Label("Hz", 78, 42, 10),
          Label("单元Q值", 91, 14, 46),
          Number(Ids::IDC_DRIVER_Q, 139, 14, 24),
          Label("等效容积Vo", 91, 28, 46),
          Number(Ids::IDC_DRIVER_VOLUME, 139, 28, 24),
          Label("L", 165, 28, 10),
          Label("箱体谐振频率", 91, 42, 46),
          Number(Ids::IDC_BOX_FREQ, 139, 42, 24),
          Label("Hz", 165, 42, 10),
          Frame("", {178, 11, 51, 27}),
          {.id = Ids::IDC_HIGH_EFFICIENCY,
           .kind = ControlKind::RadioButton,
           .text = "高效率",
           .rect = {183, 15, 42, 10},
           .group = true},
          {.id = Ids::IDC_HIGH_COMPLIANCE, .kind = ControlKind::RadioButton, .text = "高声顺",
           .rect = {183, 26, 42, 10}},
          Label("箱体Q值", 178, 42, 27),
          Number(Ids::IDC_BOX_Q, 206, 42, 23, true),

          {.id = Ids::IDC_PROPORTION,
           .kind = ControlKind::ComboBox,
           .rect = {7, 61, 96, 12},
           .items = {"箱体比例(宽:深:高)", "1:1.2:1.5(宽:深:高)", "1:1.3:1.7(宽:深:高)",
                     "1:1.4:1.9(宽:深:高)", "1:1.5:2.2(宽:深:高)", "1:1.6:2.6(宽:深:高)"}},
          Label("箱体板厚", 108, 61, 31),
          Number(Ids::IDC_BOARD, 140, 61, 24),
          Label("mm", 166, 61, 10),
          {.id = Ids::IDC_CALC, .kind = ControlKind::PushButton, .text = "计 算",
           .rect = {185, 60, 48, 14}},
      },
      VolumeCompensationRows(ids::VolumeCompensationIdsOf<Ids>()),
      BoxResultRows<Ids>(),
  }));
  return t;
}

}  // namespace ohm::res
