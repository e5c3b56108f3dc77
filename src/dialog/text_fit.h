// Text that fits its control in whatever face the front end draws with. The templates were laid
// out for one Song face; another face, or the same one at another zoom, draws some texts wider
// or taller than their rectangles. These rules decide, once for every front end, where each text
// is drawn and how much narrower:
//
// - a label of one line never wraps: where its text is wider than its rectangle it first grows
//   into the free space on its row, away from the side it is aligned to (never over another
//   control, never across the frame of the group box around it, never out of the dialog), and
//   beyond that it is drawn narrower, down to kLineStretchFloor percent of the face's width.
//   A check box's or radio button's caption is fitted the same way beside its indicator. Every
//   such text keeps clear of the frame lines and of the texts beside it even where its
//   template rectangle reaches them (a unit laid out right up to a frame, two labels that
//   touch): its rectangle is cut back, and the text drawn narrower if it needs to be;
// - a paragraph (a label two lines tall or more) keeps its width: it is drawn narrower, down to
//   kParagraphStretchFloor percent, until its lines fit the height, and only then grows taller;
// - a number longer than its field is drawn narrower, down to kNumberStretchFloor percent, so
//   that its last digits still show.
//
// A front end supplies only the measure (`TextMeasure`: its dialog font at the current zoom,
// drawn at a stretch) and draws the result: the rectangle and the stretch of each text.
//
// Use: build one `TextFit` per dialog from its template (`TextFit(dialog)` or from plain
// `FitControl`s), then for each control with a text call `Fit` whenever the text or the zoom
// changes. Rectangles are in pixels: the template's at zoom 1, the result at the zoom asked for.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialog/dialog_template.h"
#include "dialog/win_types.h"

namespace ohm {

class CDialog;

// The narrowest a text is drawn, in percent of the face's own width.
inline constexpr int kLineStretchFloor = 65;
inline constexpr int kParagraphStretchFloor = 85;
inline constexpr int kNumberStretchFloor = 85;
// The face as it is: no narrowing.
inline constexpr int kNoStretch = 100;

// The front end's measure of texts in the dialog's font at the zoom being fitted. `stretch` is
// the width of the face in percent (100: as it is; 85: every glyph 85 % as wide, as a
// condensed face or a horizontally scaled font draws it). Texts are UTF-8.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The advance width in pixels of `text` on one line.
  virtual int LineWidth(const std::string& text, int stretch) = 0;
  // The height in pixels of one line of text.
  virtual int LineHeight(int stretch) = 0;
  // The height in pixels that `text` takes broken into lines at most `width` pixels wide, as the
  // front end breaks a paragraph.
  virtual int ParagraphHeight(const std::string& text, int width, int stretch) = 0;
  // The pixels of a control's width that its text cannot use, both sides together: a field's
  // frame and inner margins (`framed`: the field's border), a check box's or radio button's
  // indicator and the gap after it; 0 for a label.
  virtual int Padding(ControlKind kind, bool framed) = 0;
};

// How a control's text is fitted.
enum class FitRule {
  None,       // drawn by the front end as it is (buttons, frames, pictures, lists...)
  Line,       // a label of one line, a check box's or radio button's caption
  Paragraph,  // a label of two lines or more
  Number,     // the text of a one-line edit
};

// One control of a dialog as the fitting sees it.
struct FitControl {
  ControlKind kind = ControlKind::Static;
  TextAlign align = TextAlign::Left;
  PixelRect rect;          // the template rectangle in pixels at zoom 1
  bool multiLine = false;  // edits
  bool border = true;      // edits
};

// Where a text of one line may be drawn: the pixels from `left` up to (not including) `right`.
// Three pixels inside the frame of its group box (the frame's two lines are drawn on its
// edge), two pixels apart from another text on its row, and beyond its own rectangle two
// clear of any other control.
struct FitRoom {
  int left = 0;
  int right = 0;
  friend bool operator==(const FitRoom&, const FitRoom&) = default;
};

