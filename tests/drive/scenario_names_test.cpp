// Controls by name in scenarios: a name gives the same answer as its number in every kind of
// step, resolves on the page the scenario addresses (a navigation step on the main window), and
// a name the dialog does not declare is an error like any other malformed step.
#include <gtest/gtest.h>

#include <string>

#include "drive/scenario_engine.h"

namespace {

using nlohmann::json;

// Each table row is a scenario in JSON text, parsed afresh for each check and played through
// RunScenario. The first table pairs a scenario written with control names with its twin written
// with numbers, and the two must agree both in the answer and after WithControlNumbers has
// rewritten the names. The second table holds names that cannot be resolved: there RunScenario
// returns an error object, while WithControlNumbers throws. A test between them pins the answer's
// own format, which stays numeric whichever form was asked.
struct NamedCase {
  const char* what;
  const char* named;
  // Must match the named text in everything but the control references, because the rewritten JSON
  // is compared with it whole.
  const char* numbered;
};

// A name may carry an offset: IDC_ROW1_FIRST+3 must give 1028, so the row starts at 1025. The
// refused step belongs here too, since a refusal is part of a normal answer and not an error.
const NamedCase kSameAnswer[] = {
    {"set and click", R"({"page": 138, "steps": [{"set": "IDC_R1", "value": "240"},
      {"set": "IDC_VOUT", "value": "5"}, {"click": "IDC_REGULATOR_CALC"}]})",
     R"({"page": 138, "steps": [{"set": 1082, "value": "240"}, {"set": 1084, "value": "5"},
      {"click": 1086}]})"},
    {"select and blur", R"({"page": 131, "steps": [{"set": "IDC_PARALLEL_R1", "value": "1"},
      {"select": "IDC_PARALLEL_R1_UNIT", "index": 2}, {"blur": "IDC_PARALLEL_R1"}]})",
     R"({"page": 131, "steps": [{"set": 1007, "value": "1"}, {"select": 1016, "index": 2},
      {"blur": 1007}]})"},
    {"key at", R"({"page": 138, "steps": [{"key": "Tab", "at": "IDC_R1"}]})",
     R"({"page": 138, "steps": [{"key": "Tab", "at": 1082}]})"},
    {"nav on the main window", R"({"page": 138, "steps": [{"nav": "IDC_NAV_TL431"}]})",
     R"({"page": 138, "steps": [{"nav": 1362}]})"},
    {"the main window's own steps", R"({"page": 102, "steps": [{"key": "Tab",
      "at": "IDC_NAV_EQUATION"}, {"click": "IDC_FEEDBACK"}]})",
     R"({"page": 102, "steps": [{"key": "Tab", "at": 1344}, {"click": 1376}]})"},
    {"a step inside a row", R"({"page": 133, "steps": [{"click": "IDC_ROW1_FIRST+3"}]})",
     R"({"page": 133, "steps": [{"click": 1028}]})"},
    {"a refused step", R"({"page": 138, "steps": [{"set": "IDC_R2", "value": "1"}]})",
     R"({"page": 138, "steps": [{"set": 1083, "value": "1"}]})"},
};

TEST(ScenarioNames, ANameAnswersAsItsNumber) {
  for (const NamedCase& c : kSameAnswer) {
    const json named = ohm::drive::RunScenario(json::parse(c.named));
    // Without this check, two forms failing with the same error would compare equal below and
    // pass.
    EXPECT_FALSE(named.contains("error")) << c.what << ": " << named.dump();
    EXPECT_EQ(named, ohm::drive::RunScenario(json::parse(c.numbered))) << c.what;
    EXPECT_EQ(ohm::drive::WithControlNumbers(json::parse(c.named)), json::parse(c.numbered))
        << c.what;
  }
}

TEST(ScenarioNames, TheAnswerKeysControlsByNumber) {
  const json answer = ohm::drive::RunScenario(
      json::parse(R"({"page": 138, "steps": [{"key": "Space", "at": "IDC_R1"}]})"));
  // JSON object keys are strings, so the control is looked up as "1082", while the focus below is
  // the plain number 1082.
  EXPECT_TRUE(answer["controls"].contains("1082"));
  EXPECT_FALSE(answer["controls"].contains("IDC_R1"));
  EXPECT_EQ(answer["focus"], 1082);
}

struct UnknownCase {
  const char* scenario;
  // The complete message, including the template searched: 102 for a nav step even when the
  // scenario's page is 138.
  const char* error;
};

const UnknownCase kUnknown[] = {
    {R"({"page": 138, "steps": [{"set": "IDC_NOPE", "value": "1"}]})",
     R"(template 138 has no control named "IDC_NOPE")"},
    {R"({"page": 138, "steps": [{"select": "IDC_NOPE", "index": 0}]})",
     R"(template 138 has no control named "IDC_NOPE")"},
    {R"({"page": 138, "steps": [{"click": "IDC_NOPE"}]})",
     R"(template 138 has no control named "IDC_NOPE")"},
    {R"({"page": 138, "steps": [{"blur": "IDC_NOPE"}]})",
     R"(template 138 has no control named "IDC_NOPE")"},
    {R"({"page": 138, "steps": [{"key": "Enter", "at": "IDC_NOPE"}]})",
     R"(template 138 has no control named "IDC_NOPE")"},
    // Names belong to their dialog: a page's name is no navigation button, nor the reverse.
    {R"({"page": 138, "steps": [{"nav": "IDC_R1"}]})",
     R"(template 102 has no control named "IDC_R1")"},
    {R"({"page": 138, "steps": [{"click": "IDC_NAV_LM317"}]})",
     R"(template 138 has no control named "IDC_NAV_LM317")"},
    {R"({"page": 133, "steps": [{"click": "IDC_ROW1_FIRST+10"}]})",
     R"(template 133 has no control named "IDC_ROW1_FIRST+10")"},
    {R"({"page": 138, "steps": [{"click": ""}]})", R"(template 138 has no control named "")"},
};

TEST(ScenarioNames, AnUnknownNameIsAnError) {
  for (const UnknownCase& c : kUnknown) {
    // Whole-object equality also proves that no partial results accompany the error.
    EXPECT_EQ(ohm::drive::RunScenario(json::parse(c.scenario)), json({{"error", c.error}}))
        << c.scenario;
    EXPECT_THROW(ohm::drive::WithControlNumbers(json::parse(c.scenario)), ohm::drive::ScenarioError)
        << c.scenario;
  }
}

}  // namespace
