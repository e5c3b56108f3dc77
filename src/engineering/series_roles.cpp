#include "engineering/series_roles.h"

#include <cstdio>
#include <iterator>

namespace ohm::eng {
namespace {

struct RoleRow {
  SeriesRole role;
  std::string_view key;
  std::string_view label;
  Rgb light;  // on white
  Rgb dark;   // on a dark field (#2b2b2b or darker)
};

// Hues far apart around the wheel, so that the three sections and their sum stay apart for a
// reader with a red-green weakness too (blue, green of a different lightness, orange, neutral).
constexpr RoleRow kRoles[] = {
    {SeriesRole::kResponse, "response", "频率响应", {0x7a, 0x3d, 0xb8}, {0xc5, 0x9b, 0xff}},
    {SeriesRole::kLow, "low", "低音", {0x1f, 0x63, 0xc6}, {0x74, 0xa9, 0xff}},
    {SeriesRole::kMid, "mid", "中音", {0x2e, 0x85, 0x40}, {0x6f, 0xcf, 0x7f}},
    {SeriesRole::kHigh, "high", "高音", {0xc8, 0x4e, 0x00}, {0xff, 0x9a, 0x50}},
    {SeriesRole::kSum, "sum", "合成", {0x33, 0x33, 0x33}, {0xe6, 0xe6, 0xe6}},
    {SeriesRole::kDriver, "driver", "单元阻抗", {0xc0, 0x39, 0x2b}, {0xff, 0x7a, 0x6b}},
    {SeriesRole::kDriverZobel, "driver+zobel", "加补偿后", {0x00, 0x7c, 0x87}, {0x4f, 0xd6, 0xe0}},
    {SeriesRole::kVoltage, "voltage", "电容电压", {0x8a, 0x6a, 0x00}, {0xf0, 0xc5, 0x3c}},
    {SeriesRole::kOther, "other", "曲线", {0x6e, 0x6e, 0x6e}, {0xb0, 0xb0, 0xb0}},
};

const RoleRow& RowOf(SeriesRole role) {
  for (const RoleRow& row : kRoles) {
    if (row.role == role) return row;
  }
  return kRoles[std::size(kRoles) - 1];
}

}  // namespace

SeriesRole RoleOf(std::string_view key) {
  for (const RoleRow& row : kRoles) {
    if (row.key == key && row.role != SeriesRole::kOther) return row.role;
  }
  return SeriesRole::kOther;
}

std::string_view RoleKey(SeriesRole role) { return RowOf(role).key; }

std::string_view RoleLabel(SeriesRole role) { return RowOf(role).label; }

Rgb RoleColour(SeriesRole role, Palette palette) {
  const RoleRow& row = RowOf(role);
  return palette == Palette::kDark ? row.dark : row.light;
}

Rgb MarkerColour(Palette palette) {
  return palette == Palette::kDark ? Rgb{0xff, 0x6f, 0xb0} : Rgb{0xb0, 0x00, 0x60};
}

double BandOpacity(Palette palette) { return palette == Palette::kDark ? 0.30 : 0.20; }

std::string HexColour(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
  return text;
}

}  // namespace ohm::eng
