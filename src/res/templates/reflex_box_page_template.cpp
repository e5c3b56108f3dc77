// Template 156: the bass-reflex enclosure page. The driver's figures, the port and the three
// tuning results across the top, the proportion, board thickness, method and compute button
// under them, the results at the lower left and the volume compensation at the lower right.
#include "res/ids/reflex_box_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"
#include "res/templates/box_result_rows.h"
#include "res/templates/field_layout.h"
#include "res/templates/volume_compensation_rows.h"

namespace ohm::res {

using Ids = ids::ReflexBoxPage;

using namespace field_layout;

// Assembles the page from three lists: the rows written out here, the volume compensation panel
// and the result rows. The last two come from builders shared with the sealed box page, which take
// this page's ids through its Ids struct, so changing a builder changes both pages. The work is
// done on the first call, and later calls return the same object.
const DialogTemplate& ReflexBoxTemplate() {
  // Three columns share the row tops 14, 28 and 42. In the first, a label covers 12 to 50, the
  // field 51 to 75 and the unit starts at 76, so widening one part means moving those to its
  // right. The first proportion entry is a heading, so the ratios begin at index 1 with 1:1.2:1.5.
  // These rows have to end above y 77, where the compensation panel starts.
  static const DialogTemplate t = PageTemplate(Ids::IDD, Controls({
      {
          Frame("单元参数", {7, 2, 226, 55}),
          Label("等效质量Mo", 12, 14, 38),
          Number(Ids::IDC_MASS, 51, 14, 24),
          Label("g", 76, 14, 9),
          Label("有效半径a", 12, 28, 38),
          Number(Ids::IDC_RADIUS, 51, 28, 24),
          Label("mm", 76, 28, 9),
          Label("谐振频率Fo", 12, 42, 38),
          Number(Ids::IDC_DRIVER_FREQ, 51, 42, 24),
          Label("Hz", 76, 42, 9),
          Label("单元Q值", 86, 14, 38),
          Number(Ids::IDC_DRIVER_Q, 125, 14, 24),
          Label("等效容积Vo", 86, 28, 38),
          Number(Ids::IDC_DRIVER_VOLUME, 125, 28, 24),
          Label("L", 150, 28, 9),
          Label("箱体谐振Fb", 86, 42, 38),
          Result(Ids::IDC_TUNING, 125, 42, 24),
          Label("Hz", 150, 42, 9),
          Label("倒相孔宽", 161, 14, 30),
          Number(Ids::IDC_PORT_DIAMETER, 192, 14, 29),
          Label("mm", 222, 14, 9),
          Label("倒相孔长", 161, 28, 30),
          Result(Ids::IDC_PORT_LENGTH, 192, 28, 29),
          Label("mm", 222, 28, 9),
          Label("截止频率", 161, 42, 30),
          Result(Ids::IDC_CUTOFF, 192, 42, 29),
          Label("Hz", 222, 42, 9),

          {.id = Ids::IDC_PROPORTION,
           .kind = ControlKind::ComboBox,
           .rect = {7, 61, 90, 12},
           .items = {"箱体比例(宽:深:高)", "1:1.2:1.5(宽:深:高)", "1:1.3:1.7(宽:深:高)",
                     "1:1.4:1.9(宽:深:高)", "1:1.5:2.2(宽:深:高)", "1:1.6:2.6(宽:深:高)"}},
          Label("箱体板厚", 100, 61, 30),
          Number(Ids::IDC_BOARD, 131, 61, 20),
          Label("mm", 153, 61, 9),
          {.id = Ids::IDC_FLATTEST, .kind = ControlKind::CheckBox, .text = "最平响应",
           .rect = {164, 62, 40, 10}},
          {.id = Ids::IDC_CALC, .kind = ControlKind::PushButton, .text = "计 算",
           .rect = {207, 60, 26, 14}},
      },
      VolumeCompensationRows(ids::VolumeCompensationIdsOf<Ids>()),
      BoxResultRows<Ids>(),
  }));
  return t;
}

}  // namespace ohm::res
