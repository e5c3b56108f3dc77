#include "app/page_text.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/main_dlg.h"
#include "dialog/dialog.h"
#include "res/templates.h"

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

// Within a frame: the rectangle's centre lies inside it (a check box may sit on its line).
bool Inside(const DluRect& inner, const DluRect& outer) {
  const int cx = inner.x + inner.w / 2;
  const int cy = inner.y + inner.h / 2;
  return cx >= outer.x && cy >= outer.y && cx <= outer.x + outer.w && cy <= outer.y + outer.h;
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
  std::string frame;  // the title of the frame it sits in, for choices
};

bool BeforeInReading(const DluRect& a, const DluRect& b) {
  if (!SameRow(a, b)) return a.y < b.y;
  return a.x < b.x;
}

void SortByPlace(std::vector<Line>& lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Line& a, const Line& b) { return BeforeInReading(a.at, b.at); });
}

std::string Join(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) text += line.text + "\n";
  return text;
}

// The smallest visible frame around a rectangle, or null.
const ControlState* FrameAround(const std::vector<const ControlState*>& shown,
                                const DluRect& rect) {
  const ControlState* best = nullptr;
  for (const ControlState* control : shown) {
    if (control->kind() != ControlKind::GroupBox || !Inside(rect, control->tpl->rect)) continue;
    const DluRect& r = control->tpl->rect;
    if (best == nullptr || r.w * r.h < best->tpl->rect.w * best->tpl->rect.h) best = control;
  }
  return best;
}

// A field with the label on its left and the unit on its right, as the page places them.
struct Field {
  const ControlState* value = nullptr;
  const ControlState* label = nullptr;
  const ControlState* unit = nullptr;
};

// A text the program writes that stands right before an edit is that edit's label (the
// differential low-pass's "增益=", renamed with the mode), not a result.
bool IsLabelOfEdit(const std::vector<const ControlState*>& shown, const ControlState& text) {
  if (text.kind() != ControlKind::Static || text.text.empty()) return false;
  const DluRect& t = text.tpl->rect;
  return std::any_of(shown.begin(), shown.end(), [&](const ControlState* other) {
    const DluRect& o = other->tpl->rect;
    const int gap = o.x - (t.x + t.w);
    return other->kind() == ControlKind::Edit && SameRow(o, t) && gap >= -2 && gap <= 4;
  });
}

std::vector<Field> FieldsOf(const std::vector<const ControlState*>& shown) {
  std::vector<const ControlState*> values;
  for (const ControlState* control : shown) {
    if (IsValue(*control) && !IsLabelOfEdit(shown, *control)) values.push_back(control);
  }
  if (values.empty()) return {};
  // A list right after a field is its unit; any other list (a choice such as the box
  // proportions or the core's kind) is a field too.
  for (const ControlState* control : shown) {
    if (control->kind() != ControlKind::ComboBox) continue;
    const bool unitOfValue = std::any_of(values.begin(), values.end(), [&](const auto* value) {
      const DluRect& v = value->tpl->rect;
      const int gap = control->tpl->rect.x - (v.x + v.w);
      return SameRow(v, control->tpl->rect) && gap >= -2 && gap <= 6;
    });
    if (!unitOfValue) values.push_back(control);
  }
  // A caption right after a field (a few units away) is its unit; the nearest other caption to
  // the left of a field, with no field between, is its label.
  auto between = [&](const ControlState* value, int from, int to) {
    return std::any_of(values.begin(), values.end(), [&](const ControlState* other) {
      const DluRect& o = other->tpl->rect;
      return other != value && SameRow(o, value->tpl->rect) && o.x > from && o.x < to;
    });
  };
  std::vector<Field> fields(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    fields[i].value = values[i];
    const DluRect& v = values[i]->tpl->rect;
    if (values[i]->kind() == ControlKind::ComboBox) continue;
    for (const ControlState* other : shown) {
      const DluRect& o = other->tpl->rect;
      if (!IsCaption(*other) || IsValue(*other) || !SameRow(o, v)) continue;
      const int gap = o.x - (v.x + v.w);
      if (gap < -2 || gap > 6 || between(values[i], v.x, o.x)) continue;
      if (fields[i].unit == nullptr || o.x < fields[i].unit->tpl->rect.x) fields[i].unit = other;
    }
  }
  auto isUnit = [&](const ControlState* control) {
    return std::any_of(fields.begin(), fields.end(),
                       [&](const Field& field) { return field.unit == control; });
  };
  for (Field& field : fields) {
    const DluRect& v = field.value->tpl->rect;
    for (const ControlState* other : shown) {
      const DluRect& o = other->tpl->rect;
      const bool caption = IsCaption(*other) || other->kind() == ControlKind::CheckBox ||
                           other->kind() == ControlKind::RadioButton;
      const bool isField = IsValue(*other) && !IsLabelOfEdit(shown, *other);
      if (!caption || isField || isUnit(other) || !SameRow(o, v)) continue;
      if (o.x + o.w > v.x + 2 || between(field.value, o.x, v.x)) continue;
      if (field.label == nullptr || o.x > field.label->tpl->rect.x) field.label = other;
    }
  }
  return fields;
}

