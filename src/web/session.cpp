// The application's live session in the page: one main window, its pages and the engineering
// panel for as long as the page is open, the browser host, and the functions the page's
// JavaScript calls (ohmbox_*). Every model change reaches the page as it happens, through the
// views below (ohmboxView in app.js); what the user does comes back through the User* entry
// points, after which the session delivers the messages posted meanwhile and lets go of the
// modal dialogs that have ended.
//
// Modal runs. A browser's script cannot wait inside a handler: the page would freeze and no
// click could ever end the wait. So nothing here waits. A message box is shown by the page as a
// modal <dialog> and the model carries on at once, as the scenario runner does; the About box
// and the schematic window are run with Host::RunOwnedModal, which this host answers by keeping
// the dialog open over the page and destroying it once it has ended. The main window is the
// page itself: it is created and shown when the page starts and lives until the page closes.
#include <emscripten.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/calc_app.h"
#include "app/main_dlg.h"
#include "app/page_text.h"
#include "app/panel_controller.h"
#include "dialog/dialog.h"
#include "dialog/posted_queue.h"
#include "dialog/text_fit.h"
#include "dialog/win_app.h"
#include "drive/panel_json.h"
#include "drive/scenario_engine.h"
#include "engineering/panel_export.h"
#include "res/ids/dialog_ids.h"

// What the model asks of the page (app.js puts `ohmboxView` on the global object).
// clang-format off
EM_JS(void, js_message, (const char* text, const char* caption, int kind), {
  globalThis.ohmboxView.message(UTF8ToString(text), UTF8ToString(caption), kind);
});
EM_JS(void, js_open_url, (const char* url), { globalThis.ohmboxView.openUrl(UTF8ToString(url)); });
EM_JS(void, js_no_calculator, (), { globalThis.ohmboxView.noCalculator(); });
EM_JS(void, js_focus, (int dialog, int control), { globalThis.ohmboxView.focus(dialog, control); });
EM_JS(int, js_base_units, (const char* face, int points), {
  return globalThis.ohmboxView.baseUnits(UTF8ToString(face), points);
});
EM_JS(void, js_modal_shown, (int dialog), { globalThis.ohmboxView.modalShown(dialog); });
EM_JS(void, js_modal_ended, (int dialog), { globalThis.ohmboxView.modalEnded(dialog); });
EM_JS(void, js_posted, (), { globalThis.ohmboxView.posted(); });
EM_JS(void, js_control_changed, (int dialog, int control, int changes), {
  globalThis.ohmboxView.controlChanged(dialog, control, changes);
});
EM_JS(void, js_window_changed, (int dialog), { globalThis.ohmboxView.windowChanged(dialog); });
EM_JS(void, js_panel_changed, (int page), { globalThis.ohmboxView.panelChanged(page); });
// The page's measure of texts in the font it draws a dialog with (text_fit.h).
EM_JS(int, js_line_width, (int dialog, const char* text, int stretch), {
  return globalThis.ohmboxView.lineWidth(dialog, UTF8ToString(text), stretch);
});
EM_JS(int, js_line_height, (int dialog, int stretch), {
  return globalThis.ohmboxView.lineHeight(dialog, stretch);
});
EM_JS(int, js_paragraph_height, (int dialog, const char* text, int width, int stretch), {
  return globalThis.ohmboxView.paragraphHeight(dialog, UTF8ToString(text), width, stretch);
});
EM_JS(int, js_field_padding, (int framed), { return globalThis.ohmboxView.fieldPadding(framed); });
// clang-format on

namespace ohm::web {
namespace {

using nlohmann::json;

int Handle(const CDialog& dialog) {
  return static_cast<int>(reinterpret_cast<std::uintptr_t>(&dialog));
}

// A dialog's view: tells the page of every change.
class PageView final : public DialogView {
 public:
  explicit PageView(CDialog& dialog) : m_dialog(dialog) {}
  void ControlChanged(int controlId, unsigned changes) override {
    js_control_changed(Handle(m_dialog), controlId, static_cast<int>(changes));
  }
  void WindowChanged() override { js_window_changed(Handle(m_dialog)); }
  void ChildWindowChanged(CDialog& child) override { js_window_changed(Handle(child)); }

 private:
  CDialog& m_dialog;
};

class BrowserHost final : public Host {
 public:
  BrowserHost() { m_previous = SetHost(this); }
  ~BrowserHost() override { SetHost(m_previous); }