// Where and how a text is drawn.
struct FittedText {
  PixelRect rect;            // the control's rectangle at the zoom asked for
  int stretch = kNoStretch;  // the width of the face, in percent
  friend bool operator==(const FittedText&, const FittedText&) = default;
};

// A rectangle in pixels at zoom 1 drawn at `zoom`: each edge rounded on its own, so that
// controls that touch at zoom 1 still touch.
PixelRect ScaleRect(const PixelRect& rect, double zoom);

// The widest stretch, from kNoStretch down to `floor`, at which `text` fits `room` pixels on
// one line; `floor` when none does.
int StretchToFit(const std::string& text, int room, int floor, TextMeasure& measure);

// What a measure answered, kept so that a front end can reuse the answers for texts it has
// measured before: within a run, and between runs where it stores them (`Save`, `Load`) under a
// key that names its font exactly (face, file, size, resolution, rendering), as the answers
// hold only for that font. Measuring a text is most of what fitting costs at start-up.
class MeasureMemo {
 public:
  // The answers as text, one a line ("answer kind stretch width<TAB>text"); `Load` takes what
  // `Save` wrote, adds it to what the memo holds and ignores lines it cannot read.
  std::string Save() const;
  void Load(const std::string& saved);
  // Whether answers were added since the last Load or Save (there is something to store).
  bool Changed() const { return m_changed; }
  void MarkSaved() { m_changed = false; }
  void MarkUnsaved() { m_changed = true; }
  // Forgets every answer (the font turned out to measure differently).
  void Clear() {
    m_answers.clear();
    m_changed = true;
  }
  std::size_t Size() const { return m_answers.size(); }
  // Any other answer about the font a front end wants to keep with these (a key without a tab
  // or a line break, not starting with a measure's letter and a space).
  std::optional<int> Recall(const std::string& key) const;
  void Keep(const std::string& key, int value);

 private:
  friend class RememberingMeasure;
  std::map<std::string, int> m_answers;
  bool m_changed = false;
};

// A measure that answers from a memo what it can, and asks `measure` the rest (and keeps it).
// Paddings are not kept: they are a control's, not its text's.
class RememberingMeasure : public TextMeasure {
 public:
  RememberingMeasure(MeasureMemo& memo, TextMeasure& measure) : m_memo(memo), m_measure(measure) {}
  int LineWidth(const std::string& text, int stretch) override;
  int LineHeight(int stretch) override;
  int ParagraphHeight(const std::string& text, int width, int stretch) override;
  int Padding(ControlKind kind, bool framed) override { return m_measure.Padding(kind, framed); }

 private:
  template <typename Measure>
  int Answer(std::string key, Measure measure);

  MeasureMemo& m_memo;
  TextMeasure& m_measure;
};

class TextFit {
 public:
  // The controls in template order, rectangles in pixels at zoom 1; the dialog's width in those
  // pixels; the line spacing of the dialog's font at zoom 1 (a label shorter than two lines is a
  // label of one line).
  TextFit(std::vector<FitControl> controls, int dialogWidth, int lineSpacing);
  // A dialog's template as its rectangles map to pixels.
  TextFit(const CDialog& dialog, int lineSpacing);

  std::size_t Size() const { return m_controls.size(); }
  FitRule Rule(std::size_t index) const { return m_rules.at(index); }
  // The free space of a label of one line at zoom 1 (its own rectangle for other controls).
  FitRoom Room(std::size_t index) const { return m_rooms.at(index); }

  // Control `index` with `text`, drawn at `zoom` and shifted by (`dx`, `dy`), measured with the
  // dialog's font at that zoom.
  FittedText Fit(std::size_t index, const std::string& text, double zoom, int dx, int dy,
                 TextMeasure& measure) const;

 private:
  FitRoom FindRoom(std::size_t index, int dialogWidth) const;

  std::vector<FitControl> m_controls;
  std::vector<FitRule> m_rules;
  std::vector<FitRoom> m_rooms;
};

}  // namespace ohm
