#include "dialog/text_fit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "dialog/dialog.h"

namespace ohm {
namespace {

// Texts of one line: labels and the captions beside an indicator.
bool HasLineText(ControlKind kind) {
  return kind == ControlKind::Static || kind == ControlKind::CheckBox ||
         kind == ControlKind::RadioButton;
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

// The last pixel of a rectangle across and down (rectangles exclude their right and bottom).
int LastX(const PixelRect& r) { return r.right - 1; }
int LastY(const PixelRect& r) { return r.bottom - 1; }
bool IsEmpty(const PixelRect& r) { return r.Width() <= 0 || r.Height() <= 0; }

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return !IsEmpty(outer) && !IsEmpty(inner) && inner.left >= outer.left &&
         inner.right <= outer.right && inner.top >= outer.top && inner.bottom <= outer.bottom;
}

bool Intersects(const PixelRect& a, const PixelRect& b) {
  return !IsEmpty(a) && !IsEmpty(b) && a.left < b.right && b.left < a.right && a.top < b.bottom &&
         b.top < a.bottom;
}

FitRule RuleFor(const FitControl& control, int lineSpacing) {
  switch (control.kind) {
    case ControlKind::Static:
      return control.rect.Height() < 2 * lineSpacing ? FitRule::Line : FitRule::Paragraph;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      return FitRule::Line;
    case ControlKind::Edit:
      return control.multiLine ? FitRule::None : FitRule::Number;
    default:
      return FitRule::None;
  }
}

std::vector<FitControl> ControlsOf(const CDialog& dialog) {
  std::vector<FitControl> controls;
  for (const ControlTemplate& tpl : dialog.Template().controls) {
    controls.push_back(FitControl{.kind = tpl.kind,
                                  .align = tpl.align,
                                  .rect = dialog.MapDialogRect(tpl.rect),
                                  .multiLine = tpl.multiLine,
                                  .border = tpl.border});
  }
  return controls;
}

// The same, with the width at full stretch measured already.
int StretchToFit(const std::string& text, int fullWidth, int room, int floor,
                 TextMeasure& measure) {
  if (fullWidth <= room) return kNoStretch;
  int stretch = kNoStretch - 1;
  for (; stretch > floor; --stretch) {
    if (measure.LineWidth(text, stretch) <= room) break;
  }
  return stretch;
}

}  // namespace

PixelRect ScaleRect(const PixelRect& rect, double zoom) {
  return PixelRect{Round(rect.left * zoom), Round(rect.top * zoom), Round(rect.right * zoom),
                   Round(rect.bottom * zoom)};
}

int StretchToFit(const std::string& text, int room, int floor, TextMeasure& measure) {
  return StretchToFit(text, measure.LineWidth(text, kNoStretch), room, floor, measure);
}

TextFit::TextFit(std::vector<FitControl> controls, int dialogWidth, int lineSpacing)
    : m_controls(std::move(controls)) {
  for (const FitControl& control : m_controls) m_rules.push_back(RuleFor(control, lineSpacing));
  for (std::size_t i = 0; i < m_controls.size(); ++i) {
    m_rooms.push_back(m_rules[i] == FitRule::Line
                          ? FindRoom(i, dialogWidth)
                          : FitRoom{m_controls[i].rect.left, m_controls[i].rect.right});
  }
}

TextFit::TextFit(const CDialog& dialog, int lineSpacing)
    : TextFit(ControlsOf(dialog), dialog.GetWindowRect().Width(), lineSpacing) {}

// The free space beside a text on its row: up to the next control on either side, a few
// pixels clear of it, and within the group box around the text and the dialog. The frame's
// lines and the texts beside it bound even the text's own rectangle; other controls only
// bound how far it grows. Two texts keep two pixels apart: one that grows towards another
// stops three pixels before the other's rectangle, and two whose rectangles touch (or leave a
// pixel between them) give up a pixel of their own rectangles each.
FitRoom TextFit::FindRoom(std::size_t index, int dialogWidth) const {
  const PixelRect& own = m_controls[index].rect;
  int minLeft = 0;  // how far it may grow beyond its own rectangle
  int maxLast = dialogWidth - 1;
  int hardLeft = 0;  // what it may never cross
  int hardLast = dialogWidth - 1;
  for (std::size_t i = 0; i < m_controls.size(); ++i) {
    if (i == index) continue;
    const PixelRect& r = m_controls[i].rect;
    if (m_controls[i].kind == ControlKind::GroupBox) {
      if (!Contains(r, own)) continue;
      hardLeft = std::max(hardLeft, r.left + 3);
      hardLast = std::min(hardLast, LastX(r) - 3);
      continue;
    }
    if (LastY(r) < own.top || r.top > LastY(own) || Intersects(r, own)) continue;
    const bool text = HasLineText(m_controls[i].kind);
    if (r.left > own.left) {
      maxLast = std::min(maxLast, r.left - 2);
      if (text)
        hardLast = std::min(hardLast, std::max(r.left - 3, std::min(LastX(own), r.left - 2)));
    }
    if (LastX(r) < LastX(own)) {
      minLeft = std::max(minLeft, LastX(r) + 2);
      if (text)
        hardLeft = std::max(hardLeft, std::min(LastX(r) + 3, std::max(LastX(r) + 2, own.left)));
    }
  }
  minLeft = std::max(std::min(minLeft, own.left), hardLeft);
  maxLast = std::min(std::max(maxLast, LastX(own)), hardLast);
  return FitRoom{minLeft, std::max(minLeft, maxLast + 1)};
}

FittedText TextFit::Fit(std::size_t index, const std::string& text, double zoom, int dx, int dy,
                        TextMeasure& measure) const {
  const FitControl& control = m_controls.at(index);
  PixelRect rect = ScaleRect(control.rect, zoom);
  rect = PixelRect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
  FittedText fitted{rect, kNoStretch};
  switch (m_rules[index]) {
    case FitRule::None:
      break;
    case FitRule::Line: {
      // The room's edges scale as pixels of their own, as the label's edges do.
      const FitRoom& room = m_rooms[index];
      const int minLeft = Round(room.left * zoom) + dx;
      const int maxRight = Round((room.right - 1) * zoom) + dx + 1;
      rect.left = std::max(rect.left, minLeft);
      rect.right = std::max(rect.left, std::min(rect.right, maxRight));
      const int padding = measure.Padding(control.kind, control.border);
      const int need = measure.LineWidth(text, kNoStretch) + padding;
      if (need > rect.Width()) {
        const int extra = need - rect.Width();
        switch (control.align) {
          case TextAlign::Right:
            rect.left = std::max(minLeft, rect.left - extra);
            break;
          case TextAlign::Center:
            rect.left = std::max(minLeft, rect.left - extra / 2);
            rect.right = std::min(maxRight, rect.right + extra - extra / 2);
            break;
          case TextAlign::Left:
            rect.right = std::min(maxRight, rect.left + need);
            break;
        }
      }
      fitted.stretch =
          StretchToFit(text, need - padding, rect.Width() - padding, kLineStretchFloor, measure);
      rect.bottom = std::max(rect.bottom, rect.top + measure.LineHeight(fitted.stretch));
      fitted.rect = rect;
      break;
    }
    case FitRule::Paragraph: {
      // Laying out a paragraph is the costly measure: each stretch is tried once, widest first.
      int needed = measure.ParagraphHeight(text, rect.Width(), kNoStretch);
      for (int stretch = kNoStretch - 1;
           stretch >= kParagraphStretchFloor && needed > rect.Height(); --stretch) {
        fitted.stretch = stretch;
        needed = measure.ParagraphHeight(text, rect.Width(), stretch);
      }
      rect.bottom = std::max(rect.bottom, rect.top + needed);
      fitted.rect = rect;
      break;
    }
    case FitRule::Number:
      fitted.stretch =
          StretchToFit(text, rect.Width() - measure.Padding(control.kind, control.border),
                       kNumberStretchFloor, measure);
      break;
  }
  return fitted;
}

std::string MeasureMemo::Save() const {
  std::string out;
  for (const auto& [key, value] : m_answers) {
    out += std::to_string(value);
    out += ' ';
    out += key;
    out += '\n';
  }
  return out;
}

std::optional<int> MeasureMemo::Recall(const std::string& key) const {
  const auto it = m_answers.find(key + '\t');
  if (it == m_answers.end()) return std::nullopt;
  return it->second;
}

void MeasureMemo::Keep(const std::string& key, int value) {
  auto [it, added] = m_answers.try_emplace(key + '\t', value);
  if (!added && it->second == value) return;
  it->second = value;
  m_changed = true;
}

void MeasureMemo::Load(const std::string& saved) {
  std::size_t start = 0;
  while (start < saved.size()) {
    std::size_t end = saved.find('\n', start);
    if (end == std::string::npos) end = saved.size();
    const std::string line = saved.substr(start, end - start);
    start = end + 1;
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || space == 0 || line.find('\t', space) == std::string::npos) {
      continue;
    }
    // A whole number of at most eight digits (pixels).
    int value = 0;
    bool digits = space <= 8;
    for (std::size_t i = 0; i < space && digits; ++i) {
      digits = line[i] >= '0' && line[i] <= '9';
      if (digits) value = value * 10 + (line[i] - '0');
    }
    if (digits) m_answers[line.substr(space + 1)] = value;
  }
  m_changed = false;
}

