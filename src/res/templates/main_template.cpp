// Template 102: the main window. A column of navigation buttons on the left, the page frame
// (group box 1343) on the right; every page is placed inside that frame.
#include "res/templates.h"

namespace ohm::res {
namespace {

ControlTemplate Nav(int id, const char* caption, int x, int y, bool hidden = false) {
  return ControlTemplate{.id = id,
                         .kind = ControlKind::PushButton,
                         .text = caption,
                         .rect = {x, y, 46, 14},
                         .disabled = hidden,
                         .hidden = hidden};
}

}  // namespace

const DialogTemplate& MainTemplate() {
  static const DialogTemplate t{
      .id = 102,
      .caption = "Ohmbox V2.0",
      .fontFace = "宋体",
      .fontPoints = 9,
      .width = 389,
      .height = 192,
      .style = {.kind = WindowKind::Popup,
                .visible = true,
                .caption = true,
                .systemMenu = true,
                .minimizeBox = true},
      .controls =
          {
              Nav(1344, "方程式", 4, 6),
              Nav(1372, "RC常数", 51, 6),
              Nav(1345, "电阻串/并联", 4, 20),
              Nav(1360, "色环电阻", 51, 20),
              Nav(1361, "LM317", 4, 34),
              Nav(1362, "TL431", 51, 34),
              Nav(1363, "RC无源滤波", 4, 48),
              Nav(1364, "有源滤波", 51, 48),
              Nav(1365, "差分LPF", 4, 62),
              Nav(1368, "多层电感", 51, 62),
              Nav(1366, "环形变压器", 4, 76),
              Nav(1367, "EI变压器", 51, 76),
              Nav(1369, "密闭音箱", 4, 90),
              Nav(1370, "倒相音箱", 51, 90),
              Nav(1371, "二分频", 4, 104),
              Nav(1375, "三分频", 51, 104),
              Nav(1376, "意见反馈", 4, 132),
              Nav(1373, "使用帮助", 51, 132),
              Nav(1374, "补偿/衰减", 4, 118),
              {.kind = ControlKind::GroupBox, .rect = {3, 0, 95, 191}},
              {.id = 1343, .kind = ControlKind::GroupBox, .rect = {101, 0, 288, 191}},
              {.id = 1355,
               .kind = ControlKind::Picture,
               .rect = {38, 160, 20, 20},
               .notify = true,
               .resource = 128,
               .picture = PictureKind::Icon},
              Nav(1377, "正弦波", 51, 118, /*hidden=*/true),
          },
  };
  return t;
}

}  // namespace ohm::res
