// The compensation page's panel: for the Zobel network, the standard values of R and C with the
// frequency the network is then sized for, and the driver's impedance with and without it; for
// the L-pad, the standard values of both resistors with the attenuation and the input
// impedance they give.
#include <algorithm>
#include <cmath>
#include <string>

#include "engineering/buy_panel.h"
#include "engineering/panel_design.h"
#include "engineering/sampling.h"
#include "formulas/compensation.h"
#include "formulas/part_stress.h"
#include "formulas/response.h"
#include "formulas/units.h"
#include "number/number_text.h"
#include "pages/speaker/compensation_page.h"

namespace ohm {
namespace {

// The audio band a full-power sine may sweep: 20 Hz to 20 kHz, 60 points a decade.
constexpr double kLowestHz = 20;
constexpr double kHighestHz = 20000;
constexpr int kBandPoints = 181;

std::string AmplifierNote(double watts, double ohms) {
  return "额定功率按 " + FormatNumber("%g", watts) + " W 正弦进入 " + FormatNumber("%g", ohms) +
         " Ω (" + FormatNumber("%.3g", AmplifierRmsVolts(watts, ohms)) + " V 有效值, " +
         FormatNumber("%.3g", AmplifierPeakVolts(watts, ohms)) + " V 峰值)";
}

}  // namespace

std::optional<eng::PanelModel> CCompensationPage::Panel(int commandId) const {
  const Design& d = m_design;
  eng::PartsDesign design;
  eng::PanelModel model;
  if (commandId == IDC_ZOBEL_CALC) {
    const double z = d.zobelOhms;
    const double f = d.zobelHz;
    // The page's network: R = Z, C = 1 / (2π·f·1.4·Z). Its key result is the frequency the
    // network is sized for, which moves as 1 / (R·C).
    const double r = z;
    const double c = units::FromMicro(d.zobelUf);
    design.parts = {
        {IDC_ZOBEL_R, "R", eng::PartKind::kResistor, r, true, true},
        {IDC_ZOBEL_C, "C", eng::PartKind::kCapacitor, c, true, true},
    };
    design.results = [](std::span<const double> v) -> std::vector<eng::Quantity> {
      return {{"fc", ZobelFrequencyHz(units::ToMicro(v[1]), v[0]), "Hz"}};
    };
    eng::AddPartRows(model, design);
    const double le = VoiceCoilHenries(z, f);
    const eng::Transfer driver = [=](double hz) { return DriverImpedanceOhms(hz, z, le); };
    const eng::Transfer zobel = [=](double hz) { return WithZobelOhms(hz, z, le, r, c); };
    // Up to ten times the typed frequency: where the voice coil has risen tenfold.
    model.curves.push_back(eng::SampleCurve("driver", driver, f / 100, f * 10, 241, false));
    model.curves.push_back(eng::SampleCurve("driver+zobel", zobel, f / 100, f * 10, 241, false));
    model.markers.push_back({"f", f, std::abs(driver(f))});
    const eng::PanelInputs& inputs = PanelInputs();
    eng::AddSets(model, design, inputs);
    eng::AddSetCurves(model, {}, [&](std::span<const double> v) {
      const eng::Transfer set = [=](double hz) { return WithZobelOhms(hz, z, le, v[0], v[1]); };
      return std::vector<eng::Curve>{
          eng::SampleCurve("driver+zobel", set, f / 100, f * 10, 241, false)};
    });
    // The network across the amplifier's terminals at full power: the resistor's heat and the
    // capacitor's voltage, the greatest over the audio band (a sine at 20 kHz heats R most).
    const double volts = AmplifierRmsVolts(inputs.powerWatts, z);
    double watts = 0;
    double peak = 0;
    for (double hz : eng::LogSpace(kLowestHz, kHighestHz, kBandPoints)) {
      watts = std::max(watts, ZobelResistorWatts(volts, hz, r, c));
      peak = std::max(peak, ZobelCapacitorPeakVolts(volts, hz, r, c));
    }
    model.checks.push_back(eng::PowerCheck("P(R)", watts));
    model.checks.push_back(eng::InfoCheck("Vpk(C)", peak, "V", "电容耐压应高于此值"));
    eng::AddNote(model, AmplifierNote(inputs.powerWatts, z) + ", 20 Hz–20 kHz 中最不利者");
    return model;
  }
  if (commandId == IDC_PAD_CALC) {
    // The L-pad into the driver: R2 across the driver, R1 in series with the pair.
    const double z = d.padOhms;
    design.parts = {
        {IDC_PAD_R1, "R1", eng::PartKind::kResistor, d.padR1Ohms, true, true},
        {IDC_PAD_R2, "R2", eng::PartKind::kResistor, d.padR2Ohms, true, true},
    };
    design.results = [z](std::span<const double> v) -> std::vector<eng::Quantity> {
      return {{"A", LPadAttenuationDb(v[0], v[1], z), "dB"},
              {"Zin", LPadInputOhms(v[0], v[1], z), "Ω"}};
    };
    eng::AddPartRows(model, design);
    const eng::PanelInputs& inputs = PanelInputs();
    eng::AddSets(model, design, inputs);
    // The amplifier's power split between the resistors and the driver.
    const LPadPowers p =
        LPadPowerSplit(AmplifierRmsVolts(inputs.powerWatts, z), d.padR1Ohms, d.padR2Ohms, z);
    // A share only where the powers can be computed (not at the ends of the doubles' range).
    auto share = [&p](double watts) -> std::string {
      const double pct = watts / p.inputWatts * 100;
      return std::isfinite(pct) ? "占功放功率 " + FormatNumber("%.1f", pct) + " %" : "";
    };
    auto withShare = [&share](eng::Check check, double watts) {
      const std::string text = share(watts);
      if (!text.empty()) check.text += ", " + text;
      return check;
    };
    const eng::Check r1 = withShare(eng::PowerCheck("P(R1)", p.r1Watts), p.r1Watts);
    const eng::Check r2 = withShare(eng::PowerCheck("P(R2)", p.r2Watts), p.r2Watts);
    model.checks.push_back(r1);
    model.checks.push_back(r2);
    model.checks.push_back(eng::InfoCheck("P(单元)", p.driverWatts, "W", share(p.driverWatts)));
    eng::AddNote(model, AmplifierNote(inputs.powerWatts, z));
    return model;
  }
  return std::nullopt;
}

}  // namespace ohm
