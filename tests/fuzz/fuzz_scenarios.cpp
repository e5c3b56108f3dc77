// Fuzzes whole scenarios through the runner's engine: random pages, steps of every kind,
// texts of any bytes, huge, tiny and subnormal numbers, control numbers that do not exist.
// Every engineering panel a computation builds is drawn as the window draws it with its panel
// shown (its view at three sizes, its CSV export). Whatever comes in, the engine answers with
// valid JSON in time (a hang is a failure: scripts/fuzz.sh gives each input a time limit), and
// no control shows a raw non-finite number or a signed zero that the scenario did not type
// itself.
//
// An input that starts with "{" is a scenario line as the runner reads it; the corpus holds
// such lines for the part values at the edges of the numbers (subnormal, the largest double,
// the pages' own limits), which the fuzzer then varies byte by byte. Any other input is
// decoded into a scenario.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/main_dlg.h"
#include "dialog/headless_host.h"
#include "drive/scenario_engine.h"
#include "engineering/panel_export.h"
#include "engineering/panel_inputs.h"
#include "engineering/panel_view.h"
#include "fuzz/shown_text.h"

namespace {

using nlohmann::json;

// The pages and their control numbers, read once from the templates.
struct Catalogue {
  std::vector<int> pages;
  std::map<int, std::vector<int>> controls;
};

const Catalogue& Pages() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    ohm::HeadlessHost host;
    ohm::CMainDlg main;
    auto add = [&c](const ohm::DialogTemplate& t) {
      c.pages.push_back(t.id);
      for (const ohm::ControlTemplate& control : t.controls) {
        if (control.id != ohm::IDC_STATIC) c.controls[t.id].push_back(control.id);
      }
    };
    add(main.Template());
    for (ohm::CDialog* page : main.Pages()) add(page->Template());
    return c;
  }();
  return catalogue;
}

std::string NumberLikeText(FuzzedDataProvider& in) {
  static const char* const kPieces[] = {"1e308",
                                        "-1e308",
                                        "1e-320",
                                        "1e999",
                                        "0",
                                        "-0",
                                        "-0.0",
                                        "1e+3",
                                        ".5",
                                        "5.",
                                        "  7 ",
                                        "4294967295",
                                        "4294967296",
                                        "-1",
                                        "1,5",
                                        "nan",
                                        "inf",
                                        "0x1p3",
                                        "1e",
                                        "4.9e-324",
                                        "2.5e-322",
                                        "1e-310",
                                        "2.2250738585072014e-308",
                                        "1e-307",
                                        "1.7e308",
                                        "1.7976931348623157e308",
                                        "1e300",
                                        "1e-300"};
  std::string text;
  const int pieces = in.ConsumeIntegralInRange(1, 3);
  for (int i = 0; i < pieces; ++i) {
    if (in.ConsumeBool()) {
      text += kPieces[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kPieces) - 1)];
    } else {
      text += std::to_string(in.ConsumeIntegral<int>());
    }
  }
  return text;
}

// What the window does with a panel it shows: its view at the default plot room, squeezed and
// at a large window, and the CSV export of its buttons.
void DrawPanel(const ohm::eng::PanelModel& model) {
  for (const ohm::eng::PlotRoom room :
       {ohm::eng::kDefaultPlotRoom, ohm::eng::PlotRoom{6, 3}, ohm::eng::PlotRoom{240, 90}}) {
    const ohm::eng::PanelView view = ohm::eng::BuildPanelView(model, room);
    for (const std::vector<std::string>& row : view.table.rows) {
      if (row.size() != view.table.columns.size()) {
        std::fprintf(stderr, "a table row of %zu cells under %zu columns\n", row.size(),
                     view.table.columns.size());
        std::abort();
      }
    }
  }
  (void)ohm::eng::PanelCsv(model);
}

// The answer is valid JSON as written (`line`), and no control shows a raw number spelling the
// scenario did not type itself (`typed`); `answer` holds the texts as the controls do, bytes
// that are not UTF-8 included.
void CheckAnswer(const std::string& asked, const std::string& line, const json& answer,
                 const std::set<std::string>& typed) {
  auto fail = [&](const std::string& what) {
    std::fprintf(stderr, "%s\nscenario: %s\nanswer: %s\n", what.c_str(), asked.c_str(),
                 line.c_str());
    std::abort();
  };
  if (!json::accept(line)) fail("the answer is not valid JSON");
  if (answer.contains("error")) return;
  for (const auto& [id, state] : answer["controls"].items()) {
    const std::string text = state.value("text", "");
    if (!ohm::fuzz::HasRawNumberSpelling(text)) continue;
    const bool typedHere = typed.count(text) != 0;
    if (!typedHere) fail("control " + id + " shows \"" + text + "\"");
  }
}

