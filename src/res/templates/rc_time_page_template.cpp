// Template 159: RC charge and discharge. The charge calculator on the left with the note under
// it; the circuit picture at the top right with the discharge calculator under it. Every row
// is a label, a field and its unit; the time field starts as an output.
#include "res/ids/rc_time_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::RcTimePage;

namespace {

// Column offsets inside a calculator's group box, from its left edge.
constexpr int kLabelDx = 3;
constexpr int kFieldDx = 45;
constexpr int kUnitDx = 86;

ControlTemplate Label(const char* text, int left, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {left + kLabelDx, y + 2, 42, 9}};
}
ControlTemplate Number(int id, int left, int y, bool readOnly = false) {
  return {.id = id,
          .kind = ControlKind::Edit,
          .rect = {left + kFieldDx, y, 40, 12},
          .readOnly = readOnly};
}
ControlTemplate Volts(int left, int y) {
  return {.kind = ControlKind::Static, .text = "V", .rect = {left + kUnitDx + 2, y + 2, 8, 9}};
}
ControlTemplate Units(int id, int left, int y, const std::vector<std::string>& items,
                      bool disabled = false) {
  return {.id = id,
          .kind = ControlKind::ComboBox,
          .rect = {left + kUnitDx, y, 29, 12},
          .disabled = disabled,
          .items = items};
}
ControlTemplate FindUc(int id, int left, int y) {
  return {.id = id,
          .kind = ControlKind::CheckBox,
          .text = "算瞬间电压UC",
          .rect = {left + kLabelDx, y + 1, 64, 10}};
}
ControlTemplate Button(int id, int left, int y) {
  return {.id = id,
          .kind = ControlKind::PushButton,
          .text = "计 算",
          .rect = {left + 83, y, 32, 13}};
}

constexpr int kPitch = 13;  // one row: a 12-unit field and a little air

std::vector<ControlTemplate> Controls() {
  constexpr int kCharge = 1;       // left edge of the charge group
  constexpr int kDischarge = 121;  // left edge of the discharge group
  std::vector<ControlTemplate> c;

  // Charge: U, UC, UCo, C, R, t.
  constexpr int kChargeTop = 2;
  int y = kChargeTop + 10;
  c.push_back({.kind = ControlKind::GroupBox,
               .text = "充电",
               .rect = {kCharge, kChargeTop, 118, 105}});
  c.push_back(Label("补偿电压U", kCharge, y));
  c.push_back(Number(Ids::IDC_CHARGE_U, kCharge, y));
  c.push_back(Volts(kCharge, y));
  y += kPitch;
  c.push_back(Label("瞬间电压UC", kCharge, y));
  c.push_back(Number(Ids::IDC_CHARGE_UC, kCharge, y));
  c.push_back(Volts(kCharge, y));
  y += kPitch;
  c.push_back(Label("初始电压UCo", kCharge, y));
  c.push_back(Number(Ids::IDC_CHARGE_UCO, kCharge, y));
  c.push_back(Volts(kCharge, y));
  y += kPitch;
  c.push_back(Label("电容C", kCharge, y));
  c.push_back(Number(Ids::IDC_CHARGE_C, kCharge, y));
  c.push_back(Units(Ids::IDC_CHARGE_C_UNIT, kCharge, y, kFaradUnits));
  y += kPitch;
  c.push_back(Label("电阻R", kCharge, y));
  c.push_back(Number(Ids::IDC_CHARGE_R, kCharge, y));
  c.push_back(Units(Ids::IDC_CHARGE_R_UNIT, kCharge, y, kOhmUnits));
  y += kPitch;
  c.push_back(Label("时间t", kCharge, y));
  c.push_back(Number(Ids::IDC_CHARGE_T, kCharge, y, true));
  c.push_back(Units(Ids::IDC_CHARGE_T_UNIT, kCharge, y, kSecondUnits, true));
  y += kPitch + 3;
  c.push_back(FindUc(Ids::IDC_CHARGE_FIND_UC, kCharge, y));
  c.push_back(Button(Ids::IDC_CHARGE_CALC, kCharge, y - 1));

  c.push_back({.kind = ControlKind::Static,
               .text = "注:\n"
                       "UCo为电容两端初始电压\n"
                       "UC为时间t后电容两端的瞬间电压\n"
                       "t为到达UC时所经过的时间",
               .rect = {kCharge + 3, 110, 114, 38}});

  c.push_back({.id = Ids::IDC_PICTURE,
               .kind = ControlKind::Picture,
               .rect = {kDischarge + 1, 3, 116, 50},
               .resource = 161});

  // Discharge: UC, UCo, C, R, t.
  constexpr int kDischargeTop = 56;
  y = kDischargeTop + 10;
  c.push_back({.kind = ControlKind::GroupBox,
               .text = "放电",
               .rect = {kDischarge, kDischargeTop, 118, 92}});
  c.push_back(Label("瞬间电压UC", kDischarge, y));
  c.push_back(Number(Ids::IDC_DISCHARGE_UC, kDischarge, y));
  c.push_back(Volts(kDischarge, y));
  y += kPitch;
  c.push_back(Label("初始电压UCo", kDischarge, y));
  c.push_back(Number(Ids::IDC_DISCHARGE_UCO, kDischarge, y));
  c.push_back(Volts(kDischarge, y));
  y += kPitch;
  c.push_back(Label("电容C", kDischarge, y));
  c.push_back(Number(Ids::IDC_DISCHARGE_C, kDischarge, y));
  c.push_back(Units(Ids::IDC_DISCHARGE_C_UNIT, kDischarge, y, kFaradUnits));
  y += kPitch;
  c.push_back(Label("电阻R", kDischarge, y));
  c.push_back(Number(Ids::IDC_DISCHARGE_R, kDischarge, y));
  c.push_back(Units(Ids::IDC_DISCHARGE_R_UNIT, kDischarge, y, kOhmUnits));
  y += kPitch;
  c.push_back(Label("时间t", kDischarge, y));
  c.push_back(Number(Ids::IDC_DISCHARGE_T, kDischarge, y, true));
  c.push_back(Units(Ids::IDC_DISCHARGE_T_UNIT, kDischarge, y, kSecondUnits, true));
  y += kPitch + 3;
  c.push_back(FindUc(Ids::IDC_DISCHARGE_FIND_UC, kDischarge, y));
  c.push_back(Button(Ids::IDC_DISCHARGE_CALC, kDischarge, y - 1));
  return c;
}

}  // namespace

const DialogTemplate& RcTimeTemplate() {
  static const DialogTemplate t = PageTemplate(Ids::IDD, Controls());
  return t;
}

}  // namespace ohm::res
