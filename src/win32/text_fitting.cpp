/*
 * Measures text with GDI in a memory device context and finds the controls whose text is cut off.
 * GdiTextMeasure answers for text not yet in a control, at a chosen stretch, and keeps the
 * narrowed fonts it makes until it is destroyed. CutTexts looks at live windows instead, reading
 * each control's own font, client area and margins. Both break paragraphs with DrawTextW, so the
 * two must agree on flags and on the space set aside beside a text.
 */
#include "win32/text_fitting.h"

#include <algorithm>

#include "win32/dialog_window.h"
#include "win32/text.h"

namespace ohm::win32 {

GdiTextMeasure::GdiTextMeasure(HFONT font) : m_font(font) {
  m_dc = CreateCompatibleDC(nullptr);
  // The context's first font is kept because it has to be selected again before the context is
  // deleted.
  m_original = SelectObject(m_dc, m_font);
}

GdiTextMeasure::~GdiTextMeasure() {
  if (m_dc != nullptr) {
    // GDI does not delete a font that is still selected, so the stretched fonts go last, after the
    // context has let go of them.
    SelectObject(m_dc, m_original);
    DeleteDC(m_dc);
  }
  for (const auto& [stretch, font] : m_stretched) DeleteObject(font);
}

HFONT GdiTextMeasure::Font(int stretch) {
  // Fonts are only ever narrowed; 100 or more gives the dialog's own font.
  if (stretch >= 100 || m_font == nullptr) return m_font;
  const auto it = m_stretched.find(stretch);
  if (it != m_stretched.end()) return it->second;
  LOGFONTW logical{};
  GetObjectW(m_font, sizeof(logical), &logical);
  // The context may still hold a narrowed font from an earlier call, and measuring that would
  // narrow twice. With an average width of 8, a stretch of 75 gives 6. The floor of 1 matters
  // because a width of 0 tells GDI to choose the width itself.
  SelectObject(m_dc, m_font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(m_dc, &metrics);
  // The same face with its glyphs drawn narrower: a smaller average width than its own.
  logical.lfWidth = std::max<LONG>(1, MulDiv(metrics.tmAveCharWidth, stretch, 100));
  HFONT font = CreateFontIndirectW(&logical);
  if (font == nullptr) font = m_font;
  m_stretched.emplace(stretch, font);
  return font;
}

// The font stays selected afterwards, so each measurement comes through here rather than relying
// on the last one.
HDC GdiTextMeasure::Select(int stretch) {
  SelectObject(m_dc, Font(stretch));
  return m_dc;
}

int GdiTextMeasure::LineWidth(const std::string& text, int stretch) {
  const std::wstring wide = Wide(text);
  SIZE size{};
  GetTextExtentPoint32W(Select(stretch), wide.c_str(), static_cast<int>(wide.size()), &size);
  return size.cx;
}

int GdiTextMeasure::LineHeight(int stretch) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(Select(stretch), &metrics);
  return metrics.tmHeight;
}

int GdiTextMeasure::LineSpacing() {
  TEXTMETRICW metrics{};
  GetTextMetricsW(Select(100), &metrics);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

int GdiTextMeasure::ParagraphHeight(const std::string& text, int width, int stretch) {
  const std::wstring wide = WithCrLf(Wide(text));
  // DT_CALCRECT draws nothing: it keeps the width for breaking lines and moves the bottom down to
  // fit them.
  RECT r{0, 0, width, 0};
  // As a label breaks its text.
  DrawTextW(Select(stretch), wide.c_str(), static_cast<int>(wide.size()), &r,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  return r.bottom - r.top;
}

int GdiTextMeasure::Padding(ControlType type, bool framed) {
  // A check box's or radio button's indicator, and the gap before its text.
  if (type == ControlType::CheckBox || type == ControlType::RadioButton) {
    // IsCut takes off the same amount for these two types; change both together.
    return GetSystemMetrics(SM_CXMENUCHECK) + 3;
  }
  if (type != ControlType::Edit) return 0;
  // The sunken edge (two pixels a side) and the edit's own margins.
  const int edge = framed ? 2 * GetSystemMetrics(SM_CXEDGE) : 0;
  // With an edge of 2 pixels and an average width of 7, a framed edit needs 4 + 2 * 2 + 2 = 10,
  // the third being rounded down.
  TEXTMETRICW metrics{};
  GetTextMetricsW(Select(100), &metrics);
  // An edit keeps a margin of about a third of an average character on each side, and its
  // caret one pixel more.
  return edge + 2 * (metrics.tmAveCharWidth / 3) + 2;
}

namespace {

// The space a text has inside its control, and how the control breaks it.
bool IsCut(HDC dc, HWND hwnd, const ControlSpec& spec, const std::wstring& text, int* needed,
           int* available) {
  if (text.empty()) return false;
  RECT client{};
  GetClientRect(hwnd, &client);
  int width = client.right - client.left;
  const int height = client.bottom - client.top;
  // The control's own font is borrowed for the measurement and the old one put back below, so the
  // caller can reuse the context for the next control and then delete it.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
  bool cut = false;
  const bool paragraph = spec.type == ControlType::Static;  // labels and result labels
  if (paragraph) {
    if (spec.programText) {
      // The left margin is in the low word, the right one in the high word.
      const auto margins = static_cast<DWORD>(SendMessageW(hwnd, EM_GETMARGINS, 0, 0));
      width -= LOWORD(margins) + HIWORD(margins);
    }
    const std::wstring lines = WithCrLf(text);
    RECT r{0, 0, width, 0};
    DrawTextW(dc, lines.c_str(), static_cast<int>(lines.size()), &r,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | DT_EDITCONTROL);
    // Wrapped text normally grows downwards; it passes the right edge only when a piece that
    // cannot be broken is wider than the line. Height is reported first: text 52 high in a label
    // 40 high gives needed 52 and available 40, whatever its width.
    cut = r.bottom > height || r.right > width;
    *needed = r.bottom > height ? r.bottom : r.right;
    *available = r.bottom > height ? height : width;
  } else {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    int room = width;
    if (spec.type == ControlType::Edit) {
      const auto margins = static_cast<DWORD>(SendMessageW(hwnd, EM_GETMARGINS, 0, 0));
      room -= LOWORD(margins) + HIWORD(margins);
    } else if (spec.type == ControlType::CheckBox || spec.type == ControlType::RadioButton) {
      room -= GetSystemMetrics(SM_CXMENUCHECK) + 3;
    } else if (spec.type == ControlType::PushButton) {
      room -= 2 * GetSystemMetrics(SM_CXEDGE);
    }
    cut = size.cx > room;
    *needed = size.cx;
    *available = room;
  }
  SelectObject(dc, old);
  return cut;
}

}  // namespace

std::vector<CutText> CutTexts(HWND dialog,
                              const std::vector<std::pair<HWND, const ControlSpec*>>& controls) {
  std::vector<CutText> cut;
  // A hidden page is looked at when it shows.
  if (!IsWindowVisible(dialog)) return cut;
  HDC dc = CreateCompatibleDC(nullptr);
  for (const auto& [hwnd, spec] : controls) {
    // This tests the control's own style bit; the dialog and its parents were covered by
    // IsWindowVisible above.
    if (spec == nullptr || (GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    switch (spec->type) {
      case ControlType::Static:
      case ControlType::PushButton:
      case ControlType::CheckBox:
      case ControlType::RadioButton:
        break;
      case ControlType::Edit:
        // This moves on to the next control, as does the default case: such an edit is not
        // measured.
        if (spec->multiLine) continue;
        break;
      default:
        continue;
    }
    // CRs go first because IsCut adds them again for labels, and the reported text should have the
    // model's line ends.
    const std::wstring text = WithoutCr(WindowTextOf(hwnd));
    int needed = 0;
    int available = 0;
    if (IsCut(dc, hwnd, *spec, text, &needed, &available)) {
      cut.push_back(CutText{spec->id, Utf8(text), needed, available});
    }
  }
  DeleteDC(dc);
  return cut;
}

}  // namespace ohm::win32