std::string FieldLine(const Field& field) {
  std::string text;
  for (const ControlState* part : {field.label, field.value, field.unit}) {
    if (part == nullptr) continue;
    const std::string piece = Shown(*part);
    if (piece.empty()) continue;
    if (!text.empty()) text += ' ';
    text += piece;
  }
  return text;
}

// The choices as they are set, in reading order: a radio group gives its checked button, after
// the title of the frame that holds the group alone (a colour band's "环一"); a check box says
// 是 or 否.
std::string ChoicesLine(const std::vector<const ControlState*>& shown) {
  std::vector<Line> choices;
  const ControlState* groupStart = nullptr;
  std::vector<const ControlState*> group;
  auto endGroup = [&] {
    const auto checked = std::find_if(group.begin(), group.end(),
                                      [](const ControlState* radio) { return radio->checked; });
    if (checked != group.end()) {
      std::string text = (*checked)->text;
      const ControlState* frame = FrameAround(shown, groupStart->tpl->rect);
      const bool frameIsTheGroup =
          frame != nullptr && !frame->text.empty() &&
          std::none_of(shown.begin(), shown.end(), [&](const ControlState* other) {
            const bool otherKind =
                other->kind() != ControlKind::RadioButton && other->kind() != ControlKind::GroupBox;
            return otherKind && Inside(other->tpl->rect, frame->tpl->rect);
          });
      if (frameIsTheGroup) text = frame->text + " " + text;
      choices.push_back(Line{groupStart->tpl->rect, text, frame ? frame->text : std::string()});
    }
    group.clear();
  };
  for (const ControlState* control : shown) {
    if (control->kind() == ControlKind::RadioButton) {
      if (control->tpl->group || group.empty()) {
        if (!group.empty()) endGroup();
        groupStart = control;
      }
      group.push_back(control);
      continue;
    }
    if (!group.empty()) endGroup();
    if (control->kind() == ControlKind::CheckBox) {
      const ControlState* frame = FrameAround(shown, control->tpl->rect);
      choices.push_back(Line{control->tpl->rect, control->text + (control->checked ? " 是" : " 否"),
                             frame ? frame->text : std::string()});
    }
  }
  if (!group.empty()) endGroup();
  // Two choices that read alike (the charge and the discharge box's check box) are told apart by
  // the titles of their frames.
  std::map<std::string, int> readings;
  for (const Line& choice : choices) ++readings[choice.text];
  for (Line& choice : choices) {
    if (readings[choice.text] > 1 && !choice.frame.empty()) {
      choice.text = choice.frame + " " + choice.text;
    }
  }
  SortByPlace(choices);
  std::string line;
  for (const Line& choice : choices) {
    if (!line.empty()) line += "，";
    line += choice.text;
  }
  return line;
}

// The fields in reading order, cut into lines: a field with no label of its own continues
// the line of the field before it on its row when that one has no unit in between (a
// transformer's eight secondaries under one label are one line).
std::vector<std::vector<const Field*>> LinesOf(std::vector<const Field*> fields) {
  std::stable_sort(fields.begin(), fields.end(), [](const Field* a, const Field* b) {
    return BeforeInReading(a->value->tpl->rect, b->value->tpl->rect);
  });
  std::vector<std::vector<const Field*>> lines;
  for (const Field* field : fields) {
    const Field* previous = lines.empty() ? nullptr : lines.back().back();
    const bool continues = previous != nullptr && previous->unit == nullptr &&
                           field->label == nullptr &&
                           SameRow(previous->value->tpl->rect, field->value->tpl->rect);
    if (continues) {
      lines.back().push_back(field);
    } else {
      lines.push_back({field});
    }
  }
  return lines;
}

// The heading of a field's column: a text just above it (a secondary's "组2").
std::string ColumnHeading(const std::vector<const ControlState*>& shown, const Field& field) {
  const DluRect& v = field.value->tpl->rect;
  const int centre = v.x + v.w / 2;
  const ControlState* above = nullptr;
  for (const ControlState* other : shown) {
    const DluRect& o = other->tpl->rect;
    if (other->kind() != ControlKind::Static || other->text.empty()) continue;
    if (o.y + o.h > v.y + 1 || v.y - (o.y + o.h) > 12 || centre < o.x || centre > o.x + o.w) {
      continue;
    }
    if (above == nullptr || o.y > above->tpl->rect.y) above = other;
  }
  return above != nullptr ? above->text : std::string();
}

std::vector<const ControlState*> ShownControls(const CDialog& page) {
  std::vector<const ControlState*> shown;
  for (const ControlState& control : page.Controls()) {
    if (control.visible) shown.push_back(&control);
  }
  return shown;
}

}  // namespace