// A scenario line: run as the runner runs it; the texts its "set" steps type are its own.
int RunLine(const std::uint8_t* data, std::size_t size) {
  const std::string asked(reinterpret_cast<const char*>(data), size);
  const std::string line = ohm::drive::RunScenarioLine(asked, DrawPanel);
  std::set<std::string> typed;
  // A refused line (not JSON, nested too deep, not a scenario) is not read again here.
  const bool refused = line.rfind(R"({"error")", 0) == 0;
  const json scenario = refused ? json() : json::parse(asked, nullptr, false);
  if (scenario.is_object() && scenario.contains("steps") && scenario["steps"].is_array()) {
    for (const json& step : scenario["steps"]) {
      if (step.is_object() && step.contains("value") && step["value"].is_string()) {
        typed.insert(step["value"].get<std::string>());
      }
    }
  }
  // A line the parser took holds UTF-8 only, so the answer as written is the answer.
  CheckAnswer(asked, line, json::parse(line, nullptr, false), typed);
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0 && data[0] == '{') return RunLine(data, size);
  FuzzedDataProvider in(data, size);
  const Catalogue& catalogue = Pages();
  json scenario;
  const int page =
      in.ConsumeProbability<float>() < 0.95f
          ? catalogue.pages[in.ConsumeIntegralInRange<std::size_t>(0, catalogue.pages.size() - 1)]
          : in.ConsumeIntegral<int>();
  scenario["page"] = page;
  const auto known = catalogue.controls.find(page);
  auto control = [&]() -> int {
    if (known != catalogue.controls.end() && !known->second.empty() &&
        in.ConsumeProbability<float>() < 0.9f) {
      return known->second[in.ConsumeIntegralInRange<std::size_t>(0, known->second.size() - 1)];
    }
    return in.ConsumeIntegralInRange(-2, 3000);
  };

  // What the scenario typed. A field's kill-focus check may move the focus to the field it
  // rejects, and the keys then land there, so a typed text may end up in another field.
  std::set<std::string> typed;
  json steps = json::array();
  const int count = in.ConsumeIntegralInRange(0, 24);
  for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
    json step;
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0:
      case 1: {
        const int id = control();
        std::string value =
            in.ConsumeBool() ? NumberLikeText(in) : in.ConsumeRandomLengthString(40);
        typed.insert(value);
        step = {{"set", id}, {"value", value}};
        break;
      }
      case 2:
        step = {{"select", control()}, {"index", in.ConsumeIntegralInRange(-1, 12)}};
        break;
      case 3:
      case 4:
        step = {{"click", control()}};
        break;
      case 5:
        step = {{"blur", control()}};
        break;
      case 6: {
        static const char* const kKeys[] = {"Enter", "Esc",     "F12",   "F1",
                                            "Tab",   "BackTab", "Space", "Q"};
        step = {{"key", kKeys[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)]},
                {"at", control()}};
        break;
      }
      default: {
        const auto& main = catalogue.controls.at(ohm::CMainDlg::IDD);
        const std::vector<std::string>& inputs = ohm::eng::PanelInputNames();
        switch (in.ConsumeIntegralInRange(0, 3)) {
          case 0:
            step = {{"nav", main[in.ConsumeIntegralInRange<std::size_t>(0, main.size() - 1)]}};
            break;
          case 1:
            step = {{"menu", in.ConsumeIntegralInRange(0, 40)}};
            break;
          case 2:  // one of the panel's own inputs, which rebuilds the panels
            step = {{"panel", inputs[in.ConsumeIntegralInRange<std::size_t>(0, inputs.size() - 1)]},
                    {"value", NumberLikeText(in)}};
            break;
          default:
            step = {{"select_set", in.ConsumeIntegralInRange(-1, 6)}};
        }
      }
    }
    steps.push_back(step);
  }
  scenario["steps"] = steps;

  const json answer = ohm::drive::RunScenario(scenario, DrawPanel);
  const std::string line = answer.dump(-1, ' ', false, json::error_handler_t::replace);
  const std::string asked = scenario.dump(-1, ' ', false, json::error_handler_t::replace);
  CheckAnswer(asked, line, answer, typed);
  return 0;
}
