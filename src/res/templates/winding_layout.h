// The layout both transformer pages share: an eight-column grid of the secondaries (a column of
// row labels, eight value columns "组1" to "组8", a unit column) and single values set out in
// aligned columns of label, field and unit.
#pragma once

#include <array>
#include <vector>

#include "dialog/dialog_template.h"

namespace ohm::res::winding_layout {

// The secondary grid: a column of row labels, eight value columns, a unit column.
inline constexpr int kRowLabelX = 6;
inline constexpr int kRowLabelW = 32;
inline constexpr int kFirstColumnX = 40;
inline constexpr int kColumnPitch = 23;
inline constexpr int kCellW = 22;
inline constexpr int kRowUnitX = 225;
inline constexpr int kCellH = 11;

inline void AddText(std::vector<ControlTemplate>& out, const char* text, int x, int y, int w,
                    TextAlign align = TextAlign::Left) {
  out.push_back({.kind = ControlKind::Static, .text = text, .rect = {x, y, w, 9}, .align = align});
}

inline void AddColumnHeads(std::vector<ControlTemplate>& out, int y) {
  static constexpr const char* kHeads[] = {"组1", "组2", "组3", "组4", "组5", "组6", "组7", "组8"};
  for (int i = 0; i < 8; ++i) {
    AddText(out, kHeads[i], kFirstColumnX + i * kColumnPitch, y, kCellW, TextAlign::Center);
  }
}

inline void AddGridRow(std::vector<ControlTemplate>& out, const char* label,
                       const std::array<int, 8>& ids, const char* unit, int y, bool readOnly) {
  AddText(out, label, kRowLabelX, y + 1, kRowLabelW);
  for (int i = 0; i < 8; ++i) {
    out.push_back({.id = ids[i],
                   .kind = ControlKind::Edit,
                   .rect = {kFirstColumnX + i * kColumnPitch, y, kCellW, kCellH},
                   .readOnly = readOnly});
  }
  AddText(out, unit, kRowUnitX, y + 1, 11);
}

// One single value: label, field and unit at the column's three offsets.
struct Column {
  int x;  // the label
  int labelW;
  int fieldX;
  int fieldW;
  int unitX;
  int unitW;
};

inline void AddValue(std::vector<ControlTemplate>& out, const Column& c, const char* label, int id,
                     const char* unit, int y, bool readOnly) {
  AddText(out, label, c.x, y + 1, c.labelW);
  out.push_back({.id = id,
                 .kind = ControlKind::Edit,
                 .rect = {c.fieldX, y, c.fieldW, kCellH},
                 .readOnly = readOnly});
  if (*unit != '\0') AddText(out, unit, c.unitX, y + 1, c.unitW);
}

// The two boxes of a transformer page as far as both pages share them: the inputs box with the
// column heads and the secondaries' voltages and currents, and the results box with their turns
// and wire sizes. Each page adds its single values under the grid. `PageIds` is the page's ids
// struct; both pages name the grid rows alike.
template <typename PageIds>
void AddSecondaryInputs(std::vector<ControlTemplate>& out) {
  out.push_back({.kind = ControlKind::GroupBox, .text = "输入参数", .rect = {2, 0, 236, 82}});
  AddColumnHeads(out, 12);
  AddGridRow(out, "次级电压", PageIds::IDC_SECONDARY_VOLTS, "V", 20, false);
  AddGridRow(out, "次级电流", PageIds::IDC_SECONDARY_AMPS, "A", 31, false);
}

template <typename PageIds>
void AddSecondaryResults(std::vector<ControlTemplate>& out) {
  out.push_back({.kind = ControlKind::GroupBox, .text = "计算结果", .rect = {2, 82, 236, 68}});
  AddColumnHeads(out, 94);
  AddGridRow(out, "次级匝数", PageIds::IDC_SECONDARY_TURNS, "T", 102, true);
  AddGridRow(out, "次级线径", PageIds::IDC_SECONDARY_WIRE, "mm", 113, true);
}

}  // namespace ohm::res::winding_layout
