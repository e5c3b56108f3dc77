// The model's side of the bridge: the only file of the Windows front end that includes the
// model's headers, and it never includes <windows.h> (see model_bridge.h).
#include "win32/model_bridge.h"

#include <algorithm>
#include <map>
#include <memory>

#include "app/calc_app.h"
#include "app/main_dlg.h"
#include "app/page_text.h"
#include "app/panel_controller.h"
#include "dialog/dialog.h"
#include "dialog/host.h"
#include "dialog/posted_queue.h"
#include "dialog/text_fit.h"
#include "dialog/win_app.h"
#include "engineering/panel_export.h"
#include "engineering/panel_view.h"
#include "res/strings.h"

namespace ohm::win32 {

// Carries calls both ways between the dialog model and the Windows front end, turning the model's
// types into the plain ones of the bridge. Requests from the model go through BridgeHost to the
// installed Platform, and changes in a dialog go through a ViewAdapter to its ViewSink. In the
// other direction, the functions in namespace model read dialogs or pass the user's actions to
// them. PanelSource and DialogTextFit wrap the core's panel controller and text fitting behind
// private structs. InstallPlatform has to come before anything that needs the platform, and the
// installed host and the view adapters live in function-local statics.
static_assert(kChangedText == kChangeText && kChangedEnabled == kChangeEnabled &&
              kChangedVisible == kChangeVisible && kChangedReadOnly == kChangeReadOnly &&
              kChangedChecked == kChangeChecked && kChangedItems == kChangeItems &&
              kChangedSelection == kChangeSelection);
// Both sides use this value as a control id without translating it, so the two constants must stay
// equal. The same holds for the change bits asserted above, which ViewAdapter passes on as they
// come.
static_assert(kNoControl == IDC_STATIC);

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new ControlKind. A value outside the listed ones falls through to Static.
ControlType TypeOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton:
      return ControlType::PushButton;
    case ControlKind::CheckBox:
      return ControlType::CheckBox;
    case ControlKind::RadioButton:
      return ControlType::RadioButton;
    case ControlKind::GroupBox:
      return ControlType::GroupBox;
    case ControlKind::Static:
      return ControlType::Static;
    case ControlKind::Edit:
      return ControlType::Edit;
    case ControlKind::ComboBox:
      return ControlType::ComboBox;
    case ControlKind::Picture:
      return ControlType::Picture;
    case ControlKind::RichEdit:
      return ControlType::RichEdit;
  }
  return ControlType::Static;
}

Alignment AlignmentOf(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return Alignment::Center;
    case TextAlign::Right:
      return Alignment::Right;
    default:
      return Alignment::Left;
  }
}

// The three input checks keep their own origin, and any other kind of message counts as written by
// the page.
MessageOrigin OriginOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Number:
      return MessageOrigin::Number;
    case MessageKind::Whole:
      return MessageOrigin::Whole;
    case MessageKind::Range:
      return MessageOrigin::Range;
    default:
      return MessageOrigin::Page;
  }
}

// DialogKey covers just the keys the front end forwards by name. Key::Other is the result for a
// value outside that enumeration.
Key KeyOf(DialogKey key) {
  switch (key) {
    case DialogKey::Enter:
      return Key::Enter;
    case DialogKey::Escape:
      return Key::Escape;
    case DialogKey::F1:
      return Key::F1;
    case DialogKey::F12:
      return Key::F12;
    case DialogKey::Tab:
      return Key::Tab;
    case DialogKey::BackTab:
      return Key::BackTab;
    case DialogKey::Space:
      return Key::Space;
  }
  return Key::Other;
}

// The model's host, handing every request to the Windows platform.
class BridgeHost final : public Host {
 public:
  // SetHost runs while m_previous is initialised. That member is declared last, so m_platform and
  // m_posted are already constructed when the model first gets to know this host.
  explicit BridgeHost(Platform& platform) : m_platform(platform), m_previous(SetHost(this)) {}
  ~BridgeHost() override { SetHost(m_previous); }
  BridgeHost(const BridgeHost&) = delete;
  BridgeHost& operator=(const BridgeHost&) = delete;

