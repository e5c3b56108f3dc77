// The sealed box's panel: its second-order high-pass over a decade either side of the box
// resonance, with the -3 dB point marked.
#include "engineering/sampling.h"
#include "formulas/response.h"
#include "pages/speaker/sealed_box_page.h"
#include "pages/speaker/speaker_panel.h"

namespace ohm {

std::optional<eng::PanelModel> CSealedBoxPage::Panel(int commandId) const {
  if (commandId != IDC_CALC) return std::nullopt;
  const double fc = m_design.boxHz;
  const double qtc = m_design.boxQ;
  eng::PanelModel model;
  if (!(fc > 0) || !(qtc > 0)) return model;
  const eng::Transfer h = [fc, qtc](double hz) { return SealedBox(hz, fc, qtc); };
  model.curves.push_back(eng::SampleCurve("response", h, fc / speaker_panel::kBoxSpan,
                                          fc * speaker_panel::kBoxSpan, speaker_panel::kBoxPoints));
  model.markers.push_back({"-3dB", SealedBoxF3Hz(fc, qtc), kMinus3Db});
  return model;
}

}  // namespace ohm
