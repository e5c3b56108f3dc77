#include "app/page_text.h"

#include <algorithm>
#include <vector>

#include "dialog/dialog.h"

namespace ohm {
namespace {

// A field: an edit, or a label the program writes (a result).
bool IsValue(const ControlState& control) {
  const ControlTemplate& tpl = *control.tpl;
  if (tpl.kind == ControlKind::Edit) return !tpl.multiLine;
  return tpl.kind == ControlKind::Static && tpl.id != IDC_STATIC && !tpl.notify;
}

// Labels and units are plain texts and the unit lists beside a field.
bool IsCaption(const ControlState& control) {
  return control.kind() == ControlKind::Static || control.kind() == ControlKind::ComboBox;
}

// Side by side: the two rectangles share at least half the height of the lower one.
bool SameRow(const DluRect& a, const DluRect& b) {
  const int overlap = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return overlap * 2 >= std::min(a.h, b.h);
}

std::string Shown(const ControlState& control) {
  if (control.kind() == ControlKind::ComboBox) {
    const bool picked =
        control.selection >= 0 && control.selection < static_cast<int>(control.items.size());
    return picked ? control.items[control.selection] : std::string();
  }
  return control.text;
}

struct Line {
  DluRect at;
  std::string text;
};

void SortByPlace(std::vector<Line>& lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
    if (!SameRow(a.at, b.at)) return a.at.y < b.at.y;
    return a.at.x < b.at.x;
  });
}

std::string Join(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) text += line.text + "\n";
  return text;
}

}  // namespace

std::string PageText(const CDialog& page) {
  std::vector<const ControlState*> shown;
  for (const ControlState& control : page.Controls()) {
    if (control.visible) shown.push_back(&control);
  }
  std::vector<const ControlState*> values;
  for (const ControlState* control : shown) {
    if (IsValue(*control)) values.push_back(control);
  }
  std::vector<Line> lines;
  if (values.empty()) {
    for (const ControlState* control : shown) {
      const bool text = control->kind() == ControlKind::Static ||
                        control->kind() == ControlKind::RichEdit ||
                        control->kind() == ControlKind::Edit;
      if (text && !control->text.empty()) lines.push_back(Line{control->tpl->rect, control->text});
    }
    SortByPlace(lines);
    return Join(lines);
  }
  // A list on a row of its own (a choice such as the box proportions) is a field too.
  for (const ControlState* control : shown) {
    if (control->kind() != ControlKind::ComboBox) continue;
    const bool besideValue = std::any_of(values.begin(), values.end(), [&](const auto* value) {
      return SameRow(value->tpl->rect, control->tpl->rect) &&
             value->tpl->rect.x < control->tpl->rect.x;
    });
    if (!besideValue) values.push_back(control);
  }
  // A caption right after a field (a few units away) is its unit; the nearest other caption to
  // the left of a field, with no field between, is its label.
  auto between = [&](const ControlState* value, int from, int to) {
    return std::any_of(values.begin(), values.end(), [&](const ControlState* other) {
      const DluRect& o = other->tpl->rect;
      return other != value && SameRow(o, value->tpl->rect) && o.x > from && o.x < to;
    });
  };
  std::vector<const ControlState*> units(values.size(), nullptr);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const DluRect& v = values[i]->tpl->rect;
    if (values[i]->kind() == ControlKind::ComboBox) continue;
    for (const ControlState* other : shown) {
      const DluRect& o = other->tpl->rect;
      if (!IsCaption(*other) || IsValue(*other) || !SameRow(o, v)) continue;
      const int gap = o.x - (v.x + v.w);
      if (gap < -2 || gap > 6 || between(values[i], v.x, o.x)) continue;
      if (units[i] == nullptr || o.x < units[i]->tpl->rect.x) units[i] = other;
    }
  }
  auto isUnit = [&](const ControlState* control) {
    return std::find(units.begin(), units.end(), control) != units.end();
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    const DluRect& v = values[i]->tpl->rect;
    const ControlState* label = nullptr;
    for (const ControlState* other : shown) {
      const DluRect& o = other->tpl->rect;
      const bool caption = IsCaption(*other) || other->kind() == ControlKind::CheckBox ||
                           other->kind() == ControlKind::RadioButton;
      if (!caption || IsValue(*other) || isUnit(other) || !SameRow(o, v)) continue;
      if (o.x + o.w > v.x + 2 || between(values[i], o.x, v.x)) continue;
      if (label == nullptr || o.x > label->tpl->rect.x) label = other;
    }
    std::string text;
    for (const ControlState* part : {label, values[i], units[i]}) {
      if (part == nullptr) continue;
      const std::string piece = Shown(*part);
      if (piece.empty()) continue;
      if (!text.empty()) text += ' ';
      text += piece;
    }
    lines.push_back(Line{v, text});
  }
  SortByPlace(lines);
  return Join(lines);
}

}  // namespace ohm
