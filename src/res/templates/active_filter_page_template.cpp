// Template 149: the second-order active filter. The type and response radios and the five
// values on the left; on the right the schematic (low-pass and high-pass on the same spot), the
// reverse check box, the Q label and the compute button (one per type, also on the same spot);
// the note across the bottom.
#include "res/ids/active_filter_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::ActiveFilterPage;

namespace {

ControlTemplate Frame(int y) {
  return {.kind = ControlKind::GroupBox, .rect = {7, y, 110, 20}};
}
ControlTemplate Radio(int id, const char* caption, int x, int y, bool first = false) {
  return {.id = id,
          .kind = ControlKind::RadioButton,
          .text = caption,
          .rect = {x, y + 7, 48, 10},
          .group = first};
}
ControlTemplate Label(const char* text, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {8, y + 2, 30, 9}};
}
ControlTemplate Number(int id, int y, bool disabled = false) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {39, y, 56, 12}, .disabled = disabled};
}
ControlTemplate Unit(const char* text, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {98, y + 2, 19, 9}};
}
ControlTemplate Calc(int id, bool hidden) {
  return {.id = id,
          .kind = ControlKind::PushButton,
          .text = "计 算",
          .rect = {192, 102, 40, 14},
          .hidden = hidden};
}
ControlTemplate Schematic(int id, int bitmap, bool hidden) {
  return {.id = id,
          .kind = ControlKind::Picture,
          .rect = {122, 4, 112, 90},
          .hidden = hidden,
          .resource = bitmap};
}

}  // namespace

const DialogTemplate& ActiveFilterTemplate() {
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          Frame(4),
          Radio(Ids::IDC_LOW_PASS, "低通滤波", 13, 4, true),
          Radio(Ids::IDC_HIGH_PASS, "高通滤波", 64, 4),
          Frame(26),
          Radio(Ids::IDC_BUTTERWORTH, "巴特沃斯", 13, 26, true),
          Radio(Ids::IDC_BESSEL, "贝塞尔", 64, 26),
          Label("C1=", 52),
          Number(Ids::IDC_C1, 52, true),
          Unit("pF", 52),
          Label("C2=", 67),
          Number(Ids::IDC_C2, 67, true),
          Unit("pF", 67),
          Label("R1=", 82),
          Number(Ids::IDC_R1, 82),
          Unit("Ω", 82),
          Label("R2=", 97),
          Number(Ids::IDC_R2, 97),
          Unit("Ω", 97),
          Label("F(-3dB)", 112),
          Number(Ids::IDC_FREQUENCY, 112),
          Unit("KHz", 112),
          {.id = Ids::IDC_REVERSE, .kind = ControlKind::CheckBox, .text = "反算F",
           .rect = {124, 101, 40, 10}},
          Calc(Ids::IDC_LOW_PASS_CALC, false),
          Calc(Ids::IDC_HIGH_PASS_CALC, true),
          {.id = Ids::IDC_Q, .kind = ControlKind::Static, .rect = {124, 115, 64, 9}},
          Schematic(Ids::IDC_LOW_PASS_PICTURE, 130, false),
          Schematic(Ids::IDC_HIGH_PASS_PICTURE, 151, true),
          {.kind = ControlKind::Static,
           .text = "1uF=1000nF=1000000pF(可用科学计数法输入,如:1000=1e+3)",
           .rect = {7, 134, 226, 10}},
      });
  return t;
}

}  // namespace ohm::res
