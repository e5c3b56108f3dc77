/*
 * Adds a side pane of engineering results (title, chart, up to three tables, notes, export
 * buttons) to the main dialog window, with an owner-drawn button that switches it on and off. A
 * click, an ended command or a picked set leads to Refresh, which shows or hides the pane, asks
 * the panel source for a view, lays the controls out and fills the tables. The view is kept in
 * m_view, which painting, layout and PNG export share, so the chart in the file matches the one on
 * screen. Layout must run before the tables are filled, because it sets the fonts their columns
 * are measured in. The hooks given to the main window capture this object and are withdrawn in the
 * destructor.
 */
#include "win32/engineering_panel.h"

#include <objidl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

// GDI+'s headers use min and max unqualified, which NOMINMAX takes away.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <commdlg.h>
#include <gdiplus.h>

#include "win32/clipboard.h"
#include "win32/dialog_window.h"
#include "win32/text.h"

namespace ohm::win32 {
namespace {

const wchar_t* const kPaneClass = L"OhmboxEngineeringPanel";
const wchar_t* const kChartClass = L"OhmboxPanelChart";
// The ids serve both the pane's buttons and its context menu, so either way in ends in the same
// WM_COMMAND cases.
constexpr int kCopyId = 101;
constexpr int kPngId = 102;
constexpr int kCsvId = 103;

Gdiplus::Color ColourOf(const PanelRgb& rgb, BYTE alpha = 255) {
  return Gdiplus::Color(alpha, rgb.red, rgb.green, rgb.blue);
}

Gdiplus::Color SystemColour(int index, BYTE alpha = 255) {
  const COLORREF c = GetSysColor(index);
  return Gdiplus::Color(alpha, GetRValue(c), GetGValue(c), GetBValue(c));
}

// Where a value of an axis lies between its ends, 0 to 1 (by its logarithm on a log axis).
double Fraction(const PanelAxis& axis, double value) {
  // The result is not clamped: a value outside the axis gives less than 0 or more than 1, and the
  // plot's clip cuts what is drawn there. On a log axis from 10 to 1000, the value 100 gives (2 -
  // 1) / (3 - 1) = 0.5.
  if (axis.log) {
    // Zero and negative numbers have no logarithm. The -1 stands for them and lies below the -0.5
    // at which the curve loop drops a point by its x.
    if (value <= 0 || axis.min <= 0 || axis.max <= axis.min) return -1;
    return (std::log10(value) - std::log10(axis.min)) /
           (std::log10(axis.max) - std::log10(axis.min));
  }
  // An axis of no length puts its values in the middle instead of dividing by zero.
  if (axis.max == axis.min) return 0.5;
  return (value - axis.min) / (axis.max - axis.min);
}

// The chart of a panel view in `area`, in the label font `font`.
void DrawChart(Gdiplus::Graphics& g, const PanelShown& view, const RECT& area, HFONT font) {
  using Gdiplus::PointF;
  using Gdiplus::RectF;
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
  const RectF whole(static_cast<float>(area.left), static_cast<float>(area.top),
                    static_cast<float>(area.right - area.left),
                    static_cast<float>(area.bottom - area.top));
  Gdiplus::SolidBrush background(SystemColour(COLOR_WINDOW));
  g.FillRectangle(&background, whole);
  if (view.series.empty()) return;

  // GDI+ needs a device context to turn an HFONT into its own font; the screen's will do, and it
  // is given back at once.
  HDC screen = GetDC(nullptr);
  Gdiplus::Font label(screen, font);
  ReleaseDC(nullptr, screen);
  const float line = label.GetHeight(&g);
  const float unit = line / 13.0f;  // the pixel of a 13-pixel line, for pens and dots
  Gdiplus::SolidBrush ink(SystemColour(COLOR_WINDOWTEXT));
  Gdiplus::StringFormat centred;
  centred.SetAlignment(Gdiplus::StringAlignmentCenter);
  Gdiplus::StringFormat right;
  right.SetAlignment(Gdiplus::StringAlignmentFar);
  auto width = [&](const std::string& text) {
    RectF box;
    const std::wstring wide = Wide(text);
    g.MeasureString(wide.c_str(), static_cast<INT>(wide.size()), &label, PointF(0, 0), &box);
    return box.Width;
  };
  auto draw = [&](const std::string& text, float x, float y, const Gdiplus::StringFormat* format,
                  const Gdiplus::Brush& brush) {
    const std::wstring wide = Wide(text);
    g.DrawString(wide.c_str(), static_cast<INT>(wide.size()), &label, PointF(x, y), format, &brush);
  };

  float labelWidth = 0;
  // The widest y label sets the plot's left edge, so long labels narrow the plot rather than run
  // out of the chart.
  for (const PanelTick& tick : view.y.ticks) labelWidth = std::max(labelWidth, width(tick.label));
  // Each marker gets 1.1 lines under the plot for its caption. With a 13-pixel line and two
  // markers that is 28.6 pixels, and the bottom margin comes to 32.5 + 28.6 = 61.1.
  const float captions = static_cast<float>(view.markers.size()) * line * 1.1f;
  const float left = whole.X + labelWidth + 0.8f * line;
  const float top = whole.Y + 1.4f * line;  // the y axis's title above the plot
  // The last tick's label is centred on the plot's right edge: room for its half.
  float lastLabel = 0;
  if (!view.x.ticks.empty()) lastLabel = width(view.x.ticks.back().label) / 2;
  const float rightEdge = whole.X + whole.Width - std::max(0.8f * line, lastLabel + 0.3f * line);
  const float bottom = whole.Y + whole.Height - 2.5f * line - captions;
  // In too little room only the background is painted. With a 13-pixel line the plot needs at
  // least 52 by 26 pixels, which also keeps its rectangle from turning negative.
  if (rightEdge - left < 4 * line || bottom - top < 2 * line) return;
  const RectF plot(left, top, rightEdge - left, bottom - top);
  auto X = [&](double v) { return plot.X + static_cast<float>(Fraction(view.x, v)) * plot.Width; };
  // Pixels grow downwards and values upwards, so the fraction is taken off the bottom edge: 0 lies
  // on the bottom, 1 on the top.
  auto Y = [&](double v) {
    return plot.GetBottom() - static_cast<float>(Fraction(view.y, v)) * plot.Height;
  };

  // The grid, the ticks and their labels.
  Gdiplus::Pen faint(Gdiplus::Color(255, 232, 232, 232), unit);
  Gdiplus::Pen tickPen(Gdiplus::Color(255, 200, 200, 200), unit);
  // The faint grid goes first, so that the darker tick lines cover it where both fall on the same
  // value.
  for (const double v : view.x.grid) g.DrawLine(&faint, X(v), plot.Y, X(v), plot.GetBottom());
  for (const double v : view.y.grid) g.DrawLine(&faint, plot.X, Y(v), plot.GetRight(), Y(v));
  for (const PanelTick& tick : view.x.ticks) {
    const float x = X(tick.value);
    g.DrawLine(&tickPen, x, plot.Y, x, plot.GetBottom());
    draw(tick.label, x, plot.GetBottom() + 0.2f * line, &centred, ink);
  }
  for (const PanelTick& tick : view.y.ticks) {
    const float y = Y(tick.value);
    g.DrawLine(&tickPen, plot.X, y, plot.GetRight(), y);
    // Right-aligned text ends at the given x, just left of the plot; half a line up centres it on
    // its tick.
    draw(tick.label, plot.X - 0.3f * line, y - 0.5f * line, &right, ink);
  }
  Gdiplus::Pen frame(Gdiplus::Color(255, 128, 128, 128), unit);
  g.DrawRectangle(&frame, plot);
  draw(view.y.title, whole.X + 0.2f * line, whole.Y + 0.2f * line, nullptr, ink);
  draw(view.x.title, plot.X + plot.Width / 2, plot.GetBottom() + 1.25f * line, &centred, ink);

  // The bands, then the curves, inside the plot.
  g.SetClip(plot);
  for (const PanelSeries& series : view.series) {
    if (series.band.empty()) continue;
    // The outline runs forwards along the band's first edge, p[1], and back along its second,
    // p[2]. Going back in reverse order keeps the polygon from crossing itself: three points give
    // a0, a1, a2, b2, b1, b0.
    std::vector<PointF> outline;
    for (const auto& p : series.band) outline.emplace_back(X(p[0]), Y(p[1]));
    for (auto it = series.band.rbegin(); it != series.band.rend(); ++it) {
      outline.emplace_back(X((*it)[0]), Y((*it)[2]));
    }
    // The opacity is a share of 1 and the alpha a byte: 0.2 becomes 51. Bands are painted before
    // the curves, so no band dims a line.
    Gdiplus::SolidBrush fill(
        ColourOf(series.colour, static_cast<BYTE>(std::lround(view.bandOpacity * 255))));
    g.FillPolygon(&fill, outline.data(), static_cast<INT>(outline.size()));
  }
  for (const PanelSeries& series : view.series) {
    std::vector<PointF> points;
    for (const auto& p : series.points) {
      // Points that are not finite, or lie more than half the axis's length left of the plot, are
      // left out, and their kept neighbours are joined directly. An unusable y on a log axis is
      // not dropped: its fraction of -1 places it a full plot height below the bottom, where the
      // clip hides it.
      if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || Fraction(view.x, p[0]) < -0.5) continue;
      points.emplace_back(X(p[0]), Y(p[1]));
    }
    // A line needs two points; a curve with fewer leaves no trace in the plot but still has its
    // legend entry.
    if (points.size() < 2) continue;
    Gdiplus::Pen pen(ColourOf(series.colour), 1.6f * unit);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    if (series.dashed) pen.SetDashStyle(Gdiplus::DashStyleDash);
    g.DrawLines(&pen, points.data(), static_cast<INT>(points.size()));
  }
  Gdiplus::SolidBrush dot(ColourOf(view.markerColour));
  const float radius = 3.2f * unit;
  for (const PanelMarker& marker : view.markers) {
    g.FillEllipse(&dot, X(marker.x) - radius, Y(marker.y) - radius, 2 * radius, 2 * radius);
  }
  // The captions lie below the plot, so the clip has to go before they are drawn.
  g.ResetClip();

