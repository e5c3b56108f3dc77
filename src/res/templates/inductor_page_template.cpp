// Template 151: the multi-layer air-core inductor page. The inputs and the note share the top
// group box; below it the results on the left and the bobbin sketch on the right, with the three
// computed dimensions around the sketch (outer diameter above, height to the right, inner
// diameter below).
#include "res/ids/inductor_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::InductorPage;

namespace {

ControlTemplate Label(const char* text, int x, int y, int w) {
  return {.kind = ControlKind::Static, .text = text, .rect = {x, y, w, 9}};
}
// A result: a static text that the page fills in.
ControlTemplate Result(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::Static, .rect = {x, y, 38, 9}};
}

}  // namespace

const DialogTemplate& InductorTemplate() {
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          {.kind = ControlKind::GroupBox, .text = "电感参数", .rect = {3, 1, 234, 55}},
          Label("电感量=", 9, 15, 36),
          {.id = Ids::IDC_INDUCTANCE, .kind = ControlKind::Edit, .rect = {47, 13, 40, 12}},
          {.id = Ids::IDC_INDUCTANCE_UNIT,
           .kind = ControlKind::ComboBox,
           .rect = {89, 13, 26, 12},
           .items = kHenryUnits},
          Label("直流电阻=", 9, 30, 37),
          {.id = Ids::IDC_RESISTANCE, .kind = ControlKind::Edit, .rect = {47, 28, 40, 12}},
          Label("Ω", 90, 30, 10),
          {.id = Ids::IDC_CALC, .kind = ControlKind::PushButton, .text = "计算",
           .rect = {47, 42, 40, 12}},
          {.kind = ControlKind::Static,
           .text = "注:计算结果以线长为主.线径和线重为裸铜线规格,未包含漆皮.请自行选用最接近规格."
                   "实际线径若大于计算线径,可多绕几圈后测量.",
           .rect = {121, 11, 112, 42}},

          {.kind = ControlKind::GroupBox, .text = "计算结果", .rect = {3, 59, 103, 90}},
          Label("绕制匝数=", 9, 73, 37),
          Result(Ids::IDC_TURNS, 48, 73),
          Label("T", 88, 73, 12),
          Label("漆包线径=", 9, 87, 37),
          Result(Ids::IDC_WIRE_DIAMETER, 48, 87),
          Label("mm", 88, 87, 12),
          Label("漆包线长=", 9, 101, 37),
          Result(Ids::IDC_WIRE_LENGTH, 48, 101),
          Label("mm", 88, 101, 12),
          Label("漆包线重=", 9, 115, 37),
          Result(Ids::IDC_WIRE_WEIGHT, 48, 115),
          Label("g", 88, 115, 12),
          Label("线圈层数=", 9, 129, 37),
          Result(Ids::IDC_LAYERS, 48, 129),

          {.kind = ControlKind::GroupBox, .text = "骨架示意图", .rect = {110, 59, 127, 90}},
          {.id = Ids::IDC_OUTER_DIAMETER, .kind = ControlKind::Static, .rect = {114, 71, 88, 9},
           .align = TextAlign::Center},
          {.id = Ids::IDC_SKETCH, .kind = ControlKind::Picture, .rect = {114, 81, 88, 54},
           .resource = 156},
          {.id = Ids::IDC_HEIGHT, .kind = ControlKind::Static, .rect = {203, 107, 33, 9}},
          {.id = Ids::IDC_INNER_DIAMETER, .kind = ControlKind::Static, .rect = {114, 137, 88, 9},
           .align = TextAlign::Center},
      });
  return t;
}

}  // namespace ohm::res