// A key: what was asked ("w" a line's width, "h" a line's height, "p" a paragraph's height),
// at which stretch and width, then a tab and the text. Texts hold no line breaks in a key
// (they are written as \n and \r, a backslash as two), so a saved memo is one answer a line.
template <typename Measure>
int RememberingMeasure::Answer(std::string key, Measure measure) {
  const auto it = m_memo.m_answers.find(key);
  if (it != m_memo.m_answers.end()) return it->second;
  const int value = measure();
  m_memo.m_answers.emplace(std::move(key), value);
  m_memo.m_changed = true;
  return value;
}

namespace {

std::string KeyText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

int RememberingMeasure::LineWidth(const std::string& text, int stretch) {
  return Answer("w " + std::to_string(stretch) + " 0\t" + KeyText(text),
                [&] { return m_measure.LineWidth(text, stretch); });
}

int RememberingMeasure::LineHeight(int stretch) {
  return Answer("h " + std::to_string(stretch) + " 0\t",
                [&] { return m_measure.LineHeight(stretch); });
}

int RememberingMeasure::ParagraphHeight(const std::string& text, int width, int stretch) {
  return Answer("p " + std::to_string(stretch) + " " + std::to_string(width) + "\t" + KeyText(text),
                [&] { return m_measure.ParagraphHeight(text, width, stretch); });
}

}  // namespace ohm
