// The engine of ohmbox-drive: one scenario in, one JSON answer out, on a freshly started
// application model with the headless host in place of the desktop.
//
// A scenario: {"page": 131, "steps": [{"set": 1007, "value": "100"}, {"click": 1009}]}
//   page    the template number the steps address (102 for the main window); a page other
//           than 102 is shown first, as its navigation button would show it
// A control is given by its number or by its constant name on the page the scenario addresses
// ({"set": "IDC_PARALLEL_R1", "value": "100"}; "IDC_ROW1_FIRST+2" inside a row); "nav" names
// resolve on the main window. The answer always keys controls by number.
//   set     replace an edit's text as typed        select  pick a list item ("index")
//   click   a button, check box, radio or link     blur    take the focus away from an edit
//   key     Enter, Esc, F12, F1, Tab, BackTab or Space, with the focus on "at"
//   nav     click a control of the main window     menu    a window-menu command (16: About)
//   panel   one of the panel's own inputs ("power", "tolerance_r", ...) set to "value"
//   select_set  the panel's standard set drawn over the ideal response (its row, from 0)
// After a computation on a page with an engineering panel, the answer holds it as "panel"
// (standard part values with the results they give, response curves, markers; the sets of
// standard parts with their worst case, the tolerances, the pairs of resistors, the checks).
// A step on a disabled or hidden control is refused (a user could not do it) and the scenario
// goes on. A scenario that is not well formed gets {"error": "..."}.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/panel_controller.h"
#include "engineering/panel_model.h"

namespace ohm {
class CDialog;
class CMainDlg;
}  // namespace ohm

namespace ohm::drive {

// A scenario that cannot be run as written.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs one step on a live main window and the dialog the scenario addresses, whatever host is
// installed (the headless one here, real widgets in the screenshot tool). Returns false when a
// user could not have done it; throws ScenarioError when the step is malformed.
bool ApplyStep(CMainDlg& main, CDialog& dialog, const nlohmann::json& step);

// A step {"panel": name, "value": text} sets one of the panel's own inputs (the amplifier's
// power, a tolerance, ...) and rebuilds the panels; throws ScenarioError for an unknown input or
// a value out of its range, with the message a front end shows.
void SetPanelInput(eng::PanelController& panel, const nlohmann::json& step);

nlohmann::json RunScenario(const nlohmann::json& scenario);

// The same, handing every engineering panel the scenario builds to `panel` as it is built: by
// a computation (of whichever page is on show, as the window draws it with its panel shown),
// by a change of the panel's own inputs, by a picked set.
using PanelCallback = std::function<void(const eng::PanelModel&)>;
nlohmann::json RunScenario(const nlohmann::json& scenario, const PanelCallback& panel);

// The scenario with every control name of its steps replaced by its number, the way the steps
// resolve them. Throws ScenarioError for a name the dialog does not declare.
nlohmann::json WithControlNumbers(const nlohmann::json& scenario);

// One line of JSON in, one line of JSON out (no newline). Never throws. A line whose arrays
// and objects nest deeper than 100 levels is refused before it is parsed ({"error": "nested
// deeper than 100 levels"}).
std::string RunScenarioLine(std::string_view line);
std::string RunScenarioLine(std::string_view line, const PanelCallback& panel);

}  // namespace ohm::drive
