// Every page after a computation: the scenarios of the end-to-end list marked "shot" (one per
// page that computes), played on the model behind real widgets.
#pragma once

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/main_dlg.h"
#include "drive/scenario_engine.h"

namespace ohm::test {

// Page template number to the steps of its "shot" scenario.
inline std::map<int, nlohmann::json> ComputedPageSteps() {
  std::map<int, nlohmann::json> steps;
  std::ifstream in(OHMBOX_E2E_SCENARIOS);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("//", 0) == 0 || line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const nlohmann::json scenario = nlohmann::json::parse(line);
    if (scenario.value("shot", false)) steps[scenario["page"].get<int>()] = scenario["steps"];
  }
  return steps;
}

// Shows the page and plays its computation, if it has one. Message boxes go to the host.
inline void ComputePage(CMainDlg& main, int page, const std::map<int, nlohmann::json>& steps) {
  main.ShowPage(page);
  const auto it = steps.find(page);
  if (it == steps.end()) return;
  CDialog& dialog = *main.FindPage(page);
  for (const nlohmann::json& step : it->second) drive::ApplyStep(main, dialog, step);
}

}  // namespace ohm::test
