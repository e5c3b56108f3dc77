// The bridge between the dialog model and the Windows front end. <windows.h> defines many of
// the model's names as macros (MessageBox, PostMessage, SetWindowText, IDOK, SW_*, WM_KEYDOWN,
// MMSYSERR_*, near, far), so the two never meet in one file: the Windows files include this
// header and <windows.h>, never a header of the model; model_bridge.cpp includes the model's
// headers, never <windows.h>. Everything that crosses is spelled here in plain types: a
// template as a DialogSpec, a control's live state as a ControlShown, the user's actions as
// functions, and what the platform must do as the Platform interface.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ohm {
class CDialog;  // only ever handled by reference or pointer on the Windows side
}

namespace ohm::win32 {

inline constexpr int kNoControl = -1;  // labels, frames, or "the dialog itself"

enum class ControlType {
  PushButton,
  CheckBox,
  RadioButton,
  GroupBox,
  Static,
  Edit,
  ComboBox,
  Picture,
  RichEdit
};
enum class Alignment { Left, Center, Right };
enum class DialogKey { Enter, Escape, F1, F12, Tab, BackTab, Space };

// What changed in a control (the model's change bits, checked against them in the bridge).
inline constexpr unsigned kChangedText = 1u << 0;
inline constexpr unsigned kChangedEnabled = 1u << 1;
inline constexpr unsigned kChangedVisible = 1u << 2;
inline constexpr unsigned kChangedReadOnly = 1u << 3;
inline constexpr unsigned kChangedChecked = 1u << 4;
inline constexpr unsigned kChangedItems = 1u << 5;
inline constexpr unsigned kChangedSelection = 1u << 6;

struct ControlSpec {
  int id = kNoControl;
  ControlType type = ControlType::Static;
  std::string text;                // UTF-8
  int x = 0, y = 0, w = 0, h = 0;  // dialog units
  bool groupStart = false;
  bool disabled = false;
  bool hidden = false;
  bool readOnly = false;
  bool multiLine = false;
  bool vscroll = false;
  bool border = true;
  bool notify = false;
  bool takesFocus = false;  // can hold the keyboard focus at all
  // A text the program writes (a result label): shown in a read-only edit, so that it can be
  // selected and copied.
  bool programText = false;
  Alignment align = Alignment::Left;
  int resource = 0;   // pictures
  int itemCount = 0;  // drop-down lists: the items the template gives
  bool iconPicture = false;
  bool handCursor = false;
  bool hasTextColor = false;
  std::uint8_t red = 0, green = 0, blue = 0;
};

struct DialogSpec {
  int templateId = 0;
  std::string caption;
  std::string fontFace;
  int fontPoints = 9;
  int width = 0, height = 0;  // dialog units
  bool child = true;
  bool visible = false;
  bool hasCaption = false;
  bool systemMenu = false;
  bool minimizeBox = false;
  bool topmost = false;
  std::vector<ControlSpec> controls;  // in tab order
};

struct ControlShown {
  std::string text;
  bool enabled = true;
  bool visible = true;
  bool readOnly = false;
  bool checked = false;
  std::vector<std::string> items;
  int selection = -1;
  int selStart = 0, selEnd = 0;  // in characters
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// A view of one dialog: told of every change the model makes.
class ViewSink {
 public:
  virtual ~ViewSink() = default;
  virtual void ControlChanged(int controlId, unsigned changes) = 0;
  virtual void WindowChanged() = 0;
  virtual void ChildWindowChanged(CDialog& child) = 0;
};

// Who wrote a message box.
enum class MessageOrigin { Page, Number, Whole, Range };

// The front end's measure of texts in a dialog's font (the core's text fitting asks it).
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual int LineWidth(const std::string& text, int stretch) = 0;
  virtual int LineHeight(int stretch) = 0;
  virtual int ParagraphHeight(const std::string& text, int width, int stretch) = 0;
  // What of a control's width its text cannot use: a field's frame and margins, a check box's
  // or radio button's indicator and the gap after it; 0 for a label.
  virtual int Padding(ControlType type, bool framed) = 0;
};

// Where a control's text is drawn and how narrow (percent of the face's width).
struct FittedControl {
  bool fitted = false;  // false: a control whose text is drawn as it is
  Rect rect;            // in the dialog's client area
  int stretch = 100;
};

// The core's fitting rules over one dialog's template: a label of one line grows into the free
// space of its row and is drawn narrower beyond that, a paragraph is narrowed and then given
// its lines, a number longer than its field is narrowed.
class DialogTextFit {
 public:
  DialogTextFit(const CDialog& dialog, int lineSpacing);
  ~DialogTextFit();
  DialogTextFit(const DialogTextFit&) = delete;
  DialogTextFit& operator=(const DialogTextFit&) = delete;
  // Control `index` of the template with `text`, at `zoom` and shifted by (dx, dy), measured in
  // the dialog's font at that zoom.
  FittedControl Fit(std::size_t index, const std::string& text, double zoom, int dx, int dy,
                    TextMeasurer& measure) const;

