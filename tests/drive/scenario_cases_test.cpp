// Runs every case of tests/cases/<group>/<page>.jsonl through the scenario engine. A case is one
// line:
//   {"name": "...", "page": 131, "steps": [...], "expect": {...}}
// "expect" is matched as a subset of the answer (see json_expect.h). Controls are named as the
// page's code names them, in the steps and as the keys of "expect"'s "controls" (the runner's
// answer keys them by number). Lines that start with "//" are comments; blank lines are skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "case_lines.h"
#include "drive/scenario_engine.h"
#include "res/ids/dialog_ids.h"
#include "support/json_expect.h"

namespace {

struct Case {
  std::string file;
  int line = 0;
  std::string name;
  nlohmann::json scenario;
};

// How a case is named in test listings and failures.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.file << ".jsonl:" << c.line << " " << c.name;
}

std::vector<Case> LoadCases() {
  std::vector<Case> cases;
  for (const ohm::test::CaseLine& line : ohm::test::CaseLines()) {
    Case c{line.file.stem().string(), line.number, "", nlohmann::json()};
    try {
      c.scenario = nlohmann::json::parse(line.text);
      c.name = c.scenario.value("name", "line " + std::to_string(line.number));
    } catch (const nlohmann::json::exception& error) {
      c.name = "unparsable line " + std::to_string(line.number);
    }
    cases.push_back(std::move(c));
  }
  return cases;
}

// The expected answer with its "controls" keyed by number, as the answer keys them: a name is
// looked up on the page the case addresses. Sets error for a name the page does not declare.
nlohmann::json ControlsByNumber(const nlohmann::json& scenario, std::string& error) {
  nlohmann::json expect = scenario["expect"];
  if (!expect.is_object() || !expect.contains("controls") || !expect["controls"].is_object()) {
    return expect;
  }
  const int page = scenario.value("page", 0);
  nlohmann::json controls = nlohmann::json::object();
  for (const auto& [key, value] : expect["controls"].items()) {
    const bool number = !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
    const std::optional<int> id =
        number ? std::optional<int>(std::stoi(key)) : ohm::ids::ControlIdNamed(page, key);
    if (!id) {
      error = "template " + std::to_string(page) + " has no control named " + key;
      return expect;
    }
    controls[std::to_string(*id)] = value;
  }
  expect["controls"] = controls;
  return expect;
}

class ScenarioCase : public testing::TestWithParam<Case> {};

TEST_P(ScenarioCase, AnswersAsExpected) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.file + ".jsonl:" + std::to_string(c.line) + " " + c.name);
  ASSERT_TRUE(c.scenario.is_object()) << "the line is not a JSON object";
  ASSERT_TRUE(c.scenario.contains("expect")) << "the case has no \"expect\"";
  std::string error;
  const nlohmann::json expect = ControlsByNumber(c.scenario, error);
  ASSERT_TRUE(error.empty()) << error;
  // The answer as the runner writes it: a number that cannot be computed (infinite, not a
  // number) is written as null, and the tables say null.
  const nlohmann::json answer = nlohmann::json::parse(ohm::drive::RunScenario(c.scenario).dump());
  const std::string mismatch = ohm::test::JsonMismatch(expect, answer);
  EXPECT_TRUE(mismatch.empty()) << mismatch;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  std::string name = info.param.file + "_" + std::to_string(info.param.line);
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioCase, testing::ValuesIn(LoadCases()), CaseName);

TEST(ScenarioCases, NamesAreUnique) {
  std::set<std::string> seen;
  for (const Case& c : LoadCases()) {
    EXPECT_TRUE(seen.insert(c.file + "/" + c.name).second)
        << c.file << ".jsonl:" << c.line << " repeats the name \"" << c.name << "\"";
  }
}

}  // namespace
