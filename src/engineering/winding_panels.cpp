// Panels of the winding pages: the wire each winding needs, rounded up to a nominal
// enamelled-wire diameter, and the current density that wire then carries.
#include <string>

#include "dialog/dialog.h"
#include "engineering/page_panels.h"
#include "engineering/panel_rows.h"
#include "formulas/ei_transformer.h"
#include "formulas/inductor.h"
#include "formulas/toroid.h"
#include "res/ids/ei_transformer_page_ids.h"
#include "res/ids/inductor_page_ids.h"
#include "res/ids/toroid_page_ids.h"

namespace ohm::eng {
namespace {

std::string SecondaryName(std::size_t group) { return "secondary " + std::to_string(group + 1); }

// One row for the primary and one for every secondary group in use (a voltage and a current),
// each sized by the page's own rule for a current.
template <typename Page, typename Diameter>
PanelModel TransformerWires(const CDialog& page, double primaryAmps, Diameter diameter) {
  PanelModel model;
  model.parts.push_back(
      WireRow(Page::IDC_PRIMARY_WIRE, "primary", diameter(primaryAmps), primaryAmps));
  for (std::size_t i = 0; i < Page::IDC_SECONDARY_VOLTS.size(); ++i) {
    const double volts = FieldNumber(page, Page::IDC_SECONDARY_VOLTS[i]);
    const double amps = FieldNumber(page, Page::IDC_SECONDARY_AMPS[i]);
    if (volts == 0 || amps == 0) continue;
    model.parts.push_back(
        WireRow(Page::IDC_SECONDARY_WIRE[i], SecondaryName(i), diameter(amps), amps));
  }
  return model;
}

}  // namespace

std::optional<PanelModel> ToroidPanel(const CDialog& page, int commandId) {
  using P = ids::ToroidPage;
  if (commandId != P::IDC_CALC) return std::nullopt;
  // The page's fields after the push hold the current density it used (a default where the
  // typed one was out of range) and the rated power.
  const double density = FieldNumber(page, P::IDC_CURRENT_DENSITY);
  const double primaryVolts = FieldNumber(page, P::IDC_PRIMARY_VOLTS);
  const double primaryAmps = FieldNumber(page, P::IDC_RATED_POWER) / primaryVolts;
  // The page sizes the wire as √(I / (π·J)).
  return TransformerWires<P>(page, primaryAmps,
                             [density](double amps) { return ToroidWireMm(amps, density); });
}

std::optional<PanelModel> EiTransformerPanel(const CDialog& page, int commandId) {
  using P = ids::EiTransformerPage;
  if (commandId != P::IDC_CALC) return std::nullopt;
  const double density = FieldNumber(page, P::IDC_CURRENT_DENSITY);
  // d = 1.13·√(I / J), the diameter of a round wire of cross-section I / J.
  return TransformerWires<P>(page, FieldNumber(page, P::IDC_PRIMARY_CURRENT),
                             [density](double amps) { return EiWireMm(amps, density); });
}

std::optional<PanelModel> InductorPanel(const CDialog& page, int commandId) {
  using P = ids::InductorPage;
  if (commandId != P::IDC_CALC) return std::nullopt;
  const double microhenry = FieldNumber(page, P::IDC_INDUCTANCE) *
                            MicrohenryPerUnit(SelectedIndex(page, P::IDC_INDUCTANCE_UNIT));
  // The Brooks coil of the page and its bare copper wire.
  const double wire = DesignBrooksCoil(microhenry, FieldNumber(page, P::IDC_RESISTANCE)).wireMm;
  PanelModel model;
  // The coil has no rated current: the density is given for 1 A.
  model.parts.push_back(WireRow(P::IDC_WIRE_DIAMETER, "wire", wire, 1.0));
  model.note = "J 按 1 A 计";
  return model;
}

}  // namespace ohm::eng
