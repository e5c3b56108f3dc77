// Template 155: the EI-core transformer page. Two group boxes, inputs above results; each opens
// with an eight-column grid of the secondaries (columns "组1" to "组8", row labels on the left,
// the row's unit on the right), followed by the single values in three aligned columns. The
// correction factor sits beside its check box and starts disabled.
#include "res/ids/ei_transformer_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"
#include "res/templates/winding_layout.h"

namespace ohm::res {

using Ids = ids::EiTransformerPage;

namespace {

using namespace winding_layout;

std::vector<ControlTemplate> Controls() {
  std::vector<ControlTemplate> out;

  AddSecondaryInputs<Ids>(out);

  constexpr Column kMains{6, 31, 38, 24, 63, 9};
  constexpr Column kCore{75, 38, 114, 22, 137, 20};
  constexpr Column kCompensation{160, 45, 206, 22, 229, 0};
  AddValue(out, kMains, "初级电压", Ids::IDC_PRIMARY_VOLTS, "V", 44, false);
  AddValue(out, kCore, "硅钢片舌宽", Ids::IDC_TONGUE_WIDTH, "mm", 44, false);
  AddValue(out, kCompensation, "初级补偿系数", Ids::IDC_PRIMARY_COMPENSATION, "", 44, false);
  AddValue(out, kMains, "工作频率", Ids::IDC_FREQUENCY, "Hz", 56, false);
  AddValue(out, kCore, "电流密度", Ids::IDC_CURRENT_DENSITY, "A/mm²", 56, false);
  AddValue(out, kCompensation, "次级补偿系数", Ids::IDC_SECONDARY_COMPENSATION, "", 56, false);
  AddValue(out, kMains, "磁通密度", Ids::IDC_FLUX, "Gs", 68, false);
  out.push_back({.id = Ids::IDC_USE_CORRECTION,
                 .kind = ControlKind::CheckBox,
                 .text = "额定功率P修正系数",
                 .rect = {kCore.x, 69, 84, 10}});
  out.push_back({.id = Ids::IDC_CORRECTION, .kind = ControlKind::Edit,
                 .rect = {160, 68, 24, kCellH},
                 .disabled = true});
  out.push_back(
      {.id = Ids::IDC_CALC, .kind = ControlKind::PushButton, .text = "计 算",
       .rect = {199, 68, 35, 12}});

  AddSecondaryResults<Ids>(out);

  constexpr Column kPrimary{6, 31, 38, 28, 67, 8};
  constexpr Column kStack{78, 38, 117, 28, 146, 9};
  constexpr Column kRating{159, 36, 195, 28, 224, 12};
  AddValue(out, kPrimary, "初级电流", Ids::IDC_PRIMARY_CURRENT, "A", 126, true);
  AddValue(out, kStack, "硅钢片叠厚", Ids::IDC_STACK_THICKNESS, "mm", 126, true);
  AddValue(out, kRating, "额定功率P", Ids::IDC_RATED_POWER, "W", 126, true);
  AddValue(out, kPrimary, "初级匝数", Ids::IDC_PRIMARY_TURNS, "T", 138, true);
  AddValue(out, kStack, "初级线径", Ids::IDC_PRIMARY_WIRE, "mm", 138, true);
  AddValue(out, kRating, "匝数比", Ids::IDC_TURNS_PER_VOLT, "T/V", 138, true);
  return out;
}

}  // namespace

const DialogTemplate& EiTransformerTemplate() {
  static const DialogTemplate t = PageTemplate(Ids::IDD, Controls());
  return t;
}

}  // namespace ohm::res
