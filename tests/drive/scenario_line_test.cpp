// One line in, one answer out: what the runner makes of lines that are not scenarios it can
// run, and that a refused line leaves the next one its answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/scenario_engine.h"

namespace ohm {
namespace {

using nlohmann::json;

std::string Nested(int depth, const std::string& inner = "") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

// A line nested 150,000 levels deep inside "steps" once used up the stack (copying the parsed
// value recurses a level at a time) and the runner died without an answer for it or any line
// after it.
TEST(ScenarioLine, ADeeplyNestedLineIsRefusedAndTheNextLineAnswered) {
  for (int depth : {101, 1000, 150000}) {
    const json answer =
        json::parse(drive::RunScenarioLine(R"({"page": 131, "steps": )" + Nested(depth) + "}"));
    EXPECT_EQ(answer, json({{"error", "nested deeper than 100 levels"}})) << depth;
  }
  const json next = json::parse(drive::RunScenarioLine(
      R"({"page": 131, "steps": [{"set": "IDC_PARALLEL_R1", "value": "100"}]})"));
  EXPECT_FALSE(next.contains("error"));
  EXPECT_EQ(next["controls"]["1007"]["text"], "100");
}

// The limit counts the line's own levels (the scenario object is the first): 100 are read as
// usual, and brackets inside a string (escaped quotes included) are text, not levels.
TEST(ScenarioLine, NestingUpToTheLimitAndBracketsInTextsAreRead) {
  const json atLimit =
      json::parse(drive::RunScenarioLine(R"({"page": 131, "steps": )" + Nested(99) + "}"));
  ASSERT_TRUE(atLimit.contains("error"));
  EXPECT_NE(atLimit["error"].get<std::string>().find("step"), std::string::npos) << atLimit.dump();
  const std::string brackets = std::string(500, '[') + R"(\"{)" + std::string(500, '{');
  const json typed = json::parse(drive::RunScenarioLine(
      R"({"page": 131, "steps": [{"set": "IDC_PARALLEL_R1", "value": ")" + brackets + R"("}]})"));
  EXPECT_FALSE(typed.contains("error")) << typed.dump().substr(0, 200);
  // An unbalanced line is measured as far as it goes.
  EXPECT_EQ(json::parse(drive::RunScenarioLine("[" + Nested(200))),
            json({{"error", "nested deeper than 100 levels"}}));
  EXPECT_EQ(json::parse(drive::RunScenarioLine(Nested(50))),
            json({{"error", "a scenario must be a JSON object"}}));
}

// The fuzzer draws every panel a scenario's computations build, as the window does with its
// panel shown: each computation hands its panel on as it is built.
TEST(ScenarioLine, EveryPanelAComputationBuildsIsHandedOn) {
  std::vector<int> pages;
  std::vector<double> resistors;
  const drive::PanelCallback collect = [&](const eng::PanelModel& model) {
    pages.push_back(model.page);
    resistors.push_back(model.parts.empty() ? 0 : model.parts.front().value);
  };
  const std::string answer = drive::RunScenarioLine(
      R"({"page": 158, "steps": [{"set": "IDC_RESISTANCE", "value": "1000"},
          {"set": "IDC_CAPACITANCE", "value": "1000"}, {"click": "IDC_CALC"},
          {"set": "IDC_RESISTANCE", "value": "2200"}, {"click": "IDC_CALC"},
          {"set": "IDC_CAPACITANCE", "value": "0"}, {"click": "IDC_CALC"}]})",
      collect);
  EXPECT_TRUE(json::parse(answer).contains("panel"));
  EXPECT_EQ(pages, (std::vector<int>{158, 158}));  // the failed check builds none
  EXPECT_EQ(resistors, (std::vector<double>{1000, 2200}));
  pages.clear();
  drive::RunScenarioLine(R"({"page": 158, "steps": [{"set": "IDC_RESISTANCE", "value": "1"}]})",
                         collect);
  EXPECT_TRUE(pages.empty());
}

}  // namespace
}  // namespace ohm
