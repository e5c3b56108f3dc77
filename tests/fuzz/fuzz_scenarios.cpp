// Fuzzes whole scenarios through the runner's engine: random pages, steps of every kind,
// texts of any bytes, huge and tiny exponents, control numbers that do not exist. Whatever
// comes in, the engine answers with valid JSON, and no control shows a raw non-finite number
// or a signed zero that the scenario did not type itself.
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
  static const char* const kPieces[] = {
      "1e308", "-1e308",     "1e-320",     "1e999", "0",   "-0",  "-0.0", "1e+3",  ".5", "5.",
      "  7 ",  "4294967295", "4294967296", "-1",    "1,5", "nan", "inf",  "0x1p3", "1e"};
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
        step = in.ConsumeBool()
                   ? json{{"nav", main[in.ConsumeIntegralInRange<std::size_t>(0, main.size() - 1)]}}
                   : json{{"menu", in.ConsumeIntegralInRange(0, 40)}};
      }
    }
    steps.push_back(step);
  }
  scenario["steps"] = steps;

  const json answer = ohm::drive::RunScenario(scenario);
  const std::string line = answer.dump(-1, ' ', false, json::error_handler_t::replace);
  const std::string asked = scenario.dump(-1, ' ', false, json::error_handler_t::replace);
  auto fail = [&](const std::string& what) {
    std::fprintf(stderr, "%s\nscenario: %s\nanswer: %s\n", what.c_str(), asked.c_str(),
                 line.c_str());
    std::abort();
  };
  if (!json::accept(line)) fail("the answer is not valid JSON");
  if (answer.contains("error")) return 0;
  for (const auto& [id, state] : answer["controls"].items()) {
    const std::string text = state.value("text", "");
    if (!ohm::fuzz::HasRawNumberSpelling(text)) continue;
    const bool typedHere = typed.count(text) != 0;
    if (!typedHere) fail("control " + id + " shows \"" + text + "\"");
  }
  return 0;
}
