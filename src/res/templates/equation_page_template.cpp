// Template 142: the equation solver. Two group boxes; in each the coefficient fields stand in
// the equation as it reads (a X² + b X + c = 0), the results to the right, the compute button
// under the equation.
#include "res/ids/equation_page_ids.h"
#include "res/page_template.h"
#include "res/templates.h"

namespace ohm::res {

using Ids = ids::EquationPage;

namespace {

// Small texts between the fields ("X", "+", "=", "0"), centred in their few units.
ControlTemplate Sign(const char* text, int x, int y) {
  return {.kind = ControlKind::Static,
          .text = text,
          .rect = {x, y + 2, 6, 9},
          .align = TextAlign::Center};
}
ControlTemplate Coefficient(int id, int x, int y) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {x, y, 32, 12}};
}
ControlTemplate ResultLabel(const char* text, int y) {
  return {.kind = ControlKind::Static,
          .text = text,
          .rect = {163, y + 2, 14, 9},
          .align = TextAlign::Right};
}
ControlTemplate Result(int id, int y) {
  return {.id = id, .kind = ControlKind::Edit, .rect = {178, y, 50, 12}, .readOnly = true};
}
ControlTemplate Button(int id, int y) {
  return {.id = id, .kind = ControlKind::PushButton, .text = "计 算", .rect = {128, y, 32, 13}};
}
ControlTemplate Frame(const char* caption, int y, int h) {
  return {.kind = ControlKind::GroupBox, .text = caption, .rect = {7, y, 226, h}};
}

// One row "field X + field Y + field = 0" of the linear system.
void LinearRow(std::vector<ControlTemplate>& controls, int a, int b, int c, int y) {
  controls.push_back(Coefficient(a, 12, y));
  controls.push_back(Sign("X", 46, y));
  controls.push_back(Sign("+", 55, y));
  controls.push_back(Coefficient(b, 63, y));
  controls.push_back(Sign("Y", 97, y));
  controls.push_back(Sign("+", 106, y));
  controls.push_back(Coefficient(c, 114, y));
  controls.push_back(Sign("=", 148, y));
  controls.push_back(Sign("0", 154, y));
}

std::vector<ControlTemplate> Controls() {
  constexpr int kQuadRow = 20;
  std::vector<ControlTemplate> c = {
      Frame("一元二次方程", 6, 52),
      Coefficient(Ids::IDC_QUAD_A, 12, kQuadRow),
      Sign("X", 45, kQuadRow),
      // The exponent of X², raised above the line.
      {.kind = ControlKind::Static, .text = "2", .rect = {51, kQuadRow - 2, 5, 9}},
      Sign("+", 56, kQuadRow),
      Coefficient(Ids::IDC_QUAD_B, 63, kQuadRow),
      Sign("X", 97, kQuadRow),
      Sign("+", 106, kQuadRow),
      Coefficient(Ids::IDC_QUAD_C, 114, kQuadRow),
      Sign("=", 148, kQuadRow),
      Sign("0", 154, kQuadRow),
      Button(Ids::IDC_QUAD_CALC, 38),
      ResultLabel("X1=", kQuadRow),
      Result(Ids::IDC_QUAD_X1, kQuadRow),
      ResultLabel("X2=", 38),
      Result(Ids::IDC_QUAD_X2, 38),
      Frame("二元一次方程", 66, 76),
  };
  constexpr int kFirstRow = 82;
  constexpr int kSecondRow = 100;
  LinearRow(c, Ids::IDC_LIN_A1, Ids::IDC_LIN_B1, Ids::IDC_LIN_C1, kFirstRow);
  LinearRow(c, Ids::IDC_LIN_A2, Ids::IDC_LIN_B2, Ids::IDC_LIN_C2, kSecondRow);
  c.push_back(Button(Ids::IDC_LIN_CALC, 121));
  c.push_back(ResultLabel("X=", kFirstRow));
  c.push_back(Result(Ids::IDC_LIN_X, kFirstRow));
  c.push_back(ResultLabel("Y=", kSecondRow));
  c.push_back(Result(Ids::IDC_LIN_Y, kSecondRow));
  return c;
}

}  // namespace

const DialogTemplate& EquationTemplate() {
  static const DialogTemplate t = PageTemplate(Ids::IDD, Controls());
  return t;
}

}  // namespace ohm::res
