/*
 * Plays a scripted user session on the application model and reports the state it ends in. A line
 * goes through RunScenarioLine, which measures its nesting and parses it, then RunScenario, which
 * turns a malformed scenario into an error answer, then a Scenario object, which opens the page,
 * applies the steps in order and collects the result. Each run builds its own sound backend, host,
 * main window and panel controller. ApplyStep, SetPanelInput and WithControlNumbers can also be
 * called directly; they throw ScenarioError, which their caller has to catch.
 */
#include "drive/scenario_engine.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/main_dlg.h"
#include "app/panel_controller.h"
#include "audio/memory_backend.h"
#include "dialog/headless_host.h"
#include "drive/panel_json.h"
#include "res/ids/dialog_ids.h"

namespace ohm::drive {
namespace {

using nlohmann::json;

// The switch has no default, so a compiler can warn when a new kind is not handled; a value
// outside the four falls through to "page".
const char* KindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Page:
      return "page";
    case MessageKind::Number:
      return "number";
    case MessageKind::Whole:
      return "whole";
    case MessageKind::Range:
      return "range";
  }
  return "page";
}

// The match is exact and case-sensitive: "enter" finds nothing, which ApplyStep reports as an
// unknown key.
std::optional<Key> KeyNamed(const std::string& name) {
  static const std::pair<const char*, Key> kKeys[] = {
      {"Enter", Key::Enter}, {"Esc", Key::Escape},      {"F1", Key::F1},       {"F12", Key::F12},
      {"Tab", Key::Tab},     {"BackTab", Key::BackTab}, {"Space", Key::Space},
  };
  for (const auto& [keyName, key] : kKeys) {
    if (name == keyName) return key;
  }
  return std::nullopt;
}

// A missing field, a string and a fraction are refused alike, and so is 100.0, which the parser
// stores as a floating-point number.
int IntField(const json& step, const char* name) {
  const auto it = step.find(name);
  if (it == step.end() || !it->is_number_integer()) {
    throw ScenarioError(std::string("\"") + name + "\" must be a whole number");
  }
  // Read as long long first, so that 2147483648 is still whole when it is compared and is refused
  // instead of being cut down to an int. The lowest value accepted is -2147483647.
  const auto value = it->get<long long>();
  if (value < -2147483647LL || value > 2147483647LL) {
    throw ScenarioError(std::string("\"") + name + "\" is out of range");
  }
  return static_cast<int>(value);
}

std::string StringField(const json& step, const char* name) {
  const auto it = step.find(name);
  if (it == step.end() || !it->is_string()) {
    throw ScenarioError(std::string("\"") + name + "\" must be a string");
  }
  return it->get<std::string>();
}

// The control number a step gives by number or by its constant name on that dialog.
int ControlNumber(int templateId, const json& step, const char* name) {
  const auto it = step.find(name);
  // A missing field goes to IntField too, which then throws the error for it.
  if (it == step.end() || !it->is_string()) return IntField(step, name);
  const std::string text = it->get<std::string>();
  const std::optional<int> id = ids::ControlIdNamed(templateId, text);
  if (!id) {
    throw ScenarioError("template " + std::to_string(templateId) + " has no control named " +
                        json(text).dump());
  }
  return *id;
}

// The control a step names, which must exist on the dialog.
int ControlOf(CDialog& dialog, const json& step, const char* name) {
  // ControlNumber only resolves the name or number; the lookup after it makes sure the dialog
  // really has that control, which ApplyStep relies on when it uses the result.
  const int id = ControlNumber(dialog.GetTemplateId(), step, name);
  if (dialog.FindControl(id) == nullptr) {
    throw ScenarioError("template " + std::to_string(dialog.GetTemplateId()) + " has no control " +
                        std::to_string(id));
  }
  return id;
}

json ControlJson(const ControlState& control) {
  json out;
  out["text"] = control.text;
  out["enabled"] = control.enabled;
  out["visible"] = control.visible;
  out["readonly"] = control.readOnly;
  // Any nonzero check state counts as true, so a reader cannot tell the nonzero states apart.
  out["checked"] = control.checked != 0;
  // "selection" has three shapes: an index for a combo box, [start, end] for an edit, and null for
  // other kinds.
  switch (control.kind()) {
    case ControlKind::ComboBox:
      out["selection"] = control.selection;
      break;
    case ControlKind::Edit:
    case ControlKind::RichEdit:
      out["selection"] = json::array({control.selStart, control.selEnd});
      break;
    default:
      out["selection"] = nullptr;
  }
  return out;
}

