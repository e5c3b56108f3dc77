// The compensation page's panel: for the Zobel network, the standard values of R and C with the
// frequency the network is then sized for, and the driver's impedance with and without it; for
// the L-pad, the standard values of both resistors with the attenuation and the input
// impedance they give.
#include <cmath>

#include "engineering/panel_design.h"
#include "engineering/sampling.h"
#include "formulas/compensation.h"
#include "formulas/response.h"
#include "formulas/units.h"
#include "pages/speaker/compensation_page.h"

namespace ohm {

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
    return model;
  }
  return std::nullopt;
}

}  // namespace ohm
