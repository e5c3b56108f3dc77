// The Qt front end's text measure for the fitting rules (dialog/text_fit.h): a dialog's font at
// one zoom, with one metrics object per stretch, made the first time that stretch is asked for.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <map>
#include <string>

#include "dialog/text_fit.h"

class QWidget;

namespace ohm::qt {

class QtTextMeasure : public TextMeasure {
 public:
  explicit QtTextMeasure(const QFont& font) : m_font(font) {}

  const QFont& Font() const { return m_font; }
  const QFontMetrics& Metrics(int stretch);
  // What was measured in this font before, in this run or (once RememberFittedTexts is on) an
  // earlier one; null while remembering is off.
  MeasureMemo* Memo();

  int LineWidth(const std::string& text, int stretch) override;
  int LineHeight(int stretch) override;
  // The height of the text laid out as a word-wrapped plain-text label would lay it out.
  int ParagraphHeight(const std::string& text, int width, int stretch) override;
  // As the application's style draws a QLineEdit (its frame on either side and Qt's two pixels
  // of margin), a QCheckBox and a QRadioButton (the indicator and the gap after it).
  int Padding(ControlKind kind, bool framed) override;

 private:
  QFont m_font;
  std::map<int, QFontMetrics> m_metrics;
  std::map<std::pair<ControlKind, bool>, int> m_padding;
  MeasureMemo* m_memo = nullptr;
  bool m_memoLooked = false;
};

// Keeps the fitting's measures between runs, in the user's cache folder
// (~/.cache/ohmbox/text-fit-*.txt), one file per font, named by everything that makes the font
// what it is: its face and file (the font's own header table), size and resolution. How the
// system renders it (its hinting) shows only in measured widths, so a probe text's width is
// kept in the file and checked once the window has shown (VerifyFittedTexts). Off until the
// program turns it on: tests and tools measure afresh.
void RememberFittedTexts(bool on);
// Writes the memos that gained answers since they were read.
void SaveFittedTexts();
// Lets go of the memos held in memory; the next use reads them from their files again.
void ForgetFittedTexts();
// Measures each memo's probe text: where it measures otherwise than when the memo was made,
// the memo is emptied (the caller fits its texts again) and true is returned.
bool VerifyFittedTexts();

// The font a widget draws its text in at a stretch (kNoStretch: the dialog's font as it is);
// only the stretch is set on the widget, everything else comes from the dialog.
void SetStretch(QWidget* widget, int stretch);

// What `widget` (a QLineEdit, QCheckBox or QRadioButton) leaves of its width to its text.
int TextPadding(const QWidget* widget);

}  // namespace ohm::qt
