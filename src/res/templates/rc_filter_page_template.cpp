// Template 158: the passive RC filter. The three values in the group box on the left with their
// units beside them, the mode radios in a small box under it next to the compute button, the
// two circuits on the right and the note under everything.
#include "res/ids/rc_filter_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::RcFilterPage;

namespace {

ControlTemplate Label(const char* text, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {16, y + 2, 14, 9}};
}
ControlTemplate Number(int id, int y, bool disabled = false) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {32, y, 58, 12}, .disabled = disabled};
}
ControlTemplate Unit(const char* text, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {93, y + 2, 20, 9}};
}
ControlTemplate Mode(int id, const char* caption, int x, bool first = false) {
  return {.id = id,
          .kind = ControlKind::RadioButton,
          .text = caption,
          .rect = {x, 100, 26, 10},
          .group = first};
}

}  // namespace

const DialogTemplate& RcFilterTemplate() {
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          {.kind = ControlKind::GroupBox, .text = "RC无源滤波", .rect = {7, 8, 112, 74}},
          Label("C=", 22),
          Number(Ids::IDC_CAPACITANCE, 22),
          Unit("pF", 22),
          Label("R=", 42),
          Number(Ids::IDC_RESISTANCE, 42),
          Unit("Ω", 42),
          Label("F=", 62),
          Number(Ids::IDC_FREQUENCY, 62, true),
          Unit("KHz", 62),
          {.kind = ControlKind::GroupBox, .rect = {7, 90, 86, 26}},
          Mode(Ids::IDC_MODE_F, "算F", 12, true),
          Mode(Ids::IDC_MODE_R, "算R", 39),
          Mode(Ids::IDC_MODE_C, "算C", 66),
          {.id = Ids::IDC_CALC, .kind = ControlKind::PushButton, .text = "计 算",
           .rect = {96, 97, 28, 14}},
          {.id = Ids::IDC_PICTURE,
           .kind = ControlKind::Picture,
           .rect = {126, 8, 108, 108},
           .resource = 160},
          {.kind = ControlKind::Static,
           .text = "注:无源RC滤波高低通算法一样,电路形式不同而已.",
           .rect = {7, 128, 226, 10}},
      });
  return t;
}

}  // namespace ohm::res
