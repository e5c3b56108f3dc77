// The LM317 page's panel: the standard values of the resistor the page computed (or, when it
// computed Vout, of the typed R1) with the output they give; for the current source, the
// current and R1's dissipation.
#include "engineering/buy_panel.h"
#include "engineering/panel_design.h"
#include "formulas/lm317.h"
#include "number/number_text.h"
#include "pages/circuit/lm317_page.h"

namespace ohm {

namespace {

// The datasheet's spread of the reference and of the adjust pin's current, beside the parts.
const std::vector<eng::SpreadSpec> kSpreads = {
    {"Vref", kLm317ReferenceVolts, kLm317ReferenceMinVolts, kLm317ReferenceMaxVolts},
    {"Iadj", 0, 0, kLm317AdjustMaxAmps}};

const char* kSpreadNote =
    "LM317 基准 1.20–1.30 V, 调整端电流 0–100 µA (Vout = Vref·(1 + R2/R1) + Iadj·R2)";

std::string Number(double value) { return FormatNumber("%.3g", value); }

}  // namespace

std::optional<eng::PanelModel> CLm317Page::Panel(int commandId) const {
  const Design& d = m_design;
  eng::PartsDesign design;
  if (commandId == IDC_REGULATOR_CALC) {
    // Vout = 1.25 · (1 + R2 / R1).
    const bool r2Computed = d.mode != kComputeVout;
    design.parts = {
        {IDC_R1, "R1", eng::PartKind::kResistor, d.r1Ohms, false, !r2Computed},
        {IDC_R2, "R2", eng::PartKind::kResistor, d.r2Ohms, r2Computed, r2Computed},
    };
    design.results = [](std::span<const double> v) -> std::vector<eng::Quantity> {
      return {{"Vout", Lm317VoutVolts(v[0], v[1]), "V"}};
    };
  } else if (commandId == IDC_CURRENT_CALC) {
    // The regulator holds 1.25 V across R1: Iout = 1.25 / R1, dissipated in R1 as 1.25 · Iout.
    design.parts = {{IDC_CURRENT_R1, "R1", eng::PartKind::kResistor, d.currentR1Ohms, true, true}};
    design.results = [](std::span<const double> v) -> std::vector<eng::Quantity> {
      const double amps = kLm317ReferenceVolts / v[0];
      return {{"Iout", amps, "A"}, {"P", kLm317ReferenceVolts * amps, "W"}};
    };
  } else {
    return std::nullopt;
  }
  eng::PanelModel model;
  eng::AddPartRows(model, design);
  const eng::PanelInputs& inputs = PanelInputs();
  if (commandId == IDC_REGULATOR_CALC) {
    eng::AddSets(
        model, design, kSpreads,
        [](std::span<const double> v) -> std::vector<eng::Quantity> {
          return {{"Vout", Lm317VoutWithAdjustVolts(v[0], v[1], v[2], v[3]), "V"}};
        },
        inputs);
    eng::AddNote(model, kSpreadNote);
    // The regulator's heat at the load current, from the input the user gave or the page's
    // least one (Vout + 3 V).
    const double vout = Lm317VoutVolts(d.r1Ohms, d.r2Ohms);
    const double vin = inputs.vinVolts.value_or(Lm317MinVinVolts(vout));
    const double watts = Lm317DissipationWatts(vin, vout, inputs.loadAmps);
    const double rise = To220RiseKelvin(watts);
    model.checks.push_back(eng::InfoCheck("P(LM317)", watts, "W", "(Vin − Vout)·I"));
    model.checks.push_back(eng::LimitCheck("ΔT(TO-220)", rise, "°C", kTo220MaxRiseKelvin,
                                           "不加散热器可用", "超过 100 °C, 需要散热器"));
    eng::AddNote(model, "功耗按 Vin " + Number(vin) + " V, Vout " + Number(vout) + " V, 负载 " +
                            Number(inputs.loadAmps) + " A; TO-220 无散热器 50 °C/W");
  } else {
    // The current source: Iout = Vref / R1 + Iadj (the adjust pin's current joins the output).
    eng::AddSets(
        model, design, kSpreads,
        [](std::span<const double> v) -> std::vector<eng::Quantity> {
          return {{"Iout", v[1] / v[0] + v[2], "A"}, {"P", v[1] * v[1] / v[0], "W"}};
        },
        inputs);
    eng::AddNote(model, "LM317 基准 1.20–1.30 V, 调整端电流 0–100 µA (Iout = Vref/R1 + Iadj)");
    // R1 takes Vref² / R1, at most with the highest reference.
    model.checks.push_back(eng::PowerCheck(
        "P(R1)", kLm317ReferenceMaxVolts * kLm317ReferenceMaxVolts / d.currentR1Ohms));
  }
  return model;
}

}  // namespace ohm
