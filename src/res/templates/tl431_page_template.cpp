// Template 141: the TL431 reference page. The fields run down the left; the mode radios sit at
// the top right of the fields in a frame that is never shown, the compute button and the Irb
// check beside the rows they concern. The schematic fills the right-hand side and the note
// runs under the fields across the page.
#include "res/ids/tl431_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::Tl431Page;

namespace {

ControlTemplate Label(const char* text, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {4, y + 2, 22, 9},
          .align = TextAlign::Right};
}
ControlTemplate Unit(const char* text, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {70, y + 2, 12, 9}};
}
ControlTemplate Number(int id, int y, bool disabled = false) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {28, y, 40, 12}, .disabled = disabled};
}

}  // namespace

const DialogTemplate& Tl431Template() {
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          Label("R1=", 8),
          Number(Ids::IDC_R1, 8),
          Unit("Ω", 8),
          Label("R2=", 22),
          Number(Ids::IDC_R2, 22, /*disabled=*/true),
          Unit("Ω", 22),
          Label("Vout=", 36),
          Number(Ids::IDC_VOUT, 36),
          Unit("V", 36),
          Label("Vin=", 50),
          Number(Ids::IDC_VIN, 50),
          Unit("V", 50),
          Label("Rb=", 64),
          Number(Ids::IDC_RB, 64, /*disabled=*/true),
          Unit("Ω", 64),
          Label("Irb=", 78),
          Number(Ids::IDC_IRB, 78, /*disabled=*/true),
          Unit("mA", 78),
          {.id = Ids::IDC_MODE_FRAME, .kind = ControlKind::GroupBox, .rect = {82, 3, 34, 30},
           .hidden = true},
          {.id = Ids::IDC_MODE_R2, .kind = ControlKind::RadioButton, .text = "算R2",
           .rect = {85, 8, 30, 10},
           .group = true},
          {.id = Ids::IDC_MODE_VOUT, .kind = ControlKind::RadioButton, .text = "算Vo",
           .rect = {85, 20, 30, 10}},
          {.id = Ids::IDC_CALC, .kind = ControlKind::PushButton, .text = "计 算",
           .rect = {84, 42, 32, 14}},
          {.id = Ids::IDC_COMPUTE_IRB, .kind = ControlKind::CheckBox, .text = "算Irb",
           .rect = {85, 65, 31, 10}},
          {.kind = ControlKind::Picture, .rect = {120, 3, 116, 108}, .resource = 140},
          {.kind = ControlKind::Static,
           .text = "提示:TL431 输出电压范围在 2.5V～36V 之间，期间必须保证通过 Rb 的电流 ≥1mA，"
                   "且范围在 1mA～100mA 之间",
           .rect = {5, 114, 230, 30}},
      });
  return t;
}

}  // namespace ohm::res
