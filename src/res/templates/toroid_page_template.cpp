// Template 150: the toroidal transformer page. Two group boxes, inputs above results; each opens
// with an eight-column grid of the secondaries (columns "组1" to "组8", row labels on the left,
// the row's unit on the right), followed by the single values in three aligned columns.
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
  AddGridRow(out, "次级电压", {1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}, "V", 20, false);
  AddGridRow(out, "次级电流", {1259, 1260, 1261, 1262, 1263, 1264, 1265, 1266}, "A", 31, false);

  constexpr Column kCore{6, 24, 31, 22, 54, 9};
  constexpr Column kMains{67, 31, 99, 24, 124, 9};
  constexpr Column kWinding{136, 31, 169, 22, 192, 20};
  AddValue(out, kCore, "外直径", 1159, "mm", 44, false);
  AddValue(out, kMains, "磁通密度", 1163, "Gs", 44, false);
  AddValue(out, kWinding, "电流密度", 1233, "A/mm²", 44, false);
  AddValue(out, kCore, "内直径", 1160, "mm", 56, false);
  AddValue(out, kMains, "初级电压", 1236, "V", 56, false);
  AddValue(out, kWinding, "叠片系数", 1234, "", 56, false);
  AddValue(out, kCore, "高度", 1161, "mm", 68, false);
  AddValue(out, kMains, "频率", 1237, "Hz", 68, false);
  AddText(out, "铁芯", kWinding.x, 69, kWinding.labelW);
  out.push_back({.id = 1235,
                 .kind = ControlKind::ComboBox,
                 .rect = {kWinding.fieldX, 68, 32, 12},
                 .items = {"未知", "A级", "B级"}});
  out.push_back(
      {.id = 1164, .kind = ControlKind::PushButton, .text = "计  算", .rect = {204, 68, 31, 12}});

  out.push_back({.kind = ControlKind::GroupBox, .text = "计算结果", .rect = {2, 82, 236, 68}});
  AddColumnHeads(out, 94);
  AddGridRow(out, "次级匝数", {1267, 1268, 1269, 1270, 1271, 1272, 1247, 1249}, "T", 102, true);
  AddGridRow(out, "次级线径", {1273, 1274, 1275, 1276, 1277, 1278, 1248, 8}, "mm", 113, true);

  constexpr Column kPrimary{6, 31, 38, 26, 65, 9};
  constexpr Column kRatio{76, 38, 115, 28, 144, 13};
  constexpr Column kPower{160, 30, 191, 34, 226, 8};
  AddValue(out, kPrimary, "初级线径", 1279, "mm", 126, true);
  AddValue(out, kRatio, "初级匝数比", 1281, "T/V", 126, true);
  AddValue(out, kPower, "额定功率", 1282, "W", 126, true);
  AddValue(out, kPrimary, "初级匝数", 1280, "T", 138, true);
  AddValue(out, kRatio, "次级匝数比", 1283, "T/V", 138, true);
  AddValue(out, kPower, "次级功率", 1284, "W", 138, true);
  return out;
}

}  // namespace

const DialogTemplate& ToroidTemplate() {
  static const DialogTemplate t = PageTemplate(150, Controls());
  return t;
}

}  // namespace ohm::res