std::string PageName(int templateId) {
  for (const NavigationEntry& entry : CMainDlg::Navigation()) {
    if (entry.pageTemplate != templateId) continue;
    if (const ControlTemplate* button = res::MainTemplate().Find(entry.controlId)) {
      return button->text;
    }
  }
  return {};
}

std::string PageText(const CDialog& page) {
  const std::vector<const ControlState*> shown = ShownControls(page);
  std::string head;
  const std::string name = PageName(page.GetTemplateId());
  if (!name.empty()) head += name + "\n";
  const std::vector<Field> fields = FieldsOf(shown);
  if (fields.empty()) {
    std::vector<Line> lines;
    for (const ControlState* control : shown) {
      const bool text = control->kind() == ControlKind::Static ||
                        control->kind() == ControlKind::RichEdit ||
                        control->kind() == ControlKind::Edit;
      if (text && !control->text.empty()) lines.push_back(Line{control->tpl->rect, control->text});
    }
    SortByPlace(lines);
    return head + Join(lines);
  }
  const std::string choices = ChoicesLine(shown);
  if (!choices.empty()) head += choices + "\n";
  // Each field goes with the frame around it; a frame and a field outside any frame are placed
  // in reading order by their own rectangles, and a frame's fields follow its title.
  struct Block {
    DluRect at;
    std::string title;
    std::vector<const Field*> fields;
  };
  std::vector<Block> blocks;
  std::map<const ControlState*, std::size_t> blockOfFrame;
  for (const Field& field : fields) {
    const DluRect& at = field.value->tpl->rect;
    const ControlState* frame = FrameAround(shown, at);
    if (frame == nullptr) {
      blocks.push_back(Block{at, {}, {&field}});
      continue;
    }
    auto [it, added] = blockOfFrame.try_emplace(frame, blocks.size());
    if (added) blocks.push_back(Block{frame->tpl->rect, frame->text, {}});
    blocks[it->second].fields.push_back(&field);
  }
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const Block& a, const Block& b) { return BeforeInReading(a.at, b.at); });
  std::string text = head;
  for (Block& block : blocks) {
    std::vector<Line> lines;
    for (const std::vector<const Field*>& fieldsOfLine : LinesOf(block.fields)) {
      Line line{fieldsOfLine.front()->value->tpl->rect, {}};
      for (const Field* field : fieldsOfLine) {
        const std::string piece = FieldLine(*field);
        if (piece.empty()) continue;
        if (!line.text.empty()) line.text += ' ';
        line.text += piece;
      }
      lines.push_back(line);
    }
    std::erase_if(lines, [](const Line& line) { return line.text.empty(); });
    if (lines.empty()) continue;
    if (!block.title.empty()) text += "[" + block.title + "]\n";
    text += Join(lines);
  }
  return text;
}

namespace {

// A field of a line of several takes the line's label and unit and its column's heading; a
// field with no label at all is named by the title of its frame.
std::string AccessibleName(const std::vector<const ControlState*>& shown,
                           const std::vector<const Field*>& line, const Field& one) {
  Field field = one;
  std::string heading;
  if (line.size() > 1) {
    field.label = line.front()->label;
    field.unit = line.back()->unit;
    heading = ColumnHeading(shown, one);
  }
  if (field.label == nullptr && field.unit == nullptr) {
    if (const ControlState* frame = FrameAround(shown, one.value->tpl->rect)) heading = frame->text;
  }
  std::string name = field.label != nullptr ? Shown(*field.label) : std::string();
  // The label without the "=", ":" or "：" that leads to the value.
  for (bool trimmed = true; trimmed && !name.empty();) {
    trimmed = false;
    for (std::string_view tail : {"=", ":", " ", "："}) {
      if (name.size() >= tail.size() && name.ends_with(tail)) {
        name.resize(name.size() - tail.size());
        trimmed = true;
      }
    }
  }
  if (!heading.empty()) name += name.empty() ? heading : " " + heading;
  const std::string unit = field.unit != nullptr ? Shown(*field.unit) : std::string();
  if (!unit.empty()) name += name.empty() ? unit : ", " + unit;
  return name;
}

}  // namespace

std::vector<FieldName> FieldAccessibleNames(const CDialog& page) {
  const std::vector<const ControlState*> shown = ShownControls(page);
  const std::vector<Field> fields = FieldsOf(shown);
  std::vector<const Field*> all;
  for (const Field& field : fields) all.push_back(&field);
  std::vector<FieldName> names;
  for (const std::vector<const Field*>& line : LinesOf(all)) {
    for (const Field* field : line) {
      if (field->value->id() == IDC_STATIC) continue;
      std::string name = AccessibleName(shown, line, *field);
      if (!name.empty()) names.push_back(FieldName{field->value->id(), std::move(name)});
    }
  }
  return names;
}

std::string FieldAccessibleName(const CDialog& page, int controlId) {
  for (FieldName& field : FieldAccessibleNames(page)) {
    if (field.controlId == controlId) return std::move(field.name);
  }
  return {};
}

}  // namespace ohm
