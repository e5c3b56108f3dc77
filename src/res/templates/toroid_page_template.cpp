// Template 150: the toroidal transformer page. Two group boxes, inputs above results; each opens
// with an eight-column grid of the secondaries (columns "组1" to "组8", row labels on the left,
// the row's unit on the right), followed by the single values in three aligned columns.
#include "res/ids/toroid_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"
#include "res/templates/winding_layout.h"

namespace ohm::res {

using Ids = ids::ToroidPage;

namespace {

using namespace winding_layout;

std::vector<ControlTemplate> Controls() {
  std::vector<ControlTemplate> out;

  AddSecondaryInputs<Ids>(out);

  constexpr Column kCore{6, 24, 31, 22, 54, 9};
  constexpr Column kMains{67, 31, 99, 24, 124, 9};
  constexpr Column kWinding{136, 31, 169, 22, 192, 20};
  AddValue(out, kCore, "外直径", Ids::IDC_OUTER_DIAMETER, "mm", 44, false);
  AddValue(out, kMains, "磁通密度", Ids::IDC_FLUX, "Gs", 44, false);
  AddValue(out, kWinding, "电流密度", Ids::IDC_CURRENT_DENSITY, "A/mm²", 44, false);
  AddValue(out, kCore, "内直径", Ids::IDC_INNER_DIAMETER, "mm", 56, false);
  AddValue(out, kMains, "初级电压", Ids::IDC_PRIMARY_VOLTS, "V", 56, false);
  AddValue(out, kWinding, "叠片系数", Ids::IDC_STACKING, "", 56, false);
  AddValue(out, kCore, "高度", Ids::IDC_HEIGHT, "mm", 68, false);
  AddValue(out, kMains, "频率", Ids::IDC_FREQUENCY, "Hz", 68, false);
  AddText(out, "铁芯", kWinding.x, 69, kWinding.labelW);
  out.push_back({.id = Ids::IDC_GRADE,
                 .kind = ControlKind::ComboBox,
                 .rect = {kWinding.fieldX, 68, 32, 12},
                 .items = {"未知", "A级", "B级"}});
  out.push_back(
      {.id = Ids::IDC_CALC, .kind = ControlKind::PushButton, .text = "计  算",
       .rect = {204, 68, 31, 12}});

  AddSecondaryResults<Ids>(out);

  constexpr Column kPrimary{6, 31, 38, 26, 65, 9};
  constexpr Column kRatio{76, 38, 115, 28, 144, 13};
  constexpr Column kPower{160, 30, 191, 34, 226, 8};
  AddValue(out, kPrimary, "初级线径", Ids::IDC_PRIMARY_WIRE, "mm", 126, true);
  AddValue(out, kRatio, "初级匝数比", Ids::IDC_PRIMARY_TURNS_PER_VOLT, "T/V", 126, true);
  AddValue(out, kPower, "额定功率", Ids::IDC_RATED_POWER, "W", 126, true);
  AddValue(out, kPrimary, "初级匝数", Ids::IDC_PRIMARY_TURNS, "T", 138, true);
  AddValue(out, kRatio, "次级匝数比", Ids::IDC_SECONDARY_TURNS_PER_VOLT, "T/V", 138, true);
  AddValue(out, kPower, "次级功率", Ids::IDC_SECONDARY_POWER, "W", 138, true);
  return out;
}

}  // namespace

const DialogTemplate& ToroidTemplate() {
  static const DialogTemplate t = PageTemplate(Ids::IDD, Controls());
  return t;
}

}  // namespace ohm::res