  void MessageBox(const std::string& text, const std::string& caption, MessageKind kind) override {
    m_platform.ShowMessage(text, caption, OriginOf(kind));
  }
  void OpenUrl(const std::string& url) override { m_platform.OpenUrl(url); }
  void StartCalculator() override { m_platform.StartCalculator(); }
  void FocusChanged(CDialog& dialog, int controlId) override {
    m_platform.FocusChanged(dialog, controlId);
  }
  BaseUnits DialogBaseUnits(const std::string& fontFace, int points) override {
    const auto [cx, cy] = m_platform.BaseUnits(fontFace, points);
    return BaseUnits{cx, cy};
  }
  int RunModal(CDialog& dialog) override { return m_platform.RunModal(dialog); }
  void EndModal(CDialog& dialog, int result) override { m_platform.EndModal(dialog, result); }
  void PostMessage(CDialog& target, unsigned message, std::uintptr_t wParam,
                   std::intptr_t lParam) override {
    // The message is queued before the platform is woken. In the other order the user-interface
    // thread could wake, find an empty queue and leave the message lying there.
    m_posted.Post(target, message, wParam, lParam);
    m_platform.WakeForPosted();
  }
  void DiscardPosted(CDialog& target) override { m_posted.Discard(target); }
  // The queue is given IsUserActionRunning as its test for holding back. The heldBack flag goes up
  // to the front end, which then has to call again later.
  bool DeliverPosted() { return m_posted.Deliver(IsUserActionRunning).heldBack; }

 private:
  Platform& m_platform;
  PostedQueue m_posted;
  Host* m_previous;
};

// The static is created on the first call, so it does not depend on the order in which globals of
// other source files are initialised.
std::unique_ptr<BridgeHost>& InstalledHost() {
  static std::unique_ptr<BridgeHost> host;
  return host;
}

// Holds a reference to the sink and does not own it, so the sink must live until SetView is called
// with null or with another sink for that dialog.
class ViewAdapter final : public DialogView {
 public:
  explicit ViewAdapter(ViewSink& sink) : m_sink(sink) {}
  void ControlChanged(int controlId, unsigned changes) override {
    m_sink.ControlChanged(controlId, changes);
  }
  void WindowChanged() override { m_sink.WindowChanged(); }
  void ChildWindowChanged(CDialog& child) override { m_sink.ChildWindowChanged(child); }

 private:
  ViewSink& m_sink;
};

// Owns the adapters by dialog address, because the dialog is handed just a raw pointer to its
// view. An entry stays until SetView is called with null for that dialog.
std::map<const CDialog*, std::unique_ptr<ViewAdapter>>& Adapters() {
  static std::map<const CDialog*, std::unique_ptr<ViewAdapter>> adapters;
  return adapters;
}

// The bridge's measure handed to the core as its TextMeasure.
class MeasureAdapter final : public TextMeasure {
 public:
  explicit MeasureAdapter(TextMeasurer& measure) : m_measure(measure) {}
  int LineWidth(const std::string& text, int stretch) override {
    return m_measure.LineWidth(text, stretch);
  }
  int LineHeight(int stretch) override { return m_measure.LineHeight(stretch); }
  int ParagraphHeight(const std::string& text, int width, int stretch) override {
    return m_measure.ParagraphHeight(text, width, stretch);
  }
  // The core asks with its own ControlKind, so the kind is translated before the front end's
  // measurer sees it.
  int Padding(ControlKind kind, bool framed) override {
    return m_measure.Padding(TypeOf(kind), framed);
  }

 private:
  TextMeasurer& m_measure;
};

}  // namespace

// ---- The engineering panel -------------------------------------------------------------------

namespace {

PanelRgb ToRgb(const eng::Rgb& rgb) { return PanelRgb{rgb.r, rgb.g, rgb.b}; }

PanelAxis ToAxis(const eng::AxisView& axis) {
  PanelAxis out;
  out.title = axis.title;
  out.min = axis.min;
  out.max = axis.max;
  out.log = axis.log;
  for (const eng::Tick& tick : axis.ticks) out.ticks.push_back(PanelTick{tick.value, tick.label});
  out.grid = axis.grid;
  return out;
}

PanelTable ToTable(const eng::TableView& table) { return PanelTable{table.columns, table.rows}; }

}  // namespace