  // The legend, where there are two curves or more, at the plot's top right.
  if (view.series.size() >= 2) {
    float widest = 0;
    for (const PanelSeries& s : view.series) widest = std::max(widest, width(s.label));
    // The sample line spans 0.3 to 1.9 lines from the box's left and the label starts at 2.2,
    // which leaves 0.4 of a line to the right of the widest label. Three curves make the box 3 *
    // 1.1 + 0.3 = 3.6 lines high.
    const float boxWidth = widest + 2.6f * line;
    const RectF box(plot.GetRight() - boxWidth - 0.3f * line, plot.Y + 0.3f * line, boxWidth,
                    static_cast<float>(view.series.size()) * line * 1.1f + 0.3f * line);
    // Slightly transparent, so a curve running behind the legend can still be made out.
    Gdiplus::SolidBrush paper(SystemColour(COLOR_WINDOW, 225));
    g.FillRectangle(&paper, box);
    g.DrawRectangle(&tickPen, box);
    float y = box.Y + 0.15f * line;
    for (const PanelSeries& s : view.series) {
      Gdiplus::Pen pen(ColourOf(s.colour), 1.6f * unit);
      if (s.dashed) pen.SetDashStyle(Gdiplus::DashStyleDash);
      g.DrawLine(&pen, box.X + 0.3f * line, y + 0.55f * line, box.X + 1.9f * line,
                 y + 0.55f * line);
      draw(s.label, box.X + 2.2f * line, y, nullptr, ink);
      y += 1.1f * line;
    }
  }
  // The markers' captions, a line each under the chart.
  float y = plot.GetBottom() + 2.4f * line;
  for (const PanelMarker& marker : view.markers) {
    // The same dot as in the plot, half a line down so that it sits level with its caption.
    g.FillEllipse(&dot, whole.X + 0.5f * line, y + 0.5f * line - radius, 2 * radius, 2 * radius);
    draw(marker.caption, whole.X + 0.5f * line + 3 * radius, y, nullptr, ink);
    y += 1.1f * line;
  }
}

// Looks the PNG encoder up by its MIME type among those GDI+ lists. GDI+ must be running; on
// failure the result is false and *clsid is left as it was.
bool PngEncoder(CLSID* clsid) {
  UINT count = 0;
  UINT bytes = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return false;
  // The size in bytes covers more than count structures: the strings they point to, MimeType among
  // them, lie in the same block. The buffer must therefore live until the search is over.
  std::vector<unsigned char> buffer(bytes);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (std::wstring(encoders[i].MimeType) == L"image/png") {
      *clsid = encoders[i].Clsid;
      return true;
    }
  }
  return false;
}

