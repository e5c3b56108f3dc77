// Template 156: the bass-reflex enclosure page. The driver's figures, the port and the three
// tuning results across the top, the proportion, board thickness, method and compute button
// under them, the results at the lower left and the volume compensation at the lower right.
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {
namespace {

ControlTemplate Label(const char* text, int x, int y, int w) {
  return {.kind = ControlKind::Static, .text = text, .rect = {x, y + 2, w, 9}};
}
ControlTemplate Number(int id, int x, int y, int w, bool disabled = false) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, w, 12}, .disabled = disabled};
}
ControlTemplate Result(int id, int x, int y, int w) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, w, 12}, .readOnly = true};
}
ControlTemplate Frame(const char* caption, DluRect rect) {
  return {.kind = ControlKind::GroupBox, .text = caption, .rect = rect};
}

}  // namespace

const DialogTemplate& ReflexBoxTemplate() {
  static const DialogTemplate t = PageTemplate(
      156,
      {
          Frame("单元参数", {7, 2, 226, 54}),
          Label("等效质量Mo", 12, 13, 38),
          Number(1279, 50, 13, 24),
          Label("g", 76, 13, 10),
          Label("有效半径a", 12, 26, 38),
          Number(1280, 50, 26, 24),
          Label("mm", 76, 26, 10),
          Label("谐振频率Fo", 12, 39, 38),
          Number(1281, 50, 39, 24),
          Label("Hz", 76, 39, 10),
          Label("单元Q值", 88, 13, 38),
          Number(1282, 126, 13, 24),
          Label("等效容积Vo", 88, 26, 38),
          Number(1283, 126, 26, 24),
          Label("L", 152, 26, 10),
          Label("箱体谐振Fb", 88, 39, 38),
          Result(1284, 126, 39, 24),
          Label("Hz", 152, 39, 10),
          Label("倒相孔宽", 164, 13, 31),
          Number(1299, 196, 13, 24),
          Label("mm", 221, 13, 10),
          Label("倒相孔长", 164, 26, 31),
          Result(1300, 196, 26, 24),
          Label("mm", 221, 26, 10),
          Label("截止频率", 164, 39, 31),
          Result(1285, 196, 39, 24),
          Label("Hz", 221, 39, 10),

          {.id = 1287,
           .kind = ControlKind::ComboBox,
           .rect = {7, 61, 80, 12},
           .items = {"箱体比例(宽:深:高)", "1:1.2:1.5(宽:深:高)", "1:1.3:1.7(宽:深:高)",
                     "1:1.4:1.9(宽:深:高)", "1:1.5:2.2(宽:深:高)", "1:1.6:2.6(宽:深:高)"}},
          Label("箱体板厚", 91, 61, 31),
          Number(1286, 123, 61, 22),
          Label("mm", 147, 61, 10),
          {.id = 1298, .kind = ControlKind::CheckBox, .text = "最平响应", .rect = {160, 62, 44, 10}},
          {.id = 1193, .kind = ControlKind::PushButton, .text = "计 算", .rect = {205, 60, 28, 14}},

          Frame("", {123, 77, 110, 71}),
          {.id = 1293, .kind = ControlKind::CheckBox, .text = "容积补偿", .rect = {128, 83, 44, 10}},
          Number(1292, 174, 82, 34, true),
          Label("%", 210, 82, 10),
          Label("锥盆直径=", 128, 95, 36),
          Number(1294, 165, 95, 43, true),
          Label("mm", 210, 95, 12),
          Label("锥盆高度=", 128, 108, 36),
          Number(1295, 165, 108, 43, true),
          Label("mm", 210, 108, 12),
          Label("磁体直径=", 128, 121, 36),
          Number(1296, 165, 121, 43, true),
          Label("mm", 210, 121, 12),
          Label("磁体厚度=", 128, 134, 36),
          Number(1297, 165, 134, 43, true),
          Label("mm", 210, 134, 12),

          Frame("计算结果", {7, 77, 112, 71}),
          Label("箱体容积=", 12, 88, 36),
          Result(1288, 49, 88, 52),
          Label("L", 103, 88, 12),
          Label("侧板尺寸=", 12, 102, 36),
          Result(1289, 49, 102, 52),
          Label("mm", 103, 102, 12),
          Label("顶板尺寸=", 12, 116, 36),
          Result(1290, 49, 116, 52),
          Label("mm", 103, 116, 12),
          Label("面板尺寸=", 12, 130, 36),
          Result(1291, 49, 130, 52),
          Label("mm", 103, 130, 12),
      });
  return t;
}

}  // namespace ohm::res