struct PanelSource::State {
  // The cast is unchecked: the window passed in must really be a CMainDlg. The controller is built
  // from main.Pages(), so main has to stay declared before controller.
  explicit State(CDialog& window)
      : main(static_cast<CMainDlg&>(window)), controller(main.Pages(), &main) {}
  CMainDlg& main;
  eng::PanelController controller;
  // Looked up afresh on each call, so the answers follow the user from page to page. With no page
  // visible the id is 0.
  int PageId() const {
    const CDialog* page = main.VisiblePage();
    return page != nullptr ? page->GetTemplateId() : 0;
  }
};

PanelSource::PanelSource(CDialog& main) : m_state(new State(main)) {}

PanelSource::~PanelSource() { delete m_state; }

void PanelSource::OnCommandEnded(std::function<void()> callback) {
  m_state->controller.OnCommandEnded(std::move(callback));
}

bool PanelSource::PageHasPanel() const { return m_state->controller.HasPanel(m_state->PageId()); }

// Needs both a page with a panel and a model for it, the same two conditions under which View goes
// on to build a chart.
bool PanelSource::Computed() const {
  return PageHasPanel() && m_state->controller.ModelFor(m_state->PageId()) != nullptr;
}

PanelShown PanelSource::View(double widthLines, double heightLines) const {
  PanelShown shown;
  const eng::PanelModel* model = m_state->controller.ModelFor(m_state->PageId());
  // Without a model there is nothing to draw, so the result keeps its defaults, such as empty
  // series and selectedSet -1. The note tells a page that has yet to compute from one that has no
  // panel.
  if (!PageHasPanel() || model == nullptr) {
    shown.title = eng::PanelTitle();
    shown.notes.emplace_back(PageHasPanel() ? eng::PanelWaitingText() : eng::NoPanelText());
    return shown;
  }
  const eng::PanelView view = eng::BuildPanelView(*model, eng::PlotRoom{widthLines, heightLines});
  shown.title = view.title;
  shown.x = ToAxis(view.chart.x);
  shown.y = ToAxis(view.chart.y);
  for (const eng::SeriesView& s : view.chart.series) {
    PanelSeries series;
    series.curve = s.curve;
    series.label = s.label;
    // The role is resolved to a concrete colour here, from the light palette, so the front end
    // never handles roles. The marker colour and band opacity below use the same palette and must
    // change together with it.
    series.colour = ToRgb(eng::RoleColour(s.role, eng::Palette::kLight));
    series.dashed = s.dashed;
    series.points = s.points;
    series.band = s.band;
    shown.series.push_back(std::move(series));
  }
  for (const eng::MarkerView& m : view.chart.markers) {
    shown.markers.push_back(PanelMarker{m.x, m.y, m.caption});
  }
  shown.markerColour = ToRgb(eng::MarkerColour(eng::Palette::kLight));
  shown.bandOpacity = eng::BandOpacity(eng::Palette::kLight);
  shown.table = ToTable(view.table);
  shown.sets = ToTable(view.sets);
  shown.checks = ToTable(view.checks);
  shown.selectedSet = view.selectedSet;
  shown.notes = view.notes;
  shown.warnings = view.warnings;
  return shown;
}

std::string PanelSource::NoPanelText() { return std::string(eng::NoPanelText()); }

// An empty string means that the page has no model, so a caller can tell that there is nothing to
// export.
std::string PanelSource::Csv() const {
  const eng::PanelModel* model = m_state->controller.ModelFor(m_state->PageId());
  return model != nullptr ? eng::PanelCsv(*model) : std::string();
}

// The page part of the name is the text of the current navigation button, so it changes with that
// caption.
std::string PanelSource::ExportName(const std::string& extension) const {
  return eng::ExportFileName(model::CurrentPageName(m_state->main), extension);
}

bool PanelSource::SelectSet(int index) {
  return m_state->controller.SelectSet(m_state->PageId(), index);
}

int StretchToFitLine(const std::string& text, int room, TextMeasurer& measure) {
  MeasureAdapter adapter(measure);
  return StretchToFit(text, room, kLineStretchFloor, adapter);
}

// Keeps the core's TextFit type out of the header, which the Windows files include. DialogTextFit
// owns the plan through a raw pointer and deletes it in its destructor.
struct DialogTextFit::Plan {
  TextFit fit;
};

DialogTextFit::DialogTextFit(const CDialog& dialog, int lineSpacing)
    : m_plan(new Plan{TextFit(dialog, lineSpacing)}) {}

DialogTextFit::~DialogTextFit() { delete m_plan; }

