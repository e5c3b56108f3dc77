// The engineering panel as the runner writes it into an answer.
#pragma once

#include <nlohmann/json.hpp>

#include "engineering/panel_model.h"

namespace ohm::drive {

// {"parts": [...], "curves": [...], "markers": [...]}: every value a plain number at full
// precision, frequencies in Hz, parts in Ω, F, H or mm. Beside them the view every front end
// draws (engineering/panel_view.h) at the default plot room: "title", "chart" (the axes "x" and
// "y" with their ticks, the "series" with their roles and colours (and their own "points" where
// the curve is not one of "curves": a standard set drawn over the ideal design), the "markers" with
// their captions), "table" ("columns", "rows": every cell as it reads), "notes" and "warnings".
nlohmann::json PanelJson(const eng::PanelModel& model);

}  // namespace ohm::drive
