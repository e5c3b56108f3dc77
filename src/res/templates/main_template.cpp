// Template 102: the main window. A column of navigation buttons on the left, the page frame
// (the group box IDC_PAGE_FRAME) on the right; every page is placed inside that frame.
#include "res/ids/main_dlg_ids.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::MainDlg;

namespace {

// Lays out the main window as one constant description, built on the first call and shared by
// later ones. The helper gives the navigation buttons one size, so an entry states just its id,
// caption and corner. Its hidden flag sets disabled as well, so that a button kept out of sight
// cannot be operated either.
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
  // Unlike the pages, this template sets caption, font, size and window style itself instead of
  // going through PageTemplate. Buttons stand in columns at x 4 and 51, which leaves 1 unit
  // between them (4 + 46 = 50), and rows step by 14, the button height. The hidden tone button
  // occupies the cell beside "补偿/衰减" at y 118, so that cell is not free for a new button. The page
  // frame ends at 101 + 288 = 389, exactly the window's width, so the two have to change together.
  static const DialogTemplate t{
      .id = Ids::IDD,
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
              Nav(Ids::IDC_NAV_EQUATION, "方程式", 4, 6),
              Nav(Ids::IDC_NAV_RC_TIME, "RC常数", 51, 6),
              Nav(Ids::IDC_NAV_RESISTOR_NET, "电阻串/并联", 4, 20),
              Nav(Ids::IDC_NAV_COLOR_CODE, "色环电阻", 51, 20),
              Nav(Ids::IDC_NAV_LM317, "LM317", 4, 34),
              Nav(Ids::IDC_NAV_TL431, "TL431", 51, 34),
              Nav(Ids::IDC_NAV_RC_FILTER, "RC无源滤波", 4, 48),
              Nav(Ids::IDC_NAV_ACTIVE_FILTER, "有源滤波", 51, 48),
              Nav(Ids::IDC_NAV_DIFF_LPF, "差分LPF", 4, 62),
              Nav(Ids::IDC_NAV_INDUCTOR, "多层电感", 51, 62),
              Nav(Ids::IDC_NAV_TOROID, "环形变压器", 4, 76),
              Nav(Ids::IDC_NAV_EI_TRANSFORMER, "EI变压器", 51, 76),
              Nav(Ids::IDC_NAV_SEALED_BOX, "密闭音箱", 4, 90),
              Nav(Ids::IDC_NAV_REFLEX_BOX, "倒相音箱", 51, 90),
              Nav(Ids::IDC_NAV_CROSSOVER2, "二分频", 4, 104),
              Nav(Ids::IDC_NAV_CROSSOVER3, "三分频", 51, 104),
              Nav(Ids::IDC_FEEDBACK, "意见反馈", 4, 132),
              Nav(Ids::IDC_NAV_HELP, "使用帮助", 51, 132),
              Nav(Ids::IDC_NAV_COMPENSATION, "补偿/衰减", 4, 118),
              {.kind = ControlKind::GroupBox, .rect = {3, 0, 95, 191}},
              {.id = Ids::IDC_PAGE_FRAME, .kind = ControlKind::GroupBox,
               .rect = {101, 0, 288, 191}},
              {.id = Ids::IDC_APP_ICON,
               .kind = ControlKind::Picture,
               .rect = {38, 160, 20, 20},
               .notify = true,
               .resource = 128,
               .picture = PictureKind::Icon},
              Nav(Ids::IDC_TONE, "正弦波", 51, 118, /*hidden=*/true),
          },
  };
  return t;
}

}  // namespace ohm::res