FittedControl DialogTextFit::Fit(std::size_t index, const std::string& text, double zoom, int dx,
                                 int dy, TextMeasurer& measure) const {
  FittedControl result;
  // The size is tested first, so Rule is not asked about an index past the end. In both cases the
  // default result goes back, with fitted false and stretch 100, and the caller draws the text as
  // it is.
  if (index >= m_plan->fit.Size() || m_plan->fit.Rule(index) == FitRule::None) return result;
  MeasureAdapter adapter(measure);
  const FittedText fitted = m_plan->fit.Fit(index, text, zoom, dx, dy, adapter);
  result.fitted = true;
  result.rect = Rect{fitted.rect.left, fitted.rect.top, fitted.rect.right, fitted.rect.bottom};
  result.stretch = fitted.stretch;
  return result;
}

namespace model {

void InstallPlatform(Platform* platform) {
  // The old host must be gone before the new one is made. Otherwise the new one would record the
  // old as its predecessor, and the old one's destructor would then replace the new registration
  // with its own predecessor.
  InstalledHost().reset();
  if (platform != nullptr) InstalledHost() = std::make_unique<BridgeHost>(*platform);
}

void RunApplication(const std::string& programPath) {
  std::string path = programPath;
  // The path is given to the model with forward slashes: "C:\Tools\ohmbox.exe" becomes
  // "C:/Tools/ohmbox.exe".
  std::replace(path.begin(), path.end(), '\\', '/');
  AfxSetAppNameFromPath(path);
  theApp.InitInstance();
}

std::string ApplicationName() { return AfxGetAppName(); }

// The first visible child in the order of Children() is taken. With no visible child the window's
// own text is used.
std::string ShownPageText(const CDialog& window) {
  for (const CDialog* child : window.Children()) {
    if (child->IsWindowVisible()) return PageText(*child);
  }
  return PageText(window);
}

// Apart from the caption, cursor and text colour, which are asked of the dialog, this describes
// the template. Texts and flags that changed since then come from Shown. Controls keep the
// template's order, so a position in spec.controls is also the index DialogTextFit::Fit expects.
DialogSpec Describe(const CDialog& dialog) {
  const DialogTemplate& t = dialog.Template();
  DialogSpec spec;
  spec.templateId = t.id;
  spec.caption = dialog.GetWindowText();
  spec.fontFace = t.fontFace;
  spec.fontPoints = t.fontPoints;
  spec.width = t.width;
  spec.height = t.height;
  spec.child = t.style.kind == WindowKind::Child;
  spec.visible = t.style.visible;
  spec.hasCaption = t.style.caption;
  spec.systemMenu = t.style.systemMenu;
  spec.minimizeBox = t.style.minimizeBox;
  spec.topmost = t.style.topmost;
  for (const ControlTemplate& c : t.controls) {
    ControlSpec control;
    control.id = c.id;
    control.type = TypeOf(c.kind);
    control.text = c.text;
    control.x = c.rect.x;
    control.y = c.rect.y;
    control.w = c.rect.w;
    control.h = c.rect.h;
    control.groupStart = c.group;
    control.disabled = c.disabled;
    control.hidden = c.hidden;
    control.readOnly = c.readOnly;
    control.multiLine = c.multiLine;
    control.vscroll = c.vscroll;
    control.border = c.border;
    control.notify = c.notify;
    control.takesFocus = CanTakeFocus(c);
    // A static counts as program text when it has an id of its own and does not notify. A label
    // with IDC_STATIC fails the second test, and a clickable static fails the third.
    control.programText = c.kind == ControlKind::Static && c.id != IDC_STATIC && !c.notify;
    control.align = AlignmentOf(c.align);
    control.resource = c.resource;
    control.itemCount = static_cast<int>(c.items.size());
    control.iconPicture = c.picture == PictureKind::Icon;
    control.handCursor = c.id != IDC_STATIC && dialog.CursorFor(c.id) == res::IDC_HAND;
    // IDC_STATIC identifies no single control, so neither the colour here nor the cursor above is
    // looked up for it.
    if (c.id != IDC_STATIC) {
      if (const std::optional<Rgb> color = dialog.TextColorFor(c.id)) {
        control.hasTextColor = true;
        control.red = color->red;
        control.green = color->green;
        control.blue = color->blue;
      }
    }
    spec.controls.push_back(std::move(control));
  }
  return spec;
}

// An unknown id gives the defaults: empty text, enabled, visible and selection -1. The caller
// cannot tell this from a real empty control.
ControlShown Shown(const CDialog& dialog, int controlId) {
  ControlShown shown;
  const ControlState* state = dialog.FindControl(controlId);
  if (state == nullptr) return shown;
  shown.text = state->text;
  shown.enabled = state->enabled;
  shown.visible = state->visible;
  shown.readOnly = state->readOnly;
  // Any nonzero check state becomes true.
  shown.checked = state->checked != 0;
  shown.items = state->items;
  shown.selection = state->selection;
  shown.selStart = state->selStart;
  shown.selEnd = state->selEnd;
  return shown;
}

int TemplateId(const CDialog& dialog) { return dialog.GetTemplateId(); }

std::string Caption(const CDialog& dialog) { return dialog.GetWindowText(); }

std::vector<std::pair<unsigned, std::string>> SystemMenu(const CDialog& dialog) {
  std::vector<std::pair<unsigned, std::string>> items;
  for (const MenuItem& item : dialog.GetSystemMenu()) items.emplace_back(item.command, item.text);
  return items;
}

std::vector<CDialog*> Children(const CDialog& dialog) { return dialog.Children(); }

CDialog* Parent(const CDialog& dialog) { return dialog.GetParent(); }

int ParentControl(const CDialog& dialog) { return dialog.GetParentControlId(); }

bool IsVisible(const CDialog& dialog) { return dialog.IsWindowVisible(); }

Rect WindowRect(const CDialog& dialog) {
  const PixelRect r = dialog.GetWindowRect();
  return Rect{r.left, r.top, r.right, r.bottom};
}

CDialog* FocusDialog(const CDialog& dialog) { return dialog.GetFocusDialog(); }

int CurrentChildControl(const CDialog& dialog) { return dialog.CurrentChildControl(); }

// The window is ignored and the same id comes back for any dialog, so it is meaningful just for
// the main window.
int PanelButtonPlace(const CDialog&) { return CMainDlg::IDC_TONE; }

// Empty both for a window without pages and when the button's id finds no control.
std::string CurrentPageName(const CDialog& dialog) {
  const int button = dialog.CurrentChildControl();
  if (button == IDC_STATIC) return std::string();
  const ControlState* state = dialog.FindControl(button);
  return state != nullptr ? state->text : std::string();
}

int FocusId(const CDialog& dialog) { return dialog.GetFocusId(); }

void SetView(CDialog& dialog, ViewSink* sink) {
  auto& adapters = Adapters();
  if (sink == nullptr) {
    // The dialog lets go of the adapter before the map destroys it, so it never holds a dangling
    // view pointer.
    dialog.SetView(nullptr);
    adapters.erase(&dialog);
    return;
  }
  auto adapter = std::make_unique<ViewAdapter>(*sink);
  dialog.SetView(adapter.get());
  // Storing the new adapter destroys an earlier one for this dialog. By then the dialog already
  // points to the new one.
  adapters[&dialog] = std::move(adapter);
}

void InitWindow(CDialog& dialog) { dialog.InitWindow(); }

bool IsModalRunning(const CDialog& dialog) { return dialog.IsModalRunning(); }

void SetModalRunning(CDialog& dialog, bool running) { dialog.SetModalRunning(running); }

void Cancel(CDialog& dialog) { dialog.OnCancel(); }

bool UserClick(CDialog& dialog, int controlId) { return dialog.UserClick(controlId); }

bool UserSetText(CDialog& dialog, int controlId, const std::string& text) {
  return dialog.UserSetText(controlId, text);
}

bool UserSelect(CDialog& dialog, int controlId, int index) {
  return dialog.UserSelect(controlId, index);
}

bool UserFocus(CDialog& dialog, int controlId) { return dialog.UserFocus(controlId); }

bool UserKey(CDialog& dialog, int controlId, DialogKey key) {
  return dialog.UserKey(controlId, KeyOf(key));
}

void UserSysCommand(CDialog& dialog, unsigned command) { dialog.UserSysCommand(command); }

// Without an installed host nothing can be held back, so the result is false and the caller has no
// reason to try again.
bool DeliverPosted() {
  BridgeHost* host = InstalledHost().get();
  return host != nullptr && host->DeliverPosted();
}

}  // namespace model
}  // namespace ohm::win32
