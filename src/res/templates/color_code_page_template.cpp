// Template 133: the resistor colour code. The reading's radios and the reverse-lookup box at the
// top left, the colour legend at the top right; four rows of ten colour radios, each in its
// group box; at the bottom the tolerance band, the value with its unit, the tolerance and the
// compute button.
#include <array>

#include "res/ids/color_code_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::ColorCodePage;

namespace {

constexpr std::array<const char*, 10> kDigitColours = {"黑", "棕", "红", "橙", "黄",
                                                       "绿", "蓝", "紫", "灰", "白"};
constexpr std::array<const char*, 10> kMultiplierColours = {"黑", "棕", "红", "橙", "黄",
                                                            "绿", "蓝", "紫", "金", "银"};

// The legend's colours, left to right as the picture shows them.
constexpr std::array<const char*, 10> kLegendColours = {"白", "灰", "紫", "蓝", "绿",
                                                        "黄", "橙", "红", "棕", "黑"};
constexpr int kLegendLeft = 125;
constexpr int kLegendPitch = 11;

// A band: its group box, then its ten radios in one group.
constexpr int kRowPitch = 23;
constexpr int kRadioPitch = 22;

void Band(std::vector<ControlTemplate>& c, int frameId, const char* caption, int firstRadio,
          const std::array<const char*, 10>& colours, int y) {
  c.push_back(
      {.id = frameId, .kind = ControlKind::GroupBox, .text = caption, .rect = {4, y, 232, 22}});
  for (int i = 0; i < 10; ++i) {
    c.push_back({.id = firstRadio + i,
                 .kind = ControlKind::RadioButton,
                 .text = colours[static_cast<std::size_t>(i)],
                 .rect = {10 + kRadioPitch * i, y + 11, 20, 10},
                 .group = i == 0});
  }
}

std::vector<ControlTemplate> Controls() {
  std::vector<ControlTemplate> c = {
      {.id = Ids::IDC_FIVE_BANDS,
       .kind = ControlKind::RadioButton,
       .text = "5环",
       .rect = {8, 8, 30, 10},
       .group = true},
      {.id = Ids::IDC_FOUR_BANDS, .kind = ControlKind::RadioButton, .text = "4环",
       .rect = {40, 8, 30, 10}},
      {.id = Ids::IDC_REVERSE, .kind = ControlKind::CheckBox, .text = "反查",
       .rect = {76, 8, 34, 10}},
      // The legend: ten swatches on a pitch of kLegendPitch units (the picture is wider for
      // its height than the rectangle in any face, so it is drawn to the rectangle's width),
      // and under each its colour's name, centred on the swatch.
      {.id = Ids::IDC_LEGEND,
       .kind = ControlKind::Picture,
       .rect = {kLegendLeft, 3, 10 * kLegendPitch, 12},
       .resource = 134},
  };
  for (int i = 0; i < 10; ++i) {
    c.push_back({.kind = ControlKind::Static,
                 .text = kLegendColours[static_cast<std::size_t>(i)],
                 .rect = {kLegendLeft + kLegendPitch * i, 16, kLegendPitch, 9},
                 .align = TextAlign::Center});
  }
  const int top = 27;
  Band(c, Ids::IDC_ROW1_FRAME, "环一", Ids::IDC_ROW1_FIRST, kDigitColours, top);
  Band(c, Ids::IDC_ROW2_FRAME, "环二", Ids::IDC_ROW2_FIRST, kDigitColours, top + kRowPitch);
  Band(c, Ids::IDC_ROW3_FRAME, "环三", Ids::IDC_ROW3_FIRST, kDigitColours, top + 2 * kRowPitch);
  Band(c, Ids::IDC_ROW4_FRAME, "环四", Ids::IDC_ROW4_FIRST, kMultiplierColours, top + 3 * kRowPitch);

  const int bottom = top + 4 * kRowPitch + 1;  // the tolerance band's box
  const int row = bottom + 11;                 // its radios and the fields beside it
  c.push_back({.id = Ids::IDC_TOLERANCE_FRAME,
               .kind = ControlKind::GroupBox,
               .text = "环五",
               .rect = {4, bottom, 52, 27}});
  c.push_back({.id = Ids::IDC_TOLERANCE_FIRST,
               .kind = ControlKind::RadioButton,
               .text = "棕",
               .rect = {10, row, 20, 10},
               .group = true});
  c.push_back({.id = Ids::IDC_TOLERANCE_SILVER,
               .kind = ControlKind::RadioButton,
               .text = "银",
               .rect = {32, row, 20, 10},
               .hidden = true});
  c.push_back({.kind = ControlKind::Static, .text = "阻值=", .rect = {61, row + 1, 20, 9}});
  c.push_back(
      {.id = Ids::IDC_VALUE, .kind = ControlKind::Edit, .rect = {81, row - 1, 50, 12},
       .readOnly = true});
  c.push_back({.id = Ids::IDC_UNIT,
               .kind = ControlKind::ComboBox,
               .rect = {133, row - 1, 30, 12},
               .disabled = true,
               .items = kOhmUnits});
  c.push_back(
      {.id = Ids::IDC_TOLERANCE_LABEL, .kind = ControlKind::Static, .text = "精度1%",
       .rect = {167, row + 1, 32, 9}});
  c.push_back({.id = Ids::IDC_CALC,
               .kind = ControlKind::PushButton,
               .text = "计 算",
               .rect = {202, row - 2, 32, 13}});
  return c;
}

}  // namespace

const DialogTemplate& ColorCodeTemplate() {
  static const DialogTemplate t = PageTemplate(Ids::IDD, Controls());
  return t;
}

}  // namespace ohm::res