// One session from start to answer. The constructor checks the scenario and opens the page,
// OnPanel may then attach a listener, and Run applies the steps and builds the answer. OnPanel has
// to come before Run, or the listener misses the panels that the steps build.
class Scenario {
 public:
  explicit Scenario(const json& scenario) {
    if (!scenario.is_object()) throw ScenarioError("a scenario must be a JSON object");
    m_pageId = IntField(scenario, "page");
    if (scenario.contains("steps") && !scenario["steps"].is_array()) {
      throw ScenarioError("\"steps\" must be an array");
    }
    // Comes after the checks of "page" and "steps", so a scenario that fails them is refused
    // before the window is initialised.
    m_main.InitWindow();
    // For the main window itself no page is shown by this code. In both cases the later steps, and
    // "controls" in the answer, refer to m_dialog.
    if (m_pageId == CMainDlg::IDD) {
      m_dialog = &m_main;
    } else {
      m_dialog = m_main.FindPage(m_pageId);
      if (m_dialog == nullptr) throw ScenarioError("unknown page " + std::to_string(m_pageId));
      m_main.ShowPage(m_pageId);
    }
    // Without "steps" the list is empty, and the answer describes the page as it stands just after
    // opening.
    m_steps = scenario.value("steps", json::array());
  }

  // Hands every panel a computation builds (of whichever page is on show) to `panel`.
  void OnPanel(const PanelCallback& panel) {
    // Calling an empty std::function would throw, so without a callback no listener is attached.
    if (!panel) return;
    // Captures this, so the Scenario must stay where it is while m_panel can still call back; the
    // callback itself is copied.
    m_panel.OnChanged([this, panel](int templateId) {
      if (const eng::PanelModel* model = m_panel.ModelFor(templateId)) panel(*model);
    });
  }

