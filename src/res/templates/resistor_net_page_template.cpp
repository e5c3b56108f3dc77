// Template 131: resistors in parallel and series. Two calculators in their own group boxes,
// each with two resistance fields and unit boxes, compute and clear buttons; the chain texts
// of both share one line under the hint.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {
namespace {

ControlTemplate Label(const char* text, int x, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {x, y + 2, 26, 9}};
}
ControlTemplate Number(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, 62, 12}};
}
ControlTemplate Units(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::ComboBox, .rect = {x, y, 24, 12}, .items = kOhmUnits};
}
ControlTemplate Button(int id, const char* caption, int x, int y) {
  return {.id = id, .kind = ControlKind::PushButton, .text = caption, .rect = {x, y, 30, 12}};
}
ControlTemplate Frame(int id, const char* caption, int y) {
  return {.id = id,
          .kind = ControlKind::GroupBox,
          .text = caption,
          .rect = {7, y, 226, 40},
          .align = TextAlign::Center};
}

}  // namespace

const DialogTemplate& ResistorNetTemplate() {
  static const DialogTemplate t = PageTemplate(
      131,
      {
          Frame(1005, "并联计算", 7),
          Label("阻值1:", 33, 17),
          Number(1007, 61, 17),
          Units(1016, 125, 17),
          Label("阻值2:", 33, 31),
          Number(1008, 61, 31),
          Units(1018, 125, 31),
          Button(1009, "计 算", 151, 17),
          Button(1010, "清 零", 151, 31),
          {.id = 1079, .kind = ControlKind::CheckBox, .text = "反并联", .rect = {186, 19, 38, 10}},
          Frame(1006, "串联计算", 50),
          Label("阻值1:", 33, 60),
          Number(1014, 61, 60),
          Units(1019, 125, 60),
          Label("阻值2:", 33, 74),
          Number(1015, 61, 74),
          Units(1020, 125, 74),
          Button(1011, "计 算", 152, 60),
          Button(1012, "清 零", 152, 74),
          {.id = 1013,
           .kind = ControlKind::Static,
           .text = "提示:输入阻值1,2后点击<计算>,如需多个并/串联,可在阻值2中继续输入,并点击<计算>."
                   "重新计算点击<清零>.计算结果显示在阻值1中.\n"
                   "可用科学计数法输入,例如1000=1e+3, 0.001=1e-3",
           .rect = {7, 94, 226, 25}},
          {.id = 1021, .kind = ControlKind::Edit, .rect = {7, 126, 226, 13}, .readOnly = true},
          {.id = 1022, .kind = ControlKind::Edit, .rect = {7, 126, 226, 13}, .readOnly = true},
      });
  return t;
}

}  // namespace ohm::res
