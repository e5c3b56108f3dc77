// The panel of every page that has one, built from the page's controls right after a
// computation has pushed its fields.
#pragma once

#include <optional>
#include <string_view>

#include "engineering/panel_model.h"

namespace ohm {
class CDialog;
}

namespace ohm::eng {

// The pages with a panel: every calculator whose results are parts, windings or responses.
bool PageHasPanel(int templateId);

// The panel after the computation that the button `commandId` ran on `page`; none when that
// button does not compute a result the panel shows (a clear, a diagram window).
std::optional<PanelModel> BuildPanel(const CDialog& page, int commandId);

// One builder per page, each in the file of its group.
std::optional<PanelModel> ResistorNetPanel(const CDialog& page, int commandId);
std::optional<PanelModel> Lm317Panel(const CDialog& page, int commandId);
std::optional<PanelModel> Tl431Panel(const CDialog& page, int commandId);
std::optional<PanelModel> RcTimePanel(const CDialog& page, int commandId);
std::optional<PanelModel> ToroidPanel(const CDialog& page, int commandId);
std::optional<PanelModel> EiTransformerPanel(const CDialog& page, int commandId);
std::optional<PanelModel> InductorPanel(const CDialog& page, int commandId);
std::optional<PanelModel> SealedBoxPanel(const CDialog& page, int commandId);
std::optional<PanelModel> ReflexBoxPanel(const CDialog& page, int commandId);
std::optional<PanelModel> Crossover2Panel(const CDialog& page, int commandId);
std::optional<PanelModel> Crossover3Panel(const CDialog& page, int commandId);
std::optional<PanelModel> CompensationPanel(const CDialog& page, int commandId);

}  // namespace ohm::eng
