// Template 157: the two-way crossover page. Inputs at the top left with the compute button
// under them, the woofer and tweeter results in two boxes below; the schematic fills the right
// half, the slope radios two by two under it, the polarity note beside them.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {
namespace {

ControlTemplate Frame(const char* caption, int x, int y, int w, int h) {
  return {.kind = ControlKind::GroupBox, .text = caption, .rect = {x, y, w, h}};
}
ControlTemplate Label(const char* text, int x, int y, int w) {
  return {.kind = ControlKind::Static, .text = text, .rect = {x, y + 2, w, 9}};
}
ControlTemplate Number(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, 40, 12}};
}
// A result: a static text that shows "?" until the first computation.
ControlTemplate Result(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::Static, .text = "?", .rect = {x, y + 2, 28, 9}};
}
ControlTemplate Radio(int id, const char* caption, int x, int y, bool first = false) {
  return {.id = id,
          .kind = ControlKind::RadioButton,
          .text = caption,
          .rect = {x, y, 31, 10},
          .group = first};
}

}  // namespace

const DialogTemplate& Crossover2Template() {
  static const DialogTemplate t = PageTemplate(
      157,
      {
          Frame("输入参数", 4, 2, 112, 76),
          Label("低音分频点", 9, 13, 41),
          Number(1303, 52, 13),
          Label("Hz", 94, 13, 14),
          Label("分频点阻抗", 9, 26, 41),
          Number(1178, 52, 26),
          Label("Ω", 94, 26, 14),
          Label("高音分频点", 9, 39, 41),
          Number(1304, 52, 39),
          Label("Hz", 94, 39, 14),
          Label("分频点阻抗", 9, 52, 41),
          Number(1179, 52, 52),
          Label("Ω", 94, 52, 14),
          Frame("", 120, 101, 68, 35),
          Radio(1300, "-6dB", 124, 110, true),
          Radio(1301, "-12dB", 156, 110),
          Radio(1310, "-18dB", 124, 123),
          Radio(1302, "-24dB", 156, 123),
          {.id = 1309, .kind = ControlKind::PushButton, .text = "计 算", .rect = {52, 64, 40, 12}},

          Frame("低音", 4, 80, 55, 67),
          Label("L1=", 8, 91, 14),
          Result(1305, 22, 91),
          Label("mH", 50, 91, 9),
          Label("L2=", 8, 104, 14),
          Result(1306, 22, 104),
          Label("mH", 50, 104, 9),
          Label("C3=", 8, 117, 14),
          Result(1307, 22, 117),
          Label("uF", 50, 117, 9),
          Label("C4=", 8, 130, 14),
          Result(1308, 22, 130),
          Label("uF", 50, 130, 9),

          Frame("高音", 61, 80, 55, 67),
          Label("C1=", 65, 91, 14),
          Result(1314, 79, 91),
          Label("uF", 107, 91, 9),
          Label("C2=", 65, 104, 14),
          Result(1311, 79, 104),
          Label("uF", 107, 104, 9),
          Label("L3=", 65, 117, 14),
          Result(1312, 79, 117),
          Label("mH", 107, 117, 9),
          Label("L4=", 65, 130, 14),
          Result(1313, 79, 130),
          Label("mH", 107, 130, 9),

          {.id = 1299, .kind = ControlKind::Picture, .rect = {120, 4, 116, 96}, .resource = 158},
          {.id = 1315,
           .kind = ControlKind::Edit,
           .rect = {191, 116, 46, 10},
           .readOnly = true,
           .border = false,
           .tabStop = false},
      });
  return t;
}

}  // namespace ohm::res