// Reads one cell from the control itself. The text is cut at 511 characters, and the zeroed buffer
// yields an empty string if the list writes nothing.
std::wstring ListText(HWND list, int row, int column) {
  wchar_t text[512] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = 512;
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

// A list view has no message for its number of columns, so its header control is asked; without a
// header the answer is 0.
int ColumnCount(HWND list) {
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  return header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

// Reads a column's title, cut at 255 characters. The mask has to name the text, or the list would
// not fill it in.
std::wstring ColumnText(HWND list, int column) {
  wchar_t text[256] = {};
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = text;
  info.cchTextMax = 256;
  SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
  return text;
}

}  // namespace

// GDI+ is started before the windows exist, since the chart paints with it. The hooks come after
// Build because they compare against m_button, and the closing Layout and UpdateButton give the
// new button its place and state.
EngineeringPanel::EngineeringPanel(DialogWindow& main,
                                   std::function<void(const std::wstring&)> notice)
    : m_main(main),
      m_notice(std::move(notice)),
      m_source(std::make_unique<PanelSource>(main.Dialog())) {
  Gdiplus::GdiplusStartupInput startup;
  ULONG_PTR token = 0;
  // The token is kept only if the start succeeded, which lets the destructor pair its shutdown
  // with a real start.
  if (Gdiplus::GdiplusStartup(&token, &startup, nullptr) == Gdiplus::Ok) m_gdiplusToken = token;
  Build();
  m_source->OnCommandEnded([this] { Refresh(); });
  m_main.SetCommandHook([this](HWND control, int code) {
    // Clicks from other controls return false here, so the hook answers for its own button alone.
    if (control != m_button || code != BN_CLICKED) return false;
    SetWanted(!m_wanted);
    return true;
  });
  m_main.SetDrawHook([this](const DRAWITEMSTRUCT& item) {
    if (item.hwndItem != m_button) return false;
    DrawButton(item);
    return true;
  });
  m_main.SetLayoutHook([this] { Layout(); });
  Layout();
  UpdateButton();
}

EngineeringPanel::~EngineeringPanel() {
  // The hooks go first, because destroying windows can send messages to the main window and each
  // hook uses this object. GDI+ is shut down last, once the chart that paints with it is gone.
  m_main.SetCommandHook(nullptr);
  m_main.SetLayoutHook(nullptr);
  m_main.SetDrawHook(nullptr);
  // Destroying the pane also destroys its child controls, so their handles need no calls of their
  // own.
  if (m_pane != nullptr) DestroyWindow(m_pane);
  if (m_button != nullptr) DestroyWindow(m_button);
  if (m_gdiplusToken != 0) Gdiplus::GdiplusShutdown(static_cast<ULONG_PTR>(m_gdiplusToken));
}

// Registers the two window classes and creates the controls at a token 10 by 10 pixels; Layout
// gives them their real places. Registering a class name again in the same process simply fails,
// and the existing class is used.
void EngineeringPanel::Build() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW pane{};
  pane.lpfnWndProc = &EngineeringPanel::PaneProcedure;
  pane.hInstance = instance;
  pane.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  pane.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  pane.lpszClassName = kPaneClass;
  RegisterClassW(&pane);
  // This class has no background brush, because ChartProcedure paints the whole client area
  // itself.
  WNDCLASSW chart{};
  chart.lpfnWndProc = &EngineeringPanel::ChartProcedure;
  chart.hInstance = instance;
  chart.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  chart.lpszClassName = kChartClass;
  RegisterClassW(&chart);

  HWND main = m_main.Handle();
  m_button =
      CreateWindowExW(0, L"BUTTON", L"工程面板", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW,
                      0, 0, 10, 10, main, nullptr, instance, nullptr);
  // The pane starts hidden until ShowPane shows it. The last argument carries this object to
  // PaneProcedure, which stores it on WM_NCCREATE, and WS_EX_CONTROLPARENT lets the Tab key reach
  // the controls inside.
  m_pane = CreateWindowExW(WS_EX_CONTROLPARENT, kPaneClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0,
                           10, 10, main, nullptr, instance, this);
  auto child = [&](const wchar_t* cls, const wchar_t* text, DWORD style, DWORD exStyle, int id) {
    return CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 10, 10, m_pane,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  };
  m_title = child(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 0, 0);
  m_chart = child(kChartClass, L"", 0, WS_EX_CLIENTEDGE, 0);
  // The chart gets its pointer only after creation; messages before that find null and take the
  // default handling.
  SetWindowLongPtrW(m_chart, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const DWORD listStyle = LVS_REPORT | LVS_SHOWSELALWAYS | WS_TABSTOP | WS_BORDER;
  m_table = child(WC_LISTVIEWW, L"", listStyle, 0, 0);
  // One set is drawn at a time, hence the single selection. The main table allows several rows,
  // which TableText uses to copy a part.
  m_sets = child(WC_LISTVIEWW, L"", listStyle | LVS_SINGLESEL, 0, 0);
  m_checks = child(WC_LISTVIEWW, L"", listStyle, 0, 0);
  for (HWND list : {m_table, m_sets, m_checks}) {
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
  }
  m_notes = child(L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, 0, 0);
  m_copy = child(L"BUTTON", L"复制表格", BS_PUSHBUTTON | WS_TABSTOP, 0, kCopyId);
  m_png = child(L"BUTTON", L"导出 PNG", BS_PUSHBUTTON | WS_TABSTOP, 0, kPngId);
  m_csv = child(L"BUTTON", L"导出 CSV", BS_PUSHBUTTON | WS_TABSTOP, 0, kCsvId);
}

double EngineeringPanel::Scale() const { return m_main.Zoom() * m_main.DpiFactor(); }

int EngineeringPanel::PaneWidth() const {
  return m_paneShown ? static_cast<int>(std::lround(kBaseWidth * Scale())) : 0;
}

// The wish and the pane's visibility are separate: m_wanted survives a page that has no panel, and
// the pane comes back at the next Refresh on a page that has one.
void EngineeringPanel::SetWanted(bool wanted) {
  m_wanted = wanted;
  Refresh();
}

// A disabled button means the page has no panel, and then the wish is left alone, just as a click
// would do nothing.
void EngineeringPanel::Toggle() {
  if (IsWindowEnabled(m_button)) SetWanted(!m_wanted);
}

void EngineeringPanel::UpdateButton() {
  const bool has = m_source->PageHasPanel();
  EnableWindow(m_button, has ? TRUE : FALSE);
  // The button is owner-drawn, and its bar depends on m_wanted, so it is repainted even if its
  // enabled state stays the same.
  InvalidateRect(m_button, nullptr, TRUE);
}

void EngineeringPanel::Refresh() {
  UpdateButton();
  ShowPane(m_wanted && m_source->PageHasPanel());
  // A hidden pane is not filled; m_view keeps its last contents until the pane is shown again.
  if (!m_paneShown) return;
  m_view = m_source->View(40, 16);  // which tables there are; the ticks follow with the room
  // Stands between the two steps on purpose: it needs a view to know which lists have rows, then
  // fetches the view again with ticks for the real room, and FillTables shows that second one.
  Layout();
  FillTables();
}

// Shows or removes the pane: the window grows or shrinks by its width, so that the page keeps
// its size and zoom (a maximised window gives the pane its share instead).
void EngineeringPanel::ShowPane(bool shown) {
  // Without this check a repeated call would widen or narrow the window once more each time.
  if (shown == m_paneShown) return;
  HWND window = m_main.Handle();
  const int pane = static_cast<int>(std::lround(kBaseWidth * Scale()));
  // Set before the resize, so that a Layout or PaneWidth call made during it already sees the new
  // state.
  m_paneShown = shown;
  m_main.SetReservedRight(shown ? kBaseWidth : 0, false);
  RECT frame{};
  GetWindowRect(window, &frame);
  if (IsZoomed(window)) {
    m_main.FitToClient();
  } else {
    const int width = frame.right - frame.left + (shown ? pane : -pane);
    // Moved back onto its screen where it grew past the edge.
    int left = frame.left;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
      // On a work area from 0 to 1920, a window at 900 that grows to 1300 moves to 620. One wider
      // than the screen is held at the left edge instead. Hiding the pane later does not undo the
      // move.
      left = std::max(monitor.rcWork.left, std::min<LONG>(left, monitor.rcWork.right - width));
    }
    SetWindowPos(window, nullptr, left, frame.top, width, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    m_main.FitToClient();
  }
  // SW_SHOWNA shows the pane without activating it, so the keyboard focus stays where the user had
  // it.
  ShowWindow(m_pane, shown ? SW_SHOWNA : SW_HIDE);
}

// The fonts and the panel button are handled on each call, the pane's own controls only while it
// is shown. Lengths are given at base scale and multiplied by zoom and DPI through px.
void EngineeringPanel::Layout() {
  if (m_pane == nullptr) return;
  const double scale = Scale();
  auto px = [scale](double v) { return static_cast<int>(std::lround(v * scale)); };
  HFONT font = m_main.CurrentFont();
  for (HWND w : {m_button, m_title, m_table, m_sets, m_checks, m_notes, m_copy, m_png, m_csv}) {
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  // The button in the free cell of the navigation column.
  if (HWND cell = m_main.ControlHandle(model::PanelButtonPlace(m_main.Dialog()))) {
    RECT r{};
    GetWindowRect(cell, &r);
    // The cell's rectangle is in screen coordinates, but the button is placed in those of the main
    // window; a RECT is converted as two points.
    MapWindowPoints(nullptr, m_main.Handle(), reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(m_button, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE);
  }
  if (!m_paneShown) return;
  const POINT offset = m_main.Offset();
  const SIZE base = m_main.BaseClientSize();
  // The pane begins where the scaled page ends; the offset is added as it is, being in pixels
  // already.
  const int x = offset.x + px(base.cx);
  const int height = px(base.cy);
  const int width = px(kBaseWidth);
  SetWindowPos(m_pane, nullptr, x, offset.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

  HDC dc = GetDC(m_pane);
  // Metrics describe the font selected in the context, so the label font goes in first and the old
  // one back before the release.
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(m_pane, dc);
  const int line = metrics.tmHeight + metrics.tmExternalLeading;
  const int margin = px(6);
  const int inner = width - 2 * margin;
  int y = margin;
  SetWindowPos(m_title, nullptr, margin, y, inner, line + 2, SWP_NOZORDER | SWP_NOACTIVATE);
  y += line + px(4);
  const int buttonHeight = line * 7 / 4;
  const int notesHeight = 2 * line + px(6);
  const int bottom = height - margin - buttonHeight;
  // What is left for chart and tables between the title and the notes. At scale 1 with a height of
  // 600, a 16-pixel line and a margin of 6: y = 26, bottom = 566, notes 38, so 566 - 6 - 38 - 26 =
  // 496, of which the chart takes 277.
  const int lists = bottom - px(6) - notesHeight - y;
  const bool hasSets = !m_view.sets.rows.empty();
  const bool hasChecks = !m_view.checks.rows.empty();
  // The chart only where there are curves; the tables take its room otherwise.
  const bool hasChart = !m_view.series.empty();
  const int chartHeight = hasChart ? lists * 56 / 100 : 0;
  ShowWindow(m_chart, hasChart ? SW_SHOWNA : SW_HIDE);
  EnableWindow(m_png, hasChart ? TRUE : FALSE);  // a picture of the chart, when there is one
  if (hasChart) {
    SetWindowPos(m_chart, nullptr, margin, y, inner, chartHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    y += chartHeight + px(4);
  }
  const int rest = lists - (hasChart ? chartHeight + px(4) : 0);
  const int extra = (hasSets ? 1 : 0) + (hasChecks ? 1 : 0);
  // The main table takes three fifths if other lists share the room. In the same example rest is
  // 496 - 281 = 215, the table gets 129, and two further lists get 43 each.
  const int tableHeight = extra == 0 ? rest : rest * 3 / 5;
  SetWindowPos(m_table, nullptr, margin, y, inner, tableHeight - px(3),
               SWP_NOZORDER | SWP_NOACTIVATE);
  y += tableHeight;
  for (auto [list, has] : {std::pair{m_sets, hasSets}, std::pair{m_checks, hasChecks}}) {
    ShowWindow(list, has ? SW_SHOWNA : SW_HIDE);
    if (!has) continue;
    // Reached only for a list that has rows, so extra is at least 1 here.
    const int h = (rest - tableHeight) / extra;
    SetWindowPos(list, nullptr, margin, y, inner, h - px(3), SWP_NOZORDER | SWP_NOACTIVATE);
    y += h;
  }
  SetWindowPos(m_notes, nullptr, margin, bottom - px(6) - notesHeight, inner, notesHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Three equal buttons with two gaps: an inner width of 300 at scale 1 gives (300 - 12) / 3 = 96.
  const int buttonWidth = (inner - 2 * px(6)) / 3;
  int bx = margin;
  for (HWND button : {m_copy, m_png, m_csv}) {
    SetWindowPos(button, nullptr, bx, bottom, buttonWidth, buttonHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    bx += buttonWidth + px(6);
  }
  // The chart's ticks for the room its plot has now, in lines of the label font.
  RECT plot{};
  GetClientRect(m_chart, &plot);
  // The ticks depend on how many lines of text fit, so pixels are divided by the line height and
  // room is taken off for labels, titles and marker captions. A width of 420 with a 16-pixel line
  // gives 26.25 - 6 = 20.25. The lower limits of 8 and 4 keep a tiny chart from asking for a
  // negative room.
  const double widthLines = std::max(8.0, (plot.right - plot.left) / double(line) - 6);
  const double heightLines =
      std::max(4.0, (plot.bottom - plot.top) / double(line) - 3 - double(m_view.markers.size()));
  m_view = m_source->View(widthLines, heightLines);
  InvalidateRect(m_chart, nullptr, TRUE);
  InvalidateRect(m_pane, nullptr, TRUE);
}

// The panel's button, raised always, with a bar in the highlight colour along its bottom while
// the panel is wanted: never like the pressed button of the page on show beside it.
void EngineeringPanel::DrawButton(const DRAWITEMSTRUCT& item) const {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool enabled = (item.itemState & ODS_DISABLED) == 0;
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  UINT state = DFCS_BUTTONPUSH;
  if (item.itemState & ODS_SELECTED) state |= DFCS_PUSHED;
  if (!enabled) state |= DFCS_INACTIVE;
  DrawFrameControl(dc, &r, DFC_BUTTON, state);
  RECT inside = r;
  InflateRect(&inside, -3, -3);
  if (m_wanted) {
    // A seventh of the inner height, but never under 2 pixels: 28 pixels give a bar of 4. The text
    // is then centred in what remains above it.
    const int bar = std::max<LONG>(2, (inside.bottom - inside.top) / 7);
    RECT line{inside.left, inside.bottom - bar, inside.right, inside.bottom};
    FillRect(dc, &line, GetSysColorBrush(enabled ? COLOR_HIGHLIGHT : COLOR_GRAYTEXT));
    inside.bottom -= bar;
  }
  const std::wstring text = WindowTextOf(m_button);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  // The font is the one Layout sent to the button; an owner-drawn button has to select it itself.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(m_button, WM_GETFONT, 0, 0)));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inside,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = r;
    InflateRect(&focus, -4, -4);
    DrawFocusRect(dc, &focus);
  }
}

// Rebuilds a list from nothing: rows, then columns are removed, columns are added at measured
// widths, and the cells follow. Redrawing is off meanwhile, so the steps do not flicker. A
// selected of -1 leaves no row selected.
void EngineeringPanel::FillList(HWND list, const PanelTable& table, int selected) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  // From the last to the first, because removing a column moves the later ones down by one.
  for (int c = ColumnCount(list) - 1; c >= 0; --c) {
    SendMessageW(list, LVM_DELETECOLUMN, static_cast<WPARAM>(c), 0);
  }
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    std::wstring title = Wide(table.columns[c]);
    // As wide as its widest cell or its title, and a little room.
    int width = static_cast<int>(
        SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(title.c_str())));
    // The list measures text in its current font, which is why Layout has to set that font before
    // this runs.
    for (const auto& row : table.rows) {
      // A row may be shorter than the list of columns; its missing cells do not count and stay
      // blank.
      if (c >= row.size()) continue;
      const std::wstring cell = Wide(row[c]);
      width =
          std::max(width, static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0,
                                                        reinterpret_cast<LPARAM>(cell.c_str()))));
    }
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = title.data();
    column.cx = width + 16;
    column.iSubItem = static_cast<int>(c);
    SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (std::size_t c = 0; c < table.rows[r].size() && c < table.columns.size(); ++c) {
      std::wstring cell = Wide(table.rows[r][c]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(r);
      item.iSubItem = static_cast<int>(c);
      item.pszText = cell.data();
      // The first cell creates the row and the others are set on it. Only the setting message
      // takes the row number in wParam; the inserting one reads it from the item.
      SendMessageW(list, c == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, c == 0 ? 0 : r,
                   reinterpret_cast<LPARAM>(&item));
    }
  }
  // Marking the row makes the list send LVN_ITEMCHANGED as a click would; m_filling tells
  // PaneProcedure to ignore it.
  if (selected >= 0 && static_cast<std::size_t>(selected) < table.rows.size()) {
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(selected),
                 reinterpret_cast<LPARAM>(&state));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  // Changes made while redrawing was off are not painted by themselves, so the whole list is
  // invalidated.
  InvalidateRect(list, nullptr, TRUE);
}

void EngineeringPanel::FillTables() {
  m_filling = true;
  SetWindowTextW(m_title, Wide(m_view.title).c_str());
  FillList(m_table, m_view.table, -1);
  FillList(m_sets, m_view.sets, m_view.selectedSet);
  FillList(m_checks, m_view.checks, -1);
  std::string notes;
  for (const std::string& note : m_view.notes) notes += note + "\n";
  for (const std::string& warning : m_view.warnings) notes += warning + "\n";
  // Drops the last line break, which would otherwise show as an empty line. The edit control needs
  // CR and LF together, hence the conversion below.
  if (!notes.empty()) notes.pop_back();
  SetWindowTextW(m_notes, WithCrLf(Wide(notes)).c_str());
  m_filling = false;
}

// Tab-separated lines, the column titles first. Selected rows alone are taken, or all rows if none
// is selected: with rows 2 and 4 marked, the text has three lines.
std::wstring EngineeringPanel::TableText() const {
  std::wstring text;
  const int columns = ColumnCount(m_table);
  for (int c = 0; c < columns; ++c) text += (c > 0 ? L"\t" : L"") + ColumnText(m_table, c);
  text += L"\n";
  const int rows = static_cast<int>(SendMessageW(m_table, LVM_GETITEMCOUNT, 0, 0));
  const bool any = SendMessageW(m_table, LVM_GETSELECTEDCOUNT, 0, 0) > 0;
  for (int r = 0; r < rows; ++r) {
    if (any && (SendMessageW(m_table, LVM_GETITEMSTATE, static_cast<WPARAM>(r), LVIS_SELECTED) &
                LVIS_SELECTED) == 0) {
      continue;
    }
    for (int c = 0; c < columns; ++c) text += (c > 0 ? L"\t" : L"") + ListText(m_table, r, c);
    text += L"\n";
  }
  return text;
}

void EngineeringPanel::CopyTable() { CopyToClipboard(m_pane, TableText()); }

// Writes without asking anything and returns whether the file was fully written. A kind other than
// "csv" or "png" is refused, as is a PNG without curves.
bool EngineeringPanel::ExportTo(const std::string& kind, const std::wstring& path) const {
  if (kind == "csv") {
    const std::string csv = m_source->Csv();
    // Tested before the file is opened, because CREATE_ALWAYS would already have emptied an
    // existing file.
    if (csv.empty()) return false;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // A write can succeed and still be short, on a full disk for instance, so the count is
    // compared too.
    const bool ok =
        WriteFile(file, csv.data(), static_cast<DWORD>(csv.size()), &written, nullptr) != FALSE &&
        written == csv.size();
    CloseHandle(file);
    return ok;
  }
  if (kind != "png" || m_view.series.empty()) return false;
  // The chart as on screen, at twice its size.
  RECT area{};
  GetClientRect(m_chart, &area);
  const int scale = 2;
  Gdiplus::Bitmap bitmap(area.right * scale, area.bottom * scale, PixelFormat32bppARGB);
  {
    // A chart of 400 by 220 fills a bitmap of 800 by 440: the transform enlarges text and pens
    // along with the positions. The inner block ends the Graphics before the bitmap is saved.
    Gdiplus::Graphics g(&bitmap);
    g.ScaleTransform(static_cast<float>(scale), static_cast<float>(scale));
    DrawChart(g, m_view, area, m_main.CurrentFont());
  }
  CLSID png{};
  return PngEncoder(&png) && bitmap.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

void EngineeringPanel::Export(const std::string& kind) {
  std::wstring name = Wide(m_source->ExportName(kind));
  // Holds the suggested name going in and the chosen path coming out; the zero filling ends the
  // copied name.
  std::vector<wchar_t> file(MAX_PATH * 4, L'\0');
  std::copy(name.begin(), name.end(), file.begin());
  std::wstring folder;
  PWSTR documents = nullptr;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents))) {
    folder = documents;
  }
  // The caller frees this string, also when the lookup failed and the folder stays empty.
  if (documents != nullptr) CoTaskMemFree(documents);
  const bool png = kind == "png";
  // Descriptions and patterns are separated by nulls and the list ends with two; the literal's own
  // ending supplies the second.
  const wchar_t* filter = png ? L"PNG 图片 (*.png)\0*.png\0" : L"CSV 表格 (*.csv)\0*.csv\0";
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = m_main.Handle();
  dialog.lpstrFilter = filter;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = png ? L"导出图表" : L"导出表格";
  dialog.lpstrDefExt = png ? L"png" : L"csv";
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  // A cancelled dialog ends here without a notice; only a failed write is reported.
  if (!GetSaveFileNameW(&dialog)) return;
  const std::wstring path(file.data());
  if (!ExportTo(kind, path)) m_notice(L"无法写入文件：" + path);
}