 private:
  struct Plan;
  Plan* m_plan;
};

// ---- The engineering panel, as the core's view model decides it ----------------------------

struct PanelRgb {
  std::uint8_t red = 0, green = 0, blue = 0;
};
struct PanelTick {
  double value = 0;
  std::string label;
};
struct PanelAxis {
  std::string title;  // "频率 (Hz)"
  double min = 0, max = 1;
  bool log = false;
  std::vector<PanelTick> ticks;
  std::vector<double> grid;
};
struct PanelSeries {
  std::string curve;  // the model's curve
  std::string label;  // for the legend
  PanelRgb colour;
  bool dashed = false;
  std::vector<std::array<double, 2>> points;
  std::vector<std::array<double, 3>> band;  // {x, low, high}
};
struct PanelMarker {
  double x = 0, y = 0;
  std::string caption;
};
struct PanelTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};
struct PanelShown {
  std::string title;
  PanelAxis x, y;
  std::vector<PanelSeries> series;
  std::vector<PanelMarker> markers;
  PanelRgb markerColour;
  double bandOpacity = 0.2;
  PanelTable table, sets, checks;
  int selectedSet = -1;
  std::vector<std::string> notes, warnings;
};

// The panel of the main window's visible page: whether it has one, what it shows, its exports.
class PanelSource {
 public:
  explicit PanelSource(CDialog& main);
  ~PanelSource();
  PanelSource(const PanelSource&) = delete;
  PanelSource& operator=(const PanelSource&) = delete;

  // Called after every click on a page or the main window (a page computed, or another shows).
  void OnCommandEnded(std::function<void()> callback);
  bool PageHasPanel() const;
  // The visible page has computed and so has a panel to show.
  bool Computed() const;
  // What the panel shows, its chart given the room of `widthLines` x `heightLines` lines of the
  // label font; for a page without a computation yet, only its title and one note.
  PanelShown View(double widthLines, double heightLines) const;
  // The line for a page that has no panel at all.
  static std::string NoPanelText();
  // The CSV export and the name an export is offered under ("有源滤波-工程面板.png").
  std::string Csv() const;
  std::string ExportName(const std::string& extension) const;
  // A click on a set's row draws that set.
  bool SelectSet(int index);

 private:
  struct State;
  State* m_state;
};

// The widest stretch, down to the floor of a label of one line, at which `text` fits `room`
// pixels on one line (the core's rule, for the captions of push buttons).
int StretchToFitLine(const std::string& text, int room, TextMeasurer& measure);

// What the model asks of Windows.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual void ShowMessage(const std::string& text, const std::string& caption,
                           MessageOrigin origin) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void StartCalculator() = 0;
  virtual void FocusChanged(CDialog& dialog, int controlId) = 0;
  virtual std::pair<int, int> BaseUnits(const std::string& fontFace, int points) = 0;
  virtual int RunModal(CDialog& dialog) = 0;
  virtual void EndModal(CDialog& dialog, int result) = 0;
  // A message was posted (from any thread): the user-interface thread is to call
  // model::DeliverPosted soon.
  virtual void WakeForPosted() = 0;
};

namespace model {

// Installs the platform as the model's host (null removes it).
void InstallPlatform(Platform* platform);
// Names the application after the program file and runs it; returns when the main window has
// been closed.
void RunApplication(const std::string& programPath);

// The page on show as text, for the clipboard: of the visible page of a window with pages,
// else of the window itself (LF line ends).
std::string ShownPageText(const CDialog& window);

// The application's name, the caption of every message box.
std::string ApplicationName();

DialogSpec Describe(const CDialog& dialog);
ControlShown Shown(const CDialog& dialog, int controlId);
int TemplateId(const CDialog& dialog);
std::string Caption(const CDialog& dialog);
std::vector<std::pair<unsigned, std::string>> SystemMenu(const CDialog& dialog);
std::vector<CDialog*> Children(const CDialog& dialog);
CDialog* Parent(const CDialog& dialog);
int ParentControl(const CDialog& dialog);
bool IsVisible(const CDialog& dialog);
Rect WindowRect(const CDialog& dialog);  // pixels, in the parent control's client area
CDialog* FocusDialog(const CDialog& dialog);
// The control of a window that shows its page on show (a navigation button), kNoControl for
// a window without pages.
int CurrentChildControl(const CDialog& dialog);
// The control in whose place the engineering panel's button goes: the free cell of the
// navigation column, beside "补偿/衰减" (a hidden button of the window holds it).
int PanelButtonPlace(const CDialog& main);
// The name of the page on show in a window with pages (its navigation button's text); empty
// for a window without pages.
std::string CurrentPageName(const CDialog& dialog);
int FocusId(const CDialog& dialog);
void SetView(CDialog& dialog, ViewSink* sink);

void InitWindow(CDialog& dialog);
bool IsModalRunning(const CDialog& dialog);
void SetModalRunning(CDialog& dialog, bool running);
void Cancel(CDialog& dialog);  // the close box, Alt+F4

// What the user does; each returns false when a user could not have done it.
bool UserClick(CDialog& dialog, int controlId);
bool UserSetText(CDialog& dialog, int controlId, const std::string& text);
bool UserSelect(CDialog& dialog, int controlId, int index);
bool UserFocus(CDialog& dialog, int controlId);
bool UserKey(CDialog& dialog, int controlId, DialogKey key);
void UserSysCommand(CDialog& dialog, unsigned command);
// Hands the posted messages to their dialogs, on the user-interface thread. Returns true when
// it held them back because a handler started by the user is running: call again later.
bool DeliverPosted();

}  // namespace model
}  // namespace ohm::win32
