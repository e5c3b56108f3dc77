// Template 161: the three-way crossover page. Four rows of frequency and impedance in the input
// box (woofer, mid-range low, mid-range high, tweeter) with the slope radios at its right edge;
// the polarity note and the buttons under it; the woofer, tweeter and wider mid-range results
// in three boxes at the bottom. Only -6 and -12 dB can be chosen.
#include "res/ids/crossover3_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"
#include "res/templates/field_layout.h"

namespace ohm::res {

using Ids = ids::Crossover3Page;

namespace {

using field_layout::Label;

ControlTemplate Frame(const char* caption, int x, int y, int w, int h) {
  return {.kind = ControlKind::GroupBox, .text = caption, .rect = {x, y, w, h}};
}
// The width is a parameter because frequency fields take 32 units and impedance fields 24; both
// are 12 high, which fits the 13-unit row step.
ControlTemplate Number(int id, int x, int y, int w) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, w, 12}};
}
// x is fixed since the radios form one column, 200 to 231, inside a box that ends at 233. Only
// -6dB passes first as true, which opens the group for all four; a second true would split the
// choice in two.
ControlTemplate Radio(int id, const char* caption, int y, bool first, bool disabled) {
  return {.id = id,
          .kind = ControlKind::RadioButton,
          .text = caption,
          .rect = {200, y, 31, 10},
          .group = first,
          .disabled = disabled};
}
// Fixed at y = 70 to 83, the gap between the input box, which ends at 68, and the result boxes,
// which start at 85.
ControlTemplate Button(int id, const char* caption, int x) {
  return {.id = id, .kind = ControlKind::PushButton, .text = caption, .rect = {x, 70, 40, 13}};
}
// One result line: the part's name, its value (a static text, "?" in the template) and unit.
void Output(std::vector<ControlTemplate>& c, int id, const char* name, const char* unit, int x,
            int y) {
  // The three pieces abut: name from x to x + 13, value to x + 41, unit to x + 50. With x = 7 the
  // edges are 7, 20, 48 and 57, inside a box ending at 59.
  c.push_back(Label(name, x, y, 13));
  c.push_back({.id = id, .kind = ControlKind::Static, .text = "?", .rect = {x + 13, y + 2, 28, 9}});
  c.push_back(Label(unit, x + 41, y, 9));
}

// The input part is one initialiser list; the results are appended afterwards because Output
// pushes three controls per call and returns nothing that could stand in the list.
std::vector<ControlTemplate> Controls() {
  std::vector<ControlTemplate> c = {
      Frame("输入参数", 3, 2, 233, 66),
      Label("低音分频点", 8, 12, 52),
      Number(Ids::IDC_WOOFER_FREQ, 61, 12, 32),
      Label("Hz", 95, 12, 10),
      Label("分频点阻抗", 107, 12, 52),
      Number(Ids::IDC_WOOFER_IMPEDANCE, 160, 12, 24),
      Label("Ω", 186, 12, 8),
      Label("中音分频点-低", 8, 25, 52),
      Number(Ids::IDC_MID_LOW_FREQ, 61, 25, 32),
      Label("Hz", 95, 25, 10),
      Label("分频点阻抗-低", 107, 25, 52),
      Number(Ids::IDC_MID_LOW_IMPEDANCE, 160, 25, 24),
      Label("Ω", 186, 25, 8),
      Label("中音分频点-高", 8, 38, 52),
      Number(Ids::IDC_MID_HIGH_FREQ, 61, 38, 32),
      Label("Hz", 95, 38, 10),
      Label("分频点阻抗-高", 107, 38, 52),
      Number(Ids::IDC_MID_HIGH_IMPEDANCE, 160, 38, 24),
      Label("Ω", 186, 38, 8),
      Label("高音分频点", 8, 51, 52),
      Number(Ids::IDC_TWEETER_FREQ, 61, 51, 32),
      Label("Hz", 95, 51, 10),
      Label("分频点阻抗", 107, 51, 52),
      Number(Ids::IDC_TWEETER_IMPEDANCE, 160, 51, 24),
      Label("Ω", 186, 51, 8),
      Frame("", 196, 10, 37, 55),
      Radio(Ids::IDC_SLOPE_6DB, "-6dB", 16, true, false),
      Radio(Ids::IDC_SLOPE_12DB, "-12dB", 28, false, false),
      Radio(Ids::IDC_SLOPE_18DB, "-18dB", 40, false, true),
      Radio(Ids::IDC_SLOPE_24DB, "-24dB", 52, false, true),
      {.id = Ids::IDC_POLARITY_NOTE,
       .kind = ControlKind::Edit,
       .rect = {8, 71, 100, 10},
       .readOnly = true,
       .border = false,
       .tabStop = false},
      Button(Ids::IDC_CALC, "计 算", 150),
      Button(Ids::IDC_SHOW_DIAGRAM, "显示图", 194),
  };
  // Result rows step by 13 from 95; the last, at 134, has its text at 136 to 145, inside boxes
  // that end at 147.
  c.push_back(Frame("低音", 3, 85, 56, 62));
  Output(c, Ids::IDC_C1, "C1=", "uF", 7, 95);
  Output(c, Ids::IDC_C2, "C2=", "uF", 7, 108);
  Output(c, Ids::IDC_L1, "L1=", "mH", 7, 121);
  Output(c, Ids::IDC_L2, "L2=", "mH", 7, 134);
  c.push_back(Frame("高音", 61, 85, 56, 62));
  Output(c, Ids::IDC_C3, "C3=", "uF", 65, 95);
  Output(c, Ids::IDC_C4, "C4=", "uF", 65, 108);
  Output(c, Ids::IDC_L3, "L3=", "mH", 65, 121);
  Output(c, Ids::IDC_L4, "L4=", "mH", 65, 134);
  // Wide enough for two result columns: the one at x = 123 ends at 173, the one at x = 180 ends at
  // 230, and the box at 236.
  c.push_back(Frame("中音", 119, 85, 117, 62));
  Output(c, Ids::IDC_C5, "C5=", "uF", 123, 95);
  Output(c, Ids::IDC_C6, "C6=", "uF", 123, 108);
  Output(c, Ids::IDC_C7, "C7=", "uF", 123, 121);
  Output(c, Ids::IDC_C8, "C8=", "uF", 123, 134);
  Output(c, Ids::IDC_L5, "L5=", "mH", 180, 95);
  Output(c, Ids::IDC_L6, "L6=", "mH", 180, 108);
  Output(c, Ids::IDC_L7, "L7=", "mH", 180, 121);
  Output(c, Ids::IDC_L8, "L8=", "mH", 180, 134);
  return c;
}

}  // namespace

const DialogTemplate& Crossover3Template() {
  // The explicit 239 by 150 leaves 3 units beyond the boxes, whose right and bottom edges are 236
  // and 147; a larger layout needs these raised too.
  static const DialogTemplate t = PageTemplate(Ids::IDD, Controls(), 239, 150);
  return t;
}

}  // namespace ohm::res
