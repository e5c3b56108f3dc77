// The three-way crossover's panel: the standard values of each part with the frequency of the
// edge it shapes, and the three sections' responses with their sum.
#include <algorithm>

#include "formulas/units.h"
#include "pages/speaker/crossover3_page.h"
#include "pages/speaker/speaker_panel.h"

namespace ohm {

std::optional<eng::PanelModel> CCrossover3Page::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  using speaker_panel::Section;
  const Design& d = m_design;
  const double fw = d.wooferHz;
  const double fml = d.midLowHz;
  const double fmh = d.midHighHz;
  const double ft = d.tweeterHz;
  eng::PanelModel model;
  const double values[] = {fw,  d.wooferOhms,  fml, d.midLowOhms,
                           fmh, d.midHighOhms, ft,  d.tweeterOhms};
  if (!std::all_of(std::begin(values), std::end(values), [](double v) { return v > 0; })) {
    return model;
  }
  const bool secondOrder = d.slope == CrossoverSlope::Db12;
  // The mid-range band-pass: the low-pass of its upper edge, then the high-pass of its lower
  // edge next to the driver, which is the load of both.
  Section low{"low", d.wooferOhms, false, {}, {}};
  Section mid{"mid", d.midLowOhms, d.midReversed, {}, {}};
  Section high{"high", d.tweeterOhms, false, {}, {}};
  low.Series(IDC_L1, "L1", true, units::FromMilli(d.woofer.seriesInductanceMh));
  mid.Series(IDC_L5, "L5", true, units::FromMilli(d.midLowPass.seriesInductanceMh));
  if (secondOrder) {
    low.Shunt(IDC_C1, "C1", false, units::FromMicro(d.woofer.shuntCapacitanceUf));
    mid.Shunt(IDC_C7, "C7", false, units::FromMicro(d.midLowPass.shuntCapacitanceUf));
  }
  mid.Series(IDC_C5, "C5", false, units::FromMicro(d.midHighPass.seriesCapacitanceUf));
  high.Series(IDC_C3, "C3", false, units::FromMicro(d.tweeter.seriesCapacitanceUf));
  if (secondOrder) {
    mid.Shunt(IDC_L7, "L7", true, units::FromMilli(d.midHighPass.shuntInductanceMh));
    high.Shunt(IDC_L3, "L3", true, units::FromMilli(d.tweeter.shuntInductanceMh));
  }
  // Each part belongs to the edge it shapes: the mid-range's L5 and C7 to the upper, C5 and L7
  // to the lower.
  auto range = [](std::size_t from, std::size_t to) {
    std::vector<std::size_t> parts;
    for (std::size_t i = from; i < to; ++i) parts.push_back(i);
    return parts;
  };
  const std::size_t half = mid.ladder.size() / 2;
  const std::vector<Section> sections{low, mid, high};
  const std::vector<speaker_panel::Edge> edges{{0, fw, range(0, low.ladder.size())},
                                               {1, fmh, range(0, half)},
                                               {1, fml, range(half, mid.ladder.size())},
                                               {2, ft, range(0, high.ladder.size())}};
  const eng::PartsDesign design = speaker_panel::CrossoverDesign(sections, edges);
  eng::AddPartRows(model, design);
  const double lowest = std::min({fw, fml, fmh, ft});
  const double highest = std::max({fw, fml, fmh, ft});
  speaker_panel::AddCrossoverCurves(model, sections, lowest, highest);
  speaker_panel::AddCrossoverBuy(model, sections, edges, design, lowest, highest, PanelInputs());
  return model;
}

}  // namespace ohm