// Takes the title, table and notes from the live controls, so it tells what is really displayed;
// the curves come from m_view, since the chart holds no text to read.
EngineeringPanel::Shown EngineeringPanel::Read() const {
  Shown shown;
  shown.paneShown = m_paneShown && IsWindowVisible(m_pane);
  shown.buttonEnabled = IsWindowEnabled(m_button) != FALSE;
  shown.buttonChecked = m_wanted;
  GetWindowRect(m_pane, &shown.pane);
  // With the pane hidden, just the button's state and the pane's rectangle are filled in.
  if (!shown.paneShown) return shown;
  shown.title = Utf8(WindowTextOf(m_title));
  const int columns = ColumnCount(m_table);
  for (int c = 0; c < columns; ++c) shown.table.columns.push_back(Utf8(ColumnText(m_table, c)));
  const int rows = static_cast<int>(SendMessageW(m_table, LVM_GETITEMCOUNT, 0, 0));
  for (int r = 0; r < rows; ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < columns; ++c) row.push_back(Utf8(ListText(m_table, r, c)));
    shown.table.rows.push_back(std::move(row));
  }
  shown.series = m_view.series;
  const std::wstring notes = WithoutCr(WindowTextOf(m_notes));
  std::size_t start = 0;
  // For "a\nb" the first round takes 0 to 1, the second starts at 2 and, finding no further break,
  // ends at the length 3; start is then 4 and the loop stops. Empty notes give no entries.
  while (start < notes.size()) {
    const std::size_t end = std::min(notes.find(L'\n', start), notes.size());
    shown.notes.push_back(Utf8(notes.substr(start, end - start)));
    start = end + 1;
  }
  return shown;
}

