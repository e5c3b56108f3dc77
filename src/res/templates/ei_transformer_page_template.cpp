// Template 155: the EI-core transformer page. Two group boxes, inputs above results; each opens
// with an eight-column grid of the secondaries (columns "组1" to "组8", row labels on the left,
// the row's unit on the right), followed by the single values in three aligned columns. The
// correction factor sits beside its check box and starts disabled.
#include "res/page_template.h"
#include "res/templates.h"
#include "res/templates/winding_layout.h"

namespace ohm::res {
namespace {

using namespace winding_layout;

std::vector<ControlTemplate> Controls() {
  std::vector<ControlTemplate> out;

  out.push_back({.kind = ControlKind::GroupBox, .text = "输入参数", .rect = {2, 0, 236, 82}});
  AddColumnHeads(out, 12);
  AddGridRow(out, "次级电压", {1205, 1207, 1209, 1211, 1213, 1215, 1217, 1219}, "V", 20, false);
  AddGridRow(out, "次级电流", {1206, 1208, 1210, 1212, 1214, 1216, 1218, 1220}, "A", 31, false);

  constexpr Column kMains{6, 31, 38, 24, 63, 9};
  constexpr Column kCore{75, 38, 114, 22, 137, 20};
  constexpr Column kCompensation{160, 45, 206, 22, 229, 0};
  AddValue(out, kMains, "初级电压", 1222, "V", 44, false);
  AddValue(out, kCore, "硅钢片舌宽", 1224, "mm", 44, false);
  AddValue(out, kCompensation, "初级补偿系数", 1225, "", 44, false);
  AddValue(out, kMains, "工作频率", 1223, "Hz", 56, false);
  AddValue(out, kCore, "电流密度", 1230, "A/mm²", 56, false);
  AddValue(out, kCompensation, "次级补偿系数", 1226, "", 56, false);
  AddValue(out, kMains, "磁通密度", 1221, "Gs", 68, false);
  out.push_back({.id = 1228,
                 .kind = ControlKind::CheckBox,
                 .text = "额定功率P修正系数",
                 .rect = {kCore.x, 69, 84, 10}});
  out.push_back({.id = 1229, .kind = ControlKind::Edit, .rect = {160, 68, 24, kCellH},
                 .disabled = true});
  out.push_back(
      {.id = 1227, .kind = ControlKind::PushButton, .text = "计 算", .rect = {199, 68, 35, 12}});

  out.push_back({.kind = ControlKind::GroupBox, .text = "计算结果", .rect = {2, 82, 236, 68}});
  AddColumnHeads(out, 94);
  AddGridRow(out, "次级匝数", {1231, 1233, 1235, 1237, 1239, 1241, 1243, 1245}, "T", 102, true);
  AddGridRow(out, "次级线径", {1232, 1234, 1236, 1238, 1240, 1242, 1244, 1246}, "mm", 113, true);

  constexpr Column kPrimary{6, 31, 38, 28, 67, 8};
  constexpr Column kStack{78, 38, 117, 28, 146, 9};
  constexpr Column kRating{159, 36, 195, 28, 224, 12};
  AddValue(out, kPrimary, "初级电流", 1247, "A", 126, true);
  AddValue(out, kStack, "硅钢片叠厚", 1248, "mm", 126, true);
  AddValue(out, kRating, "额定功率P", 1250, "W", 126, true);
  AddValue(out, kPrimary, "初级匝数", 1252, "T", 138, true);
  AddValue(out, kStack, "初级线径", 1249, "mm", 138, true);
  AddValue(out, kRating, "匝数比", 1251, "T/V", 138, true);
  return out;
}

}  // namespace

const DialogTemplate& EiTransformerTemplate() {
  static const DialogTemplate t = PageTemplate(155, Controls());
  return t;
}

}  // namespace ohm::res