  json Run() {
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
      // "panel" and "select_set" are handled here because they need m_panel, which ApplyStep is
      // not given. They also win over other keys in the same step, and they skip the delivery of
      // posted messages below.
      if (m_steps[i].is_object() && m_steps[i].contains("panel")) {
        SetPanelInput(m_panel, m_steps[i]);
        continue;
      }
      if (m_steps[i].is_object() && m_steps[i].contains("select_set")) {
        if (!m_panel.SelectSet(m_pageId, IntField(m_steps[i], "select_set"))) {
          m_refused.push_back(json{{"step", i}, {"reason", "the panel has no such set"}});
        }
        continue;
      }
      if (!ApplyStep(m_main, *m_dialog, m_steps[i])) {
        // Steps are numbered from 0: if the second step clicks a disabled button, the entry says
        // "step": 1 and the loop goes on with the third.
        m_refused.push_back(json{{"step", i}, {"reason", "the control is disabled or hidden"}});
      }
      // Delivered after each step that reaches ApplyStep, refused ones included, so what one step
      // posted is handled before the next step acts.
      m_host.DeliverPosted();
    }
    return Result();
  }

 private:
  json Result() {
    json out;
    json messages = json::array();
    for (const RecordedMessage& message : m_host.messages) {
      messages.push_back(json{{"text", message.text}, {"kind", KindName(message.kind)}});
    }
    out["messages"] = messages;
    json shell = json::array();
    for (const ShellRequest& request : m_host.shell) {
      shell.push_back(json{{"verb", request.verb}, {"target", request.target}});
    }
    out["shell"] = shell;
    // A "nav" step may have changed the page, so "shown" can differ from the scenario's page,
    // while "controls" below still describes the dialog the scenario addresses.
    const CDialog* shown = m_main.VisiblePage();
    out["shown"] = shown != nullptr ? json(shown->GetTemplateId()) : json(nullptr);
    const int focus = m_main.GetFocusId();
    out["focus"] = focus != IDC_STATIC ? json(focus) : json(nullptr);
    json controls = json::object();
    for (const ControlState& control : m_dialog->Controls()) {
      // Controls numbered IDC_STATIC have no number of their own to serve as a key, so they are
      // left out.
      if (control.id() != IDC_STATIC) controls[std::to_string(control.id())] = ControlJson(control);
    }
    out["controls"] = controls;
    if (!m_host.modalTemplates.empty()) out["modal"] = m_host.modalTemplates;
    if (!m_refused.empty()) out["refused"] = m_refused;
    if (m_pageId == CTonePage::IDD) AddAudio(out);
    // The engineering panel of the page, once a computation has given it one.
    if (m_panel.HasPanel(m_pageId)) {
      if (const eng::PanelModel* panel = m_panel.ModelFor(m_pageId)) {
        out["panel"] = PanelJson(*panel);
      }
    }
    return out;
  }

  // What the test-tone page asked of the sound device: the format of its last opening and the
  // first bytes of every buffer it wrote.
  void AddAudio(json& out) const {
    const std::vector<WAVEFORMATEX> openings = m_audio.Openings();
    // back() on an empty vector is undefined, so this return must stay ahead of it. The answer
    // then has no "audio" key.
    if (openings.empty()) return;
    const WAVEFORMATEX& f = openings.back();
    json buffers = json::array();
    for (const std::vector<std::uint8_t>& buffer : m_audio.Written()) {
      // Copies at most 16 bytes: a buffer of 4096 gives 16 and one of 5 gives 5. The bytes come
      // out as an array of numbers.
      buffers.push_back(std::vector<std::uint8_t>(
          buffer.begin(),
          buffer.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(buffer.size(), 16))));
    }
    out["audio"] = json{{"format",
                         {{"tag", f.wFormatTag},
                          {"channels", f.nChannels},
                          {"rate", f.nSamplesPerSec},
                          {"bits", f.wBitsPerSample},
                          {"block_align", f.nBlockAlign},
                          {"avg_bytes_per_sec", f.nAvgBytesPerSec},
                          {"extra", f.cbSize}}},
                        {"buffers", buffers}};
  }

  // The sound device records what it is given and plays nothing by itself: buffers come
  // back only when the page resets it.
  audio::MemoryBackend m_audio;
  HeadlessHost m_host;  // installed before the windows exist, removed after they are gone
  CMainDlg m_main;
  // Built from m_main.Pages(), so it has to be declared after m_main; it is also destroyed before
  // it.
  eng::PanelController m_panel{m_main.Pages()};
  CDialog* m_dialog = nullptr;
  int m_pageId = 0;
  json m_steps;
  json m_refused = json::array();
};

}  // namespace

// Works on a copy of the inputs and hands it back only when the value was accepted, so a refused
// value leaves the controller's inputs as they were.
void SetPanelInput(eng::PanelController& panel, const json& step) {
  eng::PanelInputs inputs = panel.Inputs();
  if (const auto error =
          eng::SetPanelInput(inputs, StringField(step, "panel"), StringField(step, "value"))) {
    throw ScenarioError(*error);
  }
  panel.SetInputs(inputs);
}

