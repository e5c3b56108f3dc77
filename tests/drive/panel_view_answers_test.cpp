// What the runner reports of the panel's view, checked over every case line of every table:
// every panel page answers with its chart and table, and what a front end would draw of them
// holds together (rows as wide as the header, cells without stray spaces or hyphen minus
// signs, deviations in the one form, ticks inside their axis and in order, series naming
// curves of the answer, no more ticks than the default room takes).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/main_dlg.h"
#include "case_lines.h"
#include "dialog/headless_host.h"
#include "drive/scenario_engine.h"
#include "engineering/axis_ticks.h"
#include "engineering/panel_view.h"
#include "pages/calc_page.h"

namespace {

using nlohmann::json;

struct Answered {
  std::string where;  // "panel.jsonl:12"
  int page = 0;
  json panel;
};

// Every case line's answer that shows a panel.
const std::vector<Answered>& PanelAnswers() {
  static const std::vector<Answered> answers = [] {
    std::vector<Answered> out;
    for (const ohm::test::CaseLine& line : ohm::test::CaseLines()) {
      const json answer = json::parse(ohm::drive::RunScenarioLine(line.text), nullptr, false);
      if (!answer.is_object() || !answer.contains("panel")) continue;
      const json scenario = json::parse(line.text, nullptr, false);
      out.push_back({line.file.filename().string() + ":" + std::to_string(line.number),
                     scenario.value("page", 0), answer["panel"]});
    }
    return out;
  }();
  return answers;
}

TEST(PanelViewAnswers, EveryPanelPageAnswersWithItsChartAndTable) {
  std::set<int> answered;
  for (const Answered& a : PanelAnswers()) {
    for (const char* key : {"title", "chart", "table", "notes", "warnings"}) {
      EXPECT_TRUE(a.panel.contains(key)) << a.where << " has no \"" << key << "\"";
    }
    answered.insert(a.page);
  }
  // Every page that has a panel is computed by some case line, and so checked below.
  ohm::HeadlessHost host;
  ohm::CMainDlg main;
  int pagesWithPanel = 0;
  for (ohm::CDialog* page : main.Pages()) {
    const auto* calc = dynamic_cast<const ohm::CCalcPage*>(page);
    if (calc == nullptr || !calc->HasPanel()) continue;
    ++pagesWithPanel;
    EXPECT_TRUE(answered.count(page->GetTemplateId()))
        << "no case line shows the panel of page " << page->GetTemplateId();
  }
  EXPECT_GE(pagesWithPanel, 15);
}

// A cell as a reader sees it: no space at either end or twice, no hyphen for a minus, no
// spelled-out non-number.
void ExpectCellReads(const std::string& cell, const std::string& where) {
  if (cell.empty()) return;
  EXPECT_NE(cell.front(), ' ') << where << ": \"" << cell << "\"";
  EXPECT_NE(cell.back(), ' ') << where << ": \"" << cell << "\"";
  EXPECT_EQ(cell.find("  "), std::string::npos) << where << ": \"" << cell << "\"";
  EXPECT_FALSE(std::regex_search(cell, std::regex("^-[0-9]|[ (]-[0-9]")))
      << where << ": hyphen as a minus in \"" << cell << "\"";
  EXPECT_FALSE(std::regex_search(cell, std::regex("nan|inf", std::regex::icase)))
      << where << ": \"" << cell << "\"";
}

TEST(PanelViewAnswers, TablesHaveACellPerColumnAsTheyRead) {
  const std::regex deviation("^((\\+|−)[0-9]+\\.[0-9]{2} %|0\\.00 %)$");
  for (const Answered& a : PanelAnswers()) {
    const json& table = a.panel["table"];
    const auto columns = table["columns"].get<std::vector<std::string>>();
    for (const json& row : table["rows"]) {
      ASSERT_EQ(row.size(), columns.size()) << a.where;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string cell = row[i].get<std::string>();
        ExpectCellReads(cell, a.where);
        const bool isDeviation =
            columns[i].size() > 7 && columns[i].compare(columns[i].size() - 7, 7, " 偏差") == 0;
        if (isDeviation && !cell.empty()) {
          EXPECT_TRUE(std::regex_match(cell, deviation)) << a.where << ": \"" << cell << "\"";
        }
      }
    }
  }
}

TEST(PanelViewAnswers, ChartsHoldTogether) {
  const std::set<std::string> roles{"response", "low",          "mid",     "high", "sum",
                                    "driver",   "driver+zobel", "voltage", "other"};
  // 10, 200, 1k, 20k, 1M; in exponent form only for frequencies no design has ("1e−200").
  const std::regex frequency("^[0-9]+(\\.[0-9]+)?([kMG]|e(\\+|−)[0-9]+[kMG]?)?$");
  const ohm::eng::PlotRoom room = ohm::eng::kDefaultPlotRoom;
  for (const Answered& a : PanelAnswers()) {
    const json& chart = a.panel["chart"];
    std::set<std::string> curves;
    for (const json& curve : a.panel["curves"]) curves.insert(curve["name"].get<std::string>());
    for (const json& series : chart["series"]) {
      // A curve of the answer's, or a series with points of its own (a set's response).
      EXPECT_TRUE(curves.count(series["curve"].get<std::string>()) ||
                  (series.contains("points") && !series["points"].empty()))
          << a.where << " " << series["curve"];
      EXPECT_TRUE(roles.count(series["role"].get<std::string>())) << a.where;
    }
    if (chart["series"].empty()) continue;
    for (const char* name : {"x", "y"}) {
      const json& axis = chart[name];
      const std::string where = a.where + " axis " + name;
      const double min = axis["min"].get<double>();
      const double max = axis["max"].get<double>();
      ASSERT_LT(min, max) << where;
      const std::size_t most =
          name == std::string("x")
              ? static_cast<std::size_t>(ohm::eng::MaxHorizontalTicks(room.width))
              : static_cast<std::size_t>(ohm::eng::MaxVerticalTicks(room.height));
      EXPECT_GE(axis["ticks"].size(), 2u) << where;
      EXPECT_LE(axis["ticks"].size(), most) << where;
      double previous = -INFINITY;
      for (const json& tick : axis["ticks"]) {
        const double value = tick["value"].get<double>();
        const std::string label = tick["label"].get<std::string>();
        const double slack = (max - min) * 1e-9;
        EXPECT_TRUE(value >= min - slack && value <= max + slack) << where << " " << label;
        EXPECT_GT(value, previous) << where << " " << label;
        previous = value;
        ExpectCellReads(label, where);
        if (axis["log"].get<bool>()) {
          EXPECT_TRUE(std::regex_match(label, frequency)) << where << ": \"" << label << "\"";
        }
      }
    }
    for (const json& marker : chart["markers"]) {
      EXPECT_FALSE(marker["caption"].get<std::string>().empty()) << a.where;
    }
  }
}

}  // namespace