LRESULT CALLBACK EngineeringPanel::PaneProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<EngineeringPanel*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Until WM_NCCREATE has stored the pointer there is no object to use.
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
          case kCopyId:
            self->CopyTable();
            return 0;
          case kPngId:
            self->Export("png");
            return 0;
          case kCsvId:
            self->Export("csv");
            return 0;
          default:
            break;
        }
      }
      break;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->hwndFrom == self->m_sets && header->code == LVN_ITEMCHANGED && !self->m_filling) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // One click sends several changes, the old row losing its selection among them. Only a row
        // that newly becomes selected counts, and not the set already drawn.
        if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) &&
            change->iItem != self->m_view.selectedSet) {
          // A click on a set's row draws that set: the panel is rebuilt, after this notice.
          const int index = change->iItem;
          if (self->m_source->SelectSet(index)) {
            // Posted, not called: Refresh deletes the rows of this very list, which is still in
            // the middle of sending its notice.
            PostMessageW(hwnd, WM_APP + 7, 0, 0);
          }
        }
      }
      if (header->hwndFrom == self->m_table && header->code == LVN_KEYDOWN) {
        const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(lParam);
        // A negative key state means that the key is held down, so this is Ctrl+C; a list view
        // does not copy by itself.
        if (key->wVKey == 'C' && GetKeyState(VK_CONTROL) < 0) self->CopyTable();
      }
      return 0;
    }
    case WM_APP + 7:
      self->Refresh();
      return 0;
    case WM_CTLCOLORSTATIC:
      // A read-only edit control asks for its colours through this message, as static text does,
      // so the notes are told apart by handle. The brush belongs to the system and is not deleted.
      if (reinterpret_cast<HWND>(lParam) == self->m_notes) {
        auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      break;
    case WM_CONTEXTMENU: {
      HMENU menu = CreatePopupMenu();
      AppendMenuW(menu, MF_STRING, kCopyId, L"复制表格");
      AppendMenuW(menu, MF_STRING, kPngId, L"导出 PNG…");
      AppendMenuW(menu, MF_STRING, kCsvId, L"导出 CSV…");
      // Screen coordinates can be negative on a monitor left of or above the main one, so the
      // words are read as signed.
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      // The keyboard sends -1 in place of a position; the menu then opens near the pane's top left
      // corner.
      if (lParam == -1) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        at = {r.left + 8, r.top + 8};
      }
      // TPM_RETURNCMD hands back the chosen id, or 0 if the menu was dismissed, and the choice is
      // sent on as if its button had been clicked.
      const UINT chosen = static_cast<UINT>(TrackPopupMenu(
          menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd, nullptr));
      DestroyMenu(menu);
      if (chosen != 0) SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(chosen, BN_CLICKED), 0);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK EngineeringPanel::ChartProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                  LPARAM lParam) {
  auto* self = reinterpret_cast<EngineeringPanel*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self != nullptr && message == WM_PAINT) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    RECT area{};
    GetClientRect(hwnd, &area);
    // Drawn off screen first, so that a resize does not flicker.
    HDC memory = CreateCompatibleDC(dc);
    // A client area of no size would yield no bitmap to draw on, so each side is at least one
    // pixel.
    HBITMAP bitmap =
        CreateCompatibleBitmap(dc, std::max<LONG>(1, area.right), std::max<LONG>(1, area.bottom));
    HGDIOBJ old = SelectObject(memory, bitmap);
    {
      // The block destroys the Graphics before the copy, so that its drawing is finished in the
      // bitmap by then.
      Gdiplus::Graphics g(memory);
      DrawChart(g, self->m_view, area, self->m_main.CurrentFont());
    }
    BitBlt(dc, 0, 0, area.right, area.bottom, memory, 0, 0, SRCCOPY);
    // A bitmap still selected in a context cannot be deleted, so the old one goes back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(hwnd, &paint);
    return 0;
  }
  // Claims the erasing as done: WM_PAINT covers the whole area, and clearing it beforehand would
  // flicker.
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace ohm::win32