// The keys are tested in the order below and the first one present decides: a step with both "set"
// and "click" only sets the text. A malformed step throws, whereas false means that a user could
// not have done it.
bool ApplyStep(CMainDlg& main, CDialog& dialog, const json& step) {
  if (!step.is_object()) throw ScenarioError("a step must be a JSON object");
  if (step.contains("set")) {
    return dialog.UserSetText(ControlOf(dialog, step, "set"), StringField(step, "value"));
  }
  if (step.contains("select")) {
    const int id = ControlOf(dialog, step, "select");
    const int index = IntField(step, "index");
    // Not null, because ControlOf has just found this id on the same dialog.
    const ControlState* list = dialog.FindControl(id);
    if (list->kind() != ControlKind::ComboBox) throw ScenarioError("not a list");
    // An index outside the list is an error in the scenario and not a refused step: a list of 3
    // items takes 0 to 2, and 3 throws.
    if (index < 0 || index >= static_cast<int>(list->items.size())) {
      throw ScenarioError("the list has no item " + std::to_string(index));
    }
    return dialog.UserSelect(id, index);
  }
  if (step.contains("click")) return dialog.UserClick(ControlOf(dialog, step, "click"));
  if (step.contains("blur")) return dialog.UserBlur(ControlOf(dialog, step, "blur"));
  // Looked up and clicked on the main window, whichever dialog the other steps address.
  if (step.contains("nav")) return main.UserClick(ControlOf(main, step, "nav"));
  if (step.contains("menu")) {
    main.UserSysCommand(static_cast<unsigned>(IntField(step, "menu")));
    return true;
  }
  if (step.contains("key")) {
    // The key name is checked before the focus moves, so an unknown key throws without having
    // touched the dialog.
    const auto key = KeyNamed(StringField(step, "key"));
    if (!key) throw ScenarioError("unknown key " + step["key"].dump());
    int at = IDC_STATIC;
    if (step.contains("at")) {
      at = ControlOf(dialog, step, "at");
      // If the control cannot take the focus the key is not sent at all. Without "at" the key goes
      // out with IDC_STATIC as its control.
      if (!dialog.UserFocus(at)) return false;
    }
    dialog.UserKey(at, *key);
    return true;
  }
  throw ScenarioError(
      "a step needs one of set, select, click, blur, key, nav, menu (panel: with the runner's "
      "panel)");
}

// Needs no window: names are resolved from the template number alone, so unlike ControlOf it does
// not check that the control exists on a live dialog. Controls given by number stay as they are.
json WithControlNumbers(const json& scenario) {
  if (!scenario.is_object()) throw ScenarioError("a scenario must be a JSON object");
  const int page = IntField(scenario, "page");
  json out = scenario;
  // Malformed steps pass through unchanged, here and in the loop; running the scenario is what
  // refuses them.
  if (!out.contains("steps") || !out["steps"].is_array()) return out;
  for (json& step : out["steps"]) {
    if (!step.is_object()) continue;
    for (const char* key : {"set", "select", "click", "blur", "at", "nav"}) {
      if (step.contains(key) && step[key].is_string()) {
        // The same rule as in ApplyStep: "nav" names belong to the main window, the others to the
        // scenario's page.
        step[key] = ControlNumber(std::string_view(key) == "nav" ? CMainDlg::IDD : page, step, key);
      }
    }
  }
  return out;
}

json RunScenario(const json& scenario) { return RunScenario(scenario, PanelCallback()); }

// An error ends the whole run: the answer then holds only "error", without the messages or
// refusals gathered up to that step. json::exception is not a ScenarioError and so needs its own
// handler.
json RunScenario(const json& scenario, const PanelCallback& panel) {
  try {
    Scenario run(scenario);
    run.OnPanel(panel);
    return run.Run();
  } catch (const ScenarioError& error) {
    return json{{"error", error.what()}};
  } catch (const json::exception& error) {
    return json{{"error", error.what()}};
  }
}

namespace {

// How deep arrays and objects may nest in a line. A scenario needs four levels; copying and
// walking a parsed value recurses once a level, so a line nested some 150,000 deep would use
// up the stack. The line is measured before it is parsed.
constexpr int kMaxNesting = 100;

// The deepest nesting of brackets and braces outside strings (a malformed line is the parser's
// to refuse).
int NestingDepth(std::string_view line) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string and brackets after it are
      // still taken as text.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Raised before it is compared, so [{"a": "[["}] measures 2: the brackets inside the string
      // do not count.
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // May fall below zero on a stray closing bracket, which does not matter because the parser
      // refuses such a line.
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::string RunScenarioLine(std::string_view line) {
  return RunScenarioLine(line, PanelCallback());
}

std::string RunScenarioLine(std::string_view line, const PanelCallback& panel) {
  // Exactly 100 levels still pass; 101 are refused. This has to stay ahead of the parse, since the
  // parsed value is what gets walked recursively.
  if (NestingDepth(line) > kMaxNesting) {
    return json{{"error", "nested deeper than " + std::to_string(kMaxNesting) + " levels"}}.dump();
  }
  json scenario;
  try {
    scenario = json::parse(line);
  } catch (const json::exception&) {
    return json{{"error", "not JSON"}}.dump();
  }
  // Texts typed into the program may be any bytes; invalid UTF-8 is replaced in the answer.
  return RunScenario(scenario, panel).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace ohm::drive
