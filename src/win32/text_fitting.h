// Texts measured and drawn in a dialog's own font through GDI (GetTextExtentPoint32W and
// DrawTextW), so that the core's fitting rules follow SimSun on Windows and whatever face stands
// in for it under Wine; the narrower faces the rules ask for are the same font with a smaller
// average character width.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "win32/model_bridge.h"
#include "win32/windows_api.h"

namespace ohm::win32 {

class GdiTextMeasure final : public TextMeasurer {
 public:
  explicit GdiTextMeasure(HFONT font);
  ~GdiTextMeasure() override;
  GdiTextMeasure(const GdiTextMeasure&) = delete;
  GdiTextMeasure& operator=(const GdiTextMeasure&) = delete;

  int LineWidth(const std::string& text, int stretch) override;
  int LineHeight(int stretch) override;
  int ParagraphHeight(const std::string& text, int width, int stretch) override;
  int Padding(ControlType type, bool framed) override;

  // The font at `stretch` percent of its width (the dialog's own at 100); owned here.
  HFONT Font(int stretch);
  // The distance from one line to the next in the dialog's font.
  int LineSpacing();

 private:
  HDC Select(int stretch);

  HFONT m_font;
  HDC m_dc = nullptr;
  HGDIOBJ m_original = nullptr;
  std::map<int, HFONT> m_stretched;
};

// The texts of a window's controls that do not fit: each as drawn in its own font in its own
// rectangle (labels broken into lines as the control breaks them, fields on one line, check
// boxes and radio buttons beside their box, buttons inside their frame).
struct CutText {
  int controlId;
  std::string text;
  int needed;     // pixels: the width (of one line) or the height (of a paragraph) it takes
  int available;  // and what it has
};
std::vector<CutText> CutTexts(HWND dialog,
                              const std::vector<std::pair<HWND, const ControlSpec*>>& controls);

}  // namespace ohm::win32
