// Template 148: the differential second-order low-pass. The response radios, the seven values
// (gain, frequency, the two capacitors with their units, the three resistors with their unit
// boxes), the reverse check box and the compute button on the left; the schematic on the
// right; the note across the bottom.
#include "res/ids/diff_lpf_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::DiffLpfPage;

namespace {

// Index 0 is Ω and index 1 is KΩ, so code that selects by index depends on this order. The vector
// is built during static initialisation, so DiffLpfTemplate must not be called from another source
// file's static initialiser.
const std::vector<std::string> kOhmOrKiloOhm = {"Ω", "KΩ"};

constexpr int kRow0 = 26;
// A step of 13 leaves one unit between the 12-unit fields. Row(6) is 26 + 6 * 13 = 104, so the
// last field ends at 116, just above the compute button at 118; a step of 14 would make them
// overlap.
constexpr int kRowStep = 13;
constexpr int Row(int n) { return kRow0 + n * kRowStep; }

// Takes an id because some labels have one of their own, while the F and R1 labels pass
// IDC_STATIC. The text ends at x = 31, one unit before the field.
ControlTemplate Label(int id, const char* text, int y) {
  return {.id = id, .kind = ControlKind::Static, .text = text, .rect = {7, y + 2, 24, 9}};
}
ControlTemplate Number(int id, int y, bool disabled = false) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {32, y, 48, 12}, .disabled = disabled};
}
ControlTemplate Unit(const char* text, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {83, y + 2, 24, 9}};
}
// Shares its left edge, 83, with the plain Unit text, so both kinds line up in one column. It ends
// at 111, level with the right edge of the response box and five units clear of the schematic.
ControlTemplate UnitBox(int id, int y) {
  return {.id = id,
          .kind = ControlKind::ComboBox,
          .rect = {83, y, 28, 12},
          .disabled = true,
          .items = kOhmOrKiloOhm};
}

}  // namespace

// The three resistor fields and their unit boxes start disabled, while gain, frequency and both
// capacitors start enabled. No radio or check box is given an initial state here.
const DialogTemplate& DiffLpfTemplate() {
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          {.kind = ControlKind::GroupBox, .rect = {7, 3, 104, 20}},
          {.id = Ids::IDC_BUTTERWORTH,
           .kind = ControlKind::RadioButton,
           .text = "巴特沃斯",
           .rect = {12, 10, 46, 10},
           .group = true},
          {.id = Ids::IDC_BESSEL, .kind = ControlKind::RadioButton, .text = "贝塞尔",
           .rect = {62, 10, 44, 10}},
          Label(Ids::IDC_GAIN_LABEL, "增益=", Row(0)),
          Number(Ids::IDC_GAIN, Row(0)),
          Label(IDC_STATIC, " F =", Row(1)),
          Number(Ids::IDC_FREQUENCY, Row(1)),
          Unit("KHz", Row(1)),
          Label(Ids::IDC_C5_LABEL, " C5=", Row(2)),
          Number(Ids::IDC_C5, Row(2)),
          Unit("pF", Row(2)),
          Label(Ids::IDC_C2_LABEL, " C2=", Row(3)),
          Number(Ids::IDC_C2, Row(3)),
          Unit("pF", Row(3)),
          Label(IDC_STATIC, " R1=", Row(4)),
          Number(Ids::IDC_R1, Row(4), true),
          UnitBox(Ids::IDC_R1_UNIT, Row(4)),
          Label(Ids::IDC_R3_LABEL, " R3=", Row(5)),
          Number(Ids::IDC_R3, Row(5), true),
          UnitBox(Ids::IDC_R3_UNIT, Row(5)),
          Label(Ids::IDC_R4_LABEL, " R4=", Row(6)),
          Number(Ids::IDC_R4, Row(6), true),
          UnitBox(Ids::IDC_R4_UNIT, Row(6)),
          {.id = Ids::IDC_REVERSE, .kind = ControlKind::CheckBox, .text = "反算F",
           .rect = {9, 120, 40, 10}},
          {.id = Ids::IDC_CALC, .kind = ControlKind::PushButton, .text = "计 算",
           .rect = {62, 118, 40, 14}},
          {.id = Ids::IDC_PICTURE, .kind = ControlKind::Picture, .rect = {116, 3, 118, 128},
           .resource = 149},
          {.kind = ControlKind::Static,
           .text = "1uF=1000nF=1000000pF(可用科学计数法输入,如:1000=1e+3)",
           .rect = {7, 137, 226, 10}},
      });
  return t;
}

}  // namespace ohm::res
