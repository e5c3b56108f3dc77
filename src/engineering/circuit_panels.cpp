// Panels of the circuit pages: resistor networks, the LM317 and TL431 dividers, RC timing.
#include <algorithm>
#include <cmath>

#include "dialog/dialog.h"
#include "engineering/page_panels.h"
#include "engineering/panel_rows.h"
#include "engineering/response.h"
#include "formulas/lm317.h"
#include "formulas/rc_time.h"
#include "formulas/resistor_net.h"
#include "formulas/tl431.h"
#include "res/ids/lm317_page_ids.h"
#include "res/ids/rc_time_page_ids.h"
#include "res/ids/resistor_net_page_ids.h"
#include "res/ids/tl431_page_ids.h"

namespace ohm::eng {
namespace {

// The unit boxes "Ω", "KΩ", "MΩ" of the resistor page.
double OhmsFactor(int index) { return OhmUnitAt(index).factor; }

// A value in the unit of a box whose factor is a power of ten: divided by the exact power
// where the factor is below 1, so that 22 nF reads as the double nearest 2.2e-8.
double Scaled(double value, double factor) {
  // Rounding restores the whole power of ten that 1 / factor can miss by a hair: 22 with a factor
  // of 1e-9 becomes 22 / 1000000000. A factor below 1 must therefore be the reciprocal of a whole
  // number.
  return factor < 1 ? value / std::round(1 / factor) : value * factor;
}

Quantity Ohms(const char* name, double r) { return {name, r, "Ω"}; }

}  // namespace

// The command tells which of the two calculations was run; any other command gives no panel. Both
// take the number standing in their R1 field, in the unit of its box, as the result and do not
// compute it again.
std::optional<PanelModel> ResistorNetPanel(const CDialog& page, int commandId) {
  using P = ids::ResistorNetPage;
  PanelModel model;
  if (commandId == P::IDC_PARALLEL_CALC) {
    const double result = FieldNumber(page, P::IDC_PARALLEL_R1) *
                          OhmsFactor(SelectedIndex(page, P::IDC_PARALLEL_R1_UNIT));
    if (IsChecked(page, P::IDC_REVERSE)) {
      // The resistor X that, in parallel with the known R2, gives the target.
      const double known = FieldNumber(page, P::IDC_PARALLEL_R2) *
                           OhmsFactor(SelectedIndex(page, P::IDC_PARALLEL_R2_UNIT));
      // Each standard X is put back in parallel with the known resistor to show the total it
      // really gives. For a target of 4 Ω beside 6 Ω, X is 12 Ω, as 12 · 6 / (12 + 6) = 4.
      model.parts.push_back(StandardRow(P::IDC_PARALLEL_R1, "X", result, PartKind::kResistor,
                                        [known](double x) -> std::vector<Quantity> {
                                          return {Ohms("R", ParallelOhms(x, known))};
                                        }));
      return model;
    }
    // Here the total itself is the part to buy: one standard resistor in place of the network, so
    // the key result is simply its own value.
    model.parts.push_back(
        StandardRow(P::IDC_PARALLEL_R1, "R", result, PartKind::kResistor,
                    [](double r) -> std::vector<Quantity> { return {Ohms("R", r)}; }));
    return model;
  }
  if (commandId == P::IDC_SERIES_CALC) {
    const double result = FieldNumber(page, P::IDC_SERIES_R1) *
                          OhmsFactor(SelectedIndex(page, P::IDC_SERIES_R1_UNIT));
    model.parts.push_back(
        StandardRow(P::IDC_SERIES_R1, "R", result, PartKind::kResistor,
                    [](double r) -> std::vector<Quantity> { return {Ohms("R", r)}; }));
    return model;
  }
  return std::nullopt;
}

// Serves two circuits, chosen by the command: the voltage regulator with its divider and the
// current source with a single resistor.
std::optional<PanelModel> Lm317Panel(const CDialog& page, int commandId) {
  using P = ids::Lm317Page;
  PanelModel model;
  if (commandId == P::IDC_REGULATOR_CALC) {
    const double r1 = FieldNumber(page, P::IDC_R1);
    // Index 0 is the first button of the list, the mode that computes R2.
    if (RadioIndex(page, {P::IDC_MODE_R2, P::IDC_MODE_VOUT}) == 0) {
      // R2 for the wanted Vout, before the page's rounding.
      const double r2 = Lm317R2Ohms(r1, FieldNumber(page, P::IDC_VOUT));
      // The function holds r1 by reference, so it is valid only while this call is running.
      model.parts.push_back(StandardRow(P::IDC_R2, "R2", r2, PartKind::kResistor,
                                        [&](double r) -> std::vector<Quantity> {
                                          return {{"Vout", Lm317VoutVolts(r1, r), "V"}};
                                        }));
    } else {
      // Both resistors are typed in this mode. The row varies R1 and keeps R2 fixed, showing how
      // Vout moves with a standard R1.
      const double r2 = FieldNumber(page, P::IDC_R2);
      model.parts.push_back(StandardRow(P::IDC_R1, "R1", r1, PartKind::kResistor,
                                        [&](double r) -> std::vector<Quantity> {
                                          return {{"Vout", Lm317VoutVolts(r, r2), "V"}};
                                        }));
    }
    return model;
  }
  if (commandId == P::IDC_CURRENT_CALC) {
    // The regulator holds 1.25 V across R1: Iout = 1.25 / R1, dissipated in R1 as 1.25 · Iout.
    const double r1 = Lm317CurrentSetOhms(FieldNumber(page, P::IDC_CURRENT));
    model.parts.push_back(StandardRow(
        P::IDC_CURRENT_R1, "R1", r1, PartKind::kResistor, [](double r) -> std::vector<Quantity> {
          // With 2.4 Ω in place of an ideal 2.5 Ω the current is 1.25 / 2.4 = 0.521 A instead of
          // 0.5 A, and the heat 0.651 W instead of 0.625 W: rounding R1 down raises both.
          const double amps = kLm317ReferenceVolts / r;
          return {{"Iout", amps, "A"}, {"P", kLm317ReferenceVolts * amps, "W"}};
        }));
    return model;
  }
  return std::nullopt;
}

std::optional<PanelModel> Tl431Panel(const CDialog& page, int commandId) {
  using P = ids::Tl431Page;
  if (commandId != P::IDC_CALC) return std::nullopt;
  const double r1 = FieldNumber(page, P::IDC_R1);
  // The typed R2 stands unless the mode computes it; then the value is worked out from R1 and the
  // wanted output and the field's number is discarded. Either way the panel has one row, for R2,
  // with R1 held fixed.
  double r2 = FieldNumber(page, P::IDC_R2);
  if (RadioIndex(page, {P::IDC_MODE_R2, P::IDC_MODE_VOUT}) == 0) {
    r2 = Tl431R2Ohms(r1, FieldNumber(page, P::IDC_VOUT));
  }
  PanelModel model;
  model.parts.push_back(StandardRow(P::IDC_R2, "R2", r2, PartKind::kResistor,
                                    [r1](double r) -> std::vector<Quantity> {
                                      return {{"Vo", Tl431VoutVolts(r1, r), "V"}};
                                    }));
  return model;
}

// Charging and discharging share one path and differ in the fields they read and the formulas they
// call. One point (t, uc) is completed from its typed half, then the rows, the curve and the
// marker are built from the same r, c and starting voltage.
std::optional<PanelModel> RcTimePanel(const CDialog& page, int commandId) {
  using P = ids::RcTimePage;
  const bool charging = commandId == P::IDC_CHARGE_CALC;
  if (!charging && commandId != P::IDC_DISCHARGE_CALC) return std::nullopt;
  const int idR = charging ? P::IDC_CHARGE_R : P::IDC_DISCHARGE_R;
  const int idC = charging ? P::IDC_CHARGE_C : P::IDC_DISCHARGE_C;
  const double r =
      FieldNumber(page, idR) *
      OhmsPerUnit(SelectedIndex(page, charging ? P::IDC_CHARGE_R_UNIT : P::IDC_DISCHARGE_R_UNIT));
  const double c = Scaled(FieldNumber(page, idC),
                          FaradsPerUnit(SelectedIndex(
                              page, charging ? P::IDC_CHARGE_C_UNIT : P::IDC_DISCHARGE_C_UNIT)));
  // A discharge has no source, so its voltage is 0 and only the starting voltage counts.
  const double u = charging ? FieldNumber(page, P::IDC_CHARGE_U) : 0;
  const double uc0 = FieldNumber(page, charging ? P::IDC_CHARGE_UCO : P::IDC_DISCHARGE_UCO);
  const bool findUc = IsChecked(page, charging ? P::IDC_CHARGE_FIND_UC : P::IDC_DISCHARGE_FIND_UC);
  const double tau = r * c;
  // The computed point, from the unrounded formula: the time the page found, or the voltage
  // at the typed time.
  double t = 0;
  double uc = 0;
  if (findUc) {
    // The typed time goes through Scaled like the capacitance, so a time in a small unit is
    // divided by an exact power too.
    t = Scaled(FieldNumber(page, charging ? P::IDC_CHARGE_T : P::IDC_DISCHARGE_T),
               SecondsPerUnit(
                   SelectedIndex(page, charging ? P::IDC_CHARGE_T_UNIT : P::IDC_DISCHARGE_T_UNIT)));
    uc = charging ? ChargeVolts(u, uc0, r, c, t) : DischargeVolts(uc0, r, c, t);
  } else {
    uc = FieldNumber(page, charging ? P::IDC_CHARGE_UC : P::IDC_DISCHARGE_UC);
    // The reverse case: the voltage is typed and the time solved for. A voltage the capacitor
    // would have had before the start gives a negative time, which is why the curve may begin left
    // of 0.
    t = charging ? ChargeSeconds(u, uc0, uc, r, c) : DischargeSeconds(uc0, uc, r, c);
  }
  PanelModel model;
  // Each row varies one part and holds the other at its unrounded value. With C at 10 µF, 10 kΩ
  // gives 10000 · 0.00001 = 0.1 s.
  model.parts.push_back(
      StandardRow(idR, "R", r, PartKind::kResistor, [c](double value) -> std::vector<Quantity> {
        return {{"τ", value * c, "s"}};
      }));
  model.parts.push_back(
      StandardRow(idC, "C", c, PartKind::kCapacitor, [r](double value) -> std::vector<Quantity> {
        return {{"τ", r * value, "s"}};
      }));
  // Five time constants (99.3 % of the way), or further when the point lies beyond them.
  const double from = std::min(0.0, t);
  // The second term takes over once t passes 5 / 1.2, about 4.17 time constants: with τ = 0.1 s, a
  // point at 0.2 s leaves the end at 0.5 s and one at 0.5 s moves it to 0.6 s. The order of the
  // arguments matters: a t that is not a number loses both comparisons, so the range stays 0 to
  // 5τ.
  const double to = std::max(5 * tau, 1.2 * t);
  Curve curve{"voltage", "s", "V", {}};
  constexpr int kPoints = 241;
  for (int i = 0; i < kPoints; ++i) {
    // Dividing by kPoints - 1 makes 240 equal steps, so the first point falls on `from` and the
    // last on `to`. The product is already a double, so no integer division cuts it off.
    const double time = from + (to - from) * i / (kPoints - 1);
    curve.points.push_back({time, CapacitorVoltage(time, tau, u, uc0, charging)});
  }
  model.curves.push_back(std::move(curve));
  // The marker carries the computed point itself, which need not coincide with one of the samples.
  model.markers.push_back({"UC", t, uc});
  return model;
}

}  // namespace ohm::eng
