// Template 160: the sine test-tone page. One column of settings, each label left of its field
// and the unit right of it, and the two buttons under them.
#include "res/ids/tone_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::TonePage;

namespace {

// Describes the tone settings as a constant control list, built on first use. The constants set
// the three columns: labels cover 48 to 84, fields 88 to 158, and units start at 162, leaving gaps
// of 4. The unit column is not computed from the others, so it has to be moved by hand when the
// fields move or widen.
constexpr int kLabelX = 48;
constexpr int kFieldX = 88;
constexpr int kFieldW = 70;
constexpr int kUnitX = 162;

ControlTemplate Label(const char* text, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {kLabelX, y + 2, 36, 9}};
}
ControlTemplate Unit(const char* text, int y) {
  return {.kind = ControlKind::Static, .text = text, .rect = {kUnitX, y + 2, 20, 9}};
}
// The entries come in by value and are moved into the control, which saves a second copy of the
// strings.
ControlTemplate List(int id, int y, std::vector<std::string> items) {
  return {.id = id,
          .kind = ControlKind::ComboBox,
          .rect = {kFieldX, y, kFieldW, 12},
          .items = std::move(items)};
}

// Both buttons share the row at y 110; at x 72 and 128 they stand 16 units apart, as 72 + 40 =
// 112.
ControlTemplate Button(int id, const char* caption, int x) {
  return {.id = id, .kind = ControlKind::PushButton, .text = caption, .rect = {x, 110, 40, 14}};
}

}  // namespace

const DialogTemplate& ToneTemplate() {
  static const DialogTemplate t = PageTemplate(
      Ids::IDD,
      {
          Label("波形频率", 22),
          {.id = Ids::IDC_FREQUENCY, .kind = ControlKind::Edit, .rect = {kFieldX, 22, kFieldW, 12}},
          Unit("Hz", 22),
          Label("选择声道", 42),
          List(Ids::IDC_CHANNELS, 42, {"单声道", "双声道"}),
          Label("采样精度", 62),
          List(Ids::IDC_BITS, 62, {"8", "16", "20", "24", "32"}),
          Unit("BIT", 62),
          Label("采样频率", 82),
          List(Ids::IDC_RATE, 82, {"11025", "22050", "32000", "44100", "48000", "96000", "192000"}),
          Button(Ids::IDC_START, "输 出", 72),
          Button(Ids::IDC_STOP, "关 闭", 128),
      });
  return t;
}

}  // namespace ohm::res
