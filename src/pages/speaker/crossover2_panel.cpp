// The two-way crossover's panel: the standard values of each ladder part with the edge
// frequency it gives, and the two sections' responses with their sum.
#include <algorithm>

#include "formulas/units.h"
#include "pages/speaker/crossover2_page.h"
#include "pages/speaker/speaker_panel.h"

namespace ohm {

std::optional<eng::PanelModel> CCrossover2Page::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  using speaker_panel::Section;
  const Design& d = m_design;
  const double fw = d.wooferHz;
  const double ft = d.tweeterHz;
  eng::PanelModel model;
  if (!(fw > 0 && d.wooferOhms > 0 && ft > 0 && d.tweeterOhms > 0)) return model;
  // The page's ladders (Butterworth; -24 dB the Linkwitz-Riley pair) in henry and farad, in
  // the order from the amplifier to the driver.
  Section low{"low", d.wooferOhms, false, {}, {}};
  Section high{"high", d.tweeterOhms, d.tweeterReversed, {}, {}};
  low.Series(IDC_L1, "L1", true, units::FromMilli(d.woofer.l1Mh));
  high.Series(IDC_C1, "C1", false, units::FromMicro(d.tweeter.c1Uf));
  if (d.slope >= CrossoverSlope::Db12) {
    low.Shunt(IDC_C3, "C3", false, units::FromMicro(d.woofer.c3Uf));
    high.Shunt(IDC_L3, "L3", true, units::FromMilli(d.tweeter.l3Mh));
  }
  if (d.slope >= CrossoverSlope::Db18) {
    low.Series(IDC_L2, "L2", true, units::FromMilli(d.woofer.l2Mh));
    high.Series(IDC_C2, "C2", false, units::FromMicro(d.tweeter.c2Uf));
  }
  if (d.slope >= CrossoverSlope::Db24) {
    low.Shunt(IDC_C4, "C4", false, units::FromMicro(d.woofer.c4Uf));
    high.Shunt(IDC_L4, "L4", true, units::FromMilli(d.tweeter.l4Mh));
  }
  const std::vector<Section> sections{low, high};
  auto all = [](const Section& section) {
    std::vector<std::size_t> parts(section.ladder.size());
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i] = i;
    return parts;
  };
  const std::vector<speaker_panel::Edge> edges{{0, fw, all(low)}, {1, ft, all(high)}};
  const eng::PartsDesign design = speaker_panel::CrossoverDesign(sections, edges);
  eng::AddPartRows(model, design);
  speaker_panel::AddCrossoverCurves(model, sections, std::min(fw, ft), std::max(fw, ft));
  speaker_panel::AddCrossoverBuy(model, sections, edges, design, std::min(fw, ft), std::max(fw, ft),
                                 PanelInputs());
  return model;
}

}  // namespace ohm