  void MessageBox(const std::string& text, const std::string& caption, MessageKind kind) override {
    js_message(text.c_str(), caption.c_str(), static_cast<int>(kind));
  }
  void OpenUrl(const std::string& url) override { js_open_url(url.c_str()); }
  void StartCalculator() override { js_no_calculator(); }
  void FocusChanged(CDialog& dialog, int controlId) override {
    js_focus(Handle(dialog), controlId);
  }
  BaseUnits DialogBaseUnits(const std::string& fontFace, int points) override {
    const int packed = js_base_units(fontFace.c_str(), points);
    return BaseUnits{packed & 0xFFFF, packed >> 16};
  }
  // Nothing in the program waits for a modal run in the browser (RunOwnedModal below); a run
  // that would wait cannot be shown, and ends at once as cancelled.
  int RunModal(CDialog&) override { return IDCANCEL; }
  void EndModal(CDialog& dialog, int) override {
    dialog.SetModalRunning(false);
    js_modal_ended(Handle(dialog));
    m_ended.push_back(&dialog);
  }
  void RunOwnedModal(std::unique_ptr<CDialog> dialog) override {
    CDialog& shown = *dialog;
    auto view = std::make_unique<PageView>(shown);
    shown.SetView(view.get());
    shown.SetModalRunning(true);
    m_modal.push_back(Modal{std::move(dialog), std::move(view)});
    shown.InitWindow();
    js_modal_shown(Handle(shown));
  }
  void PostMessage(CDialog& target, unsigned message, std::uintptr_t wParam,
                   std::intptr_t lParam) override {
    m_posted.Post(target, message, wParam, lParam);
    js_posted();
  }
  void DiscardPosted(CDialog& target) override { m_posted.Discard(target); }

  // After each thing the user did: the posted messages, then the modal dialogs that ended
  // (never inside their own handlers, which may still be running when they end).
  void Settle() {
    m_posted.Deliver();
    for (CDialog* ended : m_ended) {
      std::erase_if(m_modal, [&](const Modal& modal) { return modal.dialog.get() == ended; });
    }
    m_ended.clear();
  }
  CDialog* TopModal() const { return m_modal.empty() ? nullptr : m_modal.back().dialog.get(); }
  bool Owns(const CDialog* dialog) const {
    return std::any_of(m_modal.begin(), m_modal.end(),
                       [&](const Modal& modal) { return modal.dialog.get() == dialog; });
  }

 private:
  struct Modal {
    std::unique_ptr<CDialog> dialog;
    std::unique_ptr<PageView> view;
  };
  Host* m_previous = nullptr;
  PostedQueue m_posted;
  std::vector<Modal> m_modal;
  std::vector<CDialog*> m_ended;
};

// A check box's or radio button's indicator and the gap after it (style.css: .choice input).
constexpr int kChoiceIndicatorPixels = 16;

// The text measure of one dialog, in the page's font for it.
class PageMeasure final : public TextMeasure {
 public:
  explicit PageMeasure(int dialog) : m_dialog(dialog) {}
  int LineWidth(const std::string& text, int stretch) override {
    return js_line_width(m_dialog, text.c_str(), stretch);
  }
  int LineHeight(int stretch) override { return js_line_height(m_dialog, stretch); }
  int ParagraphHeight(const std::string& text, int width, int stretch) override {
    return js_paragraph_height(m_dialog, text.c_str(), width, stretch);
  }
  int Padding(ControlKind kind, bool framed) override {
    switch (kind) {
      case ControlKind::Edit:
        return js_field_padding(framed ? 1 : 0);
      case ControlKind::CheckBox:
      case ControlKind::RadioButton:
        return kChoiceIndicatorPixels;
      default:
        return 0;
    }
  }

 private:
  int m_dialog;
};

class Session {
 public:
  Session() {
    theApp.m_pMainWnd = &m_main;
    m_main.SetView(&m_mainView);
    m_panel.OnChanged([](int page) { js_panel_changed(page); });
    m_main.InitWindow();
    for (CDialog* page : m_main.Pages()) {
      auto view = std::make_unique<PageView>(*page);
      page->SetView(view.get());
      m_pageViews.push_back(std::move(view));
    }
  }
  ~Session() { theApp.m_pMainWnd = nullptr; }

  CMainDlg& Main() { return m_main; }
  BrowserHost& Host() { return m_host; }
  eng::PanelController& Panel() { return m_panel; }

