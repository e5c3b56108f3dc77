// The engineering panel as the runner writes it into an answer.
#pragma once

#include <nlohmann/json.hpp>

#include "engineering/panel_model.h"

namespace ohm::drive {

// {"parts": [...], "curves": [...], "markers": [...]}: every value a plain number at full
// precision, frequencies in Hz, parts in Ω, F, H or mm.
nlohmann::json PanelJson(const eng::PanelModel& model);

}  // namespace ohm::drive
