// Template 143: the information page, the page shown at start. The icon, name and rights line
// across the top, the terms of use in the middle, and the forum link near the bottom.
#include <string>

#include "res/ids/info_page_ids.h"
#include "res/page_template.h"
#include "res/strings.h"
#include "res/templates.h"
#include "res/version.h"
#include "settings/settings.h"

namespace ohm::res {

using Ids = ids::InfoPage;

const DialogTemplate& InfoTemplate() {
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          // The link label: it reports clicks and takes the focus, so Tab reaches it.
          {.id = Ids::IDC_FORUM_LINK,
           .kind = ControlKind::Static,
           .text = std::string(settings::kForumName) + " " + std::string(settings::kForumUrl),
           .rect = {50, 121, 135, 9},
           .notify = true,
           .tabStop = true},
          {.kind = ControlKind::Picture,
           .rect = {21, 7, 20, 20},
           .resource = IDR_MAINFRAME,
           .picture = PictureKind::Icon},
          {.kind = ControlKind::Static, .text = "© 2026 Ohmbox 开发者", .rect = {106, 13, 87, 8}},
          {.kind = ControlKind::Static, .text = kProductLine, .rect = {45, 12, 48, 7}},
          {.kind = ControlKind::Static,
           .text = "使用条款",
           .rect = {51, 36, 137, 11},
           .align = TextAlign::Center},
          {.kind = ControlKind::Static,
           .text = "1.本软件为免费软件,任何人均可自由使用、复制和传播,但不得以任何形式收取费用,"
                   "也不得修改或删除本软件的版权信息.",
           .rect = {22, 49, 194, 28}},
          {.kind = ControlKind::Static,
           .text = "2.本软件不提供任何明示或暗示的担保,计算结果仅供参考.因使用本软件造成的任何"
                   "直接或间接损失,作者不承担任何责任.",
           .rect = {22, 80, 194, 25}},
      });
  return t;
}

}  // namespace ohm::res