  // Every dialog the page may name: the main window, its pages, the modal dialogs open.
  CDialog* Find(int handle) {
    if (handle == Handle(m_main)) return &m_main;
    for (CDialog* page : m_main.Pages()) {
      if (handle == Handle(*page)) return page;
    }
    CDialog* dialog = reinterpret_cast<CDialog*>(static_cast<std::uintptr_t>(handle));
    return m_host.Owns(dialog) ? dialog : nullptr;
  }

 private:
  BrowserHost m_host;  // installed before the windows exist, removed after they are gone
  CMainDlg m_main;
  PageView m_mainView{m_main};
  eng::PanelController m_panel{m_main.Pages(), &m_main};
  std::vector<std::unique_ptr<PageView>> m_pageViews;
};

Session* g_session = nullptr;
std::string g_reply;  // the last text handed to the page; it copies it at once

const char* Reply(std::string text) {
  g_reply = std::move(text);
  return g_reply.c_str();
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::PushButton:
      return "button";
    case ControlKind::CheckBox:
      return "check";
    case ControlKind::RadioButton:
      return "radio";
    case ControlKind::GroupBox:
      return "group";
    case ControlKind::Static:
      return "label";
    case ControlKind::Edit:
      return "edit";
    case ControlKind::ComboBox:
      return "list";
    case ControlKind::Picture:
      return "picture";
    case ControlKind::RichEdit:
      return "richedit";
  }
  return "label";
}

const char* AlignName(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return "center";
    case TextAlign::Right:
      return "right";
    case TextAlign::Left:
      break;
  }
  return "left";
}

// The constant name of a control, as its dialog declares it ("IDC_ROW1_FIRST+2" in a row).
std::string ControlName(int templateId, int controlId) {
  if (controlId == IDC_STATIC) return std::string();
  const ids::DialogIds* names = ids::FindDialog(templateId);
  if (names == nullptr) return std::string();
  for (const ids::ControlName& entry : names->controls) {
    if (controlId == entry.id) return std::string(entry.name);
    if (controlId > entry.id && controlId < entry.id + entry.count) {
      return std::string(entry.name) + "+" + std::to_string(controlId - entry.id);
    }
  }
  return std::string();
}

json Rect(const PixelRect& rect) {
  return json::array({rect.left, rect.top, rect.Width(), rect.Height()});
}

json StateOf(const CDialog& dialog, const ControlState& state) {
  json out{{"text", state.text},
           {"enabled", state.enabled},
           {"visible", state.visible},
           {"readonly", state.readOnly},
           {"checked", state.checked != 0}};
  if (state.kind() == ControlKind::ComboBox) {
    out["items"] = state.items;
    out["selection"] = state.selection;
  } else if (state.kind() == ControlKind::Edit || state.kind() == ControlKind::RichEdit) {
    out["selection"] = json::array({state.selStart, state.selEnd});
  }
  if (const std::optional<Rgb> colour = dialog.TextColorFor(state.id())) {
    out["colour"] = json::array({colour->red, colour->green, colour->blue});
  }
  return out;
}

json Describe(CDialog& dialog) {
  const DialogTemplate& tpl = dialog.Template();
  const PixelRect size = dialog.MapDialogRect(DluRect{0, 0, tpl.width, tpl.height});
  json controls = json::array();
  for (const ControlState& state : dialog.Controls()) {
    const ControlTemplate& c = *state.tpl;
    json control{{"id", c.id},
                 {"name", ControlName(tpl.id, c.id)},
                 {"kind", KindName(c.kind)},
                 {"rect", Rect(dialog.MapDialogRect(c.rect))},
                 {"group", c.group},
                 {"multiLine", c.multiLine},
                 {"border", c.border},
                 {"notify", c.notify},
                 {"tabStop", c.tabStop && CanTakeFocus(c)},
                 {"align", AlignName(c.align)},
                 {"resource", c.resource},
                 {"icon", c.picture == PictureKind::Icon},
                 {"cursor", dialog.CursorFor(c.id)}};
    control["state"] = StateOf(dialog, state);
    controls.push_back(std::move(control));
  }
  json menu = json::array();
  for (const MenuItem& item : dialog.GetSystemMenu()) {
    menu.push_back(json{{"command", item.command}, {"text", item.text}});
  }
  CDialog* parent = dialog.GetParent();
  return json{{"handle", Handle(dialog)},
              {"template", tpl.id},
              {"caption", dialog.GetWindowText()},
              {"font", tpl.fontFace},
              {"points", tpl.fontPoints},
              {"size", json::array({size.Width(), size.Height()})},
              {"parent", parent != nullptr ? Handle(*parent) : 0},
              {"parentControl", dialog.GetParentControlId()},
              {"menu", menu},
              {"controls", controls}};
}

json WindowOf(CDialog& dialog) {
  return json{{"visible", dialog.IsWindowVisible()},
              {"shown", dialog.IsShownOnScreen()},
              {"caption", dialog.GetWindowText()},
              {"rect", Rect(dialog.GetWindowRect())},
              {"current", dialog.CurrentChildControl()}};
}

// Runs one thing the user did, then settles the session.
template <typename Action>
int Act(int handle, Action action) {
  if (g_session == nullptr) return 0;
  CDialog* dialog = g_session->Find(handle);
  if (dialog == nullptr) return 0;
  const bool done = action(*dialog);
  g_session->Host().Settle();
  return done ? 1 : 0;
}

}  // namespace
}  // namespace ohm::web

using nlohmann::json;
using ohm::web::g_session;
using ohm::web::Reply;

extern "C" {

// Starts the session: the main window and its pages, shown; answers the main window's handle.
EMSCRIPTEN_KEEPALIVE int ohmbox_start() {
  if (g_session == nullptr) {
    ohm::AfxSetAppNameFromPath("ohmbox");
    g_session = new ohm::web::Session();  // for the page's lifetime
  }
  return ohm::web::Handle(g_session->Main());
}

// The main window's pages, by handle, in creation order.
EMSCRIPTEN_KEEPALIVE const char* ohmbox_pages() {
  json pages = json::array();
  if (g_session != nullptr) {
    for (ohm::CDialog* page : g_session->Main().Pages()) pages.push_back(ohm::web::Handle(*page));
  }
  return Reply(pages.dump());
}

EMSCRIPTEN_KEEPALIVE const char* ohmbox_describe(int handle) {
  ohm::CDialog* dialog = g_session != nullptr ? g_session->Find(handle) : nullptr;
  return Reply(dialog != nullptr ? ohm::web::Describe(*dialog).dump() : "null");
}

EMSCRIPTEN_KEEPALIVE const char* ohmbox_window(int handle) {
  ohm::CDialog* dialog = g_session != nullptr ? g_session->Find(handle) : nullptr;
  return Reply(dialog != nullptr ? ohm::web::WindowOf(*dialog).dump() : "null");
}

EMSCRIPTEN_KEEPALIVE const char* ohmbox_control(int handle, int id) {
  ohm::CDialog* dialog = g_session != nullptr ? g_session->Find(handle) : nullptr;
  const ohm::ControlState* state = dialog != nullptr ? dialog->FindControl(id) : nullptr;
  return Reply(state != nullptr ? ohm::web::StateOf(*dialog, *state).dump() : "null");
}

// Where the focus is: {"dialog": handle, "control": id}.
EMSCRIPTEN_KEEPALIVE const char* ohmbox_focus_of(int handle) {
  ohm::CDialog* dialog = g_session != nullptr ? g_session->Find(handle) : nullptr;
  if (dialog == nullptr) return Reply("null");
  ohm::CDialog* owner = dialog->GetFocusDialog();
  return Reply(json{{"dialog", owner != nullptr ? ohm::web::Handle(*owner) : 0},
                    {"control", dialog->GetFocusId()}}
                   .dump());
}

// Where each text of the dialog is drawn and how narrow (text_fit.h), at zoom 1, measured by
// the page in the font it draws the dialog with: [{"id", "index", "rect", "stretch"}].
EMSCRIPTEN_KEEPALIVE const char* ohmbox_fit(int handle, int lineSpacing) {
  ohm::CDialog* dialog = g_session != nullptr ? g_session->Find(handle) : nullptr;
  if (dialog == nullptr) return Reply("[]");
  const ohm::TextFit fit(*dialog, lineSpacing);
  ohm::web::PageMeasure measure(handle);
  json out = json::array();
  const auto& controls = dialog->Controls();
  for (std::size_t i = 0; i < fit.Size() && i < controls.size(); ++i) {
    if (fit.Rule(i) == ohm::FitRule::None) continue;
    const ohm::FittedText fitted = fit.Fit(i, controls[i].text, 1.0, 0, 0, measure);
    out.push_back(json{{"index", i},
                       {"id", controls[i].id()},
                       {"rect", ohm::web::Rect(fitted.rect)},
                       {"stretch", fitted.stretch}});
  }
  return Reply(out.dump());
}

EMSCRIPTEN_KEEPALIVE int ohmbox_click(int handle, int id) {
  return ohm::web::Act(handle, [&](ohm::CDialog& d) { return d.UserClick(id); });
}
EMSCRIPTEN_KEEPALIVE int ohmbox_set_text(int handle, int id, const char* text) {
  return ohm::web::Act(handle, [&](ohm::CDialog& d) { return d.UserSetText(id, text); });
}
EMSCRIPTEN_KEEPALIVE int ohmbox_select(int handle, int id, int index) {
  return ohm::web::Act(handle, [&](ohm::CDialog& d) { return d.UserSelect(id, index); });
}
EMSCRIPTEN_KEEPALIVE int ohmbox_focus(int handle, int id) {
  return ohm::web::Act(handle, [&](ohm::CDialog& d) { return d.UserFocus(id); });
}
EMSCRIPTEN_KEEPALIVE int ohmbox_blur(int handle, int id) {
  return ohm::web::Act(handle, [&](ohm::CDialog& d) { return d.UserBlur(id); });
}
// key: 0 Enter, 1 Esc, 2 F1, 3 F12, 4 Tab, 5 BackTab, 6 Space (ohm::Key's order). 1 when the
// dialog used the key (the browser must then not act on it too).
EMSCRIPTEN_KEEPALIVE int ohmbox_key(int handle, int id, int key) {
  if (key < 0 || key > static_cast<int>(ohm::Key::Space)) return 0;
  return ohm::web::Act(handle,
                       [&](ohm::CDialog& d) { return d.UserKey(id, static_cast<ohm::Key>(key)); });
}
EMSCRIPTEN_KEEPALIVE int ohmbox_syscommand(int handle, int command) {
  return ohm::web::Act(handle, [&](ohm::CDialog& d) {
    d.UserSysCommand(static_cast<unsigned>(command));
    return true;
  });
}
// The close box of a modal dialog: as Esc would.
EMSCRIPTEN_KEEPALIVE int ohmbox_cancel(int handle) {
  return ohm::web::Act(handle, [&](ohm::CDialog& d) {
    d.OnCancel();
    return true;
  });
}
// Messages posted from the sound backend, delivered from the page's timer.
EMSCRIPTEN_KEEPALIVE void ohmbox_deliver() {
  if (g_session != nullptr) g_session->Host().Settle();
}

// The visible page's engineering panel, as the runner reports it (with the view every front
// end draws), or null before the page has computed one; "none" for a page without a panel.
EMSCRIPTEN_KEEPALIVE const char* ohmbox_panel(int page) {
  if (g_session == nullptr) return Reply("null");
  if (!g_session->Panel().HasPanel(page)) return Reply("\"none\"");
  const ohm::eng::PanelModel* model = g_session->Panel().ModelFor(page);
  return Reply(model != nullptr ? ohm::drive::PanelJson(*model).dump(-1, ' ', false,
                                                                     json::error_handler_t::replace)
                                : "null");
}

EMSCRIPTEN_KEEPALIVE const char* ohmbox_panel_csv(int page) {
  const ohm::eng::PanelModel* model =
      g_session != nullptr ? g_session->Panel().ModelFor(page) : nullptr;
  return Reply(model != nullptr ? ohm::eng::PanelCsv(*model) : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* ohmbox_panel_none_text() {
  return Reply(std::string(ohm::eng::NoPanelText()));
}

// Shows a page as the runner does for a scenario that addresses it, whether or not the main
// window has a button for it (the tone page's is hidden).
EMSCRIPTEN_KEEPALIVE int ohmbox_show_page(int templateId) {
  if (g_session == nullptr) return 0;
  const bool shown = g_session->Main().ShowPage(templateId);
  g_session->Host().Settle();
  return shown ? 1 : 0;
}

// The page on show as text (what "复制本页" copies on the desktop).
EMSCRIPTEN_KEEPALIVE const char* ohmbox_page_text() {
  if (g_session == nullptr) return Reply(std::string());
  for (ohm::CDialog* page : g_session->Main().Pages()) {
    if (page->IsShownOnScreen()) return Reply(ohm::PageText(*page));
  }
  return Reply(std::string());
}

// One scenario line answered by the same engine as the runner's, on a fresh program of its
// own: the page's session is left as it was.
EMSCRIPTEN_KEEPALIVE const char* ohmbox_drive(const char* line) {
  return Reply(ohm::drive::RunScenarioLine(line));
}

}  // extern "C"
