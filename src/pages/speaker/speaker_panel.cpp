#include "pages/speaker/speaker_panel.h"

#include <cmath>
#include <utility>

namespace ohm::speaker_panel {

void Section::Series(int control, const char* name, bool inductor, double value) {
  ladder.push_back({true, inductor, value});
  labels.push_back({control, name});
}

void Section::Shunt(int control, const char* name, bool inductor, double value) {
  ladder.push_back({false, inductor, value});
  labels.push_back({control, name});
}

Complex Section::operator()(double hz) const {
  const Complex h = LadderResponse(hz, ladder, loadOhms);
  return inverted ? -h : h;
}

namespace {

// The frequency where `section` falls to `levelDb`, nearest to the edge `hz` within a decade
// either side; not-a-number where it never gets there.
double EdgeHz(const Section& section, double levelDb, double hz) {
  const eng::Transfer h = [&section](double f) { return section(f); };
  return eng::FindCrossing(h, levelDb, hz / 10, hz * 10, hz).value_or(std::nan(""));
}

}  // namespace

eng::PartsDesign CrossoverDesign(const std::vector<Section>& sections,
                                 const std::vector<Edge>& edges) {
  struct Place {
    std::size_t section;
    std::size_t part;
  };
  std::vector<Place> places;
  std::vector<double> levels;
  std::vector<double> idealHz;
  eng::PartsDesign design;
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const Edge& edge = edges[e];
    const Section& section = sections[edge.section];
    levels.push_back(LevelDb(section(edge.hz)));
    // The ideal section has that level at the edge by construction. Where it only touches it
    // there (a narrow mid-range band-pass whose peak lies at its edge) it never crosses it, and
    // the edge itself is the ideal's frequency, which every standard part's deviation needs.
    const double idealEdgeHz = EdgeHz(section, levels.back(), edge.hz);
    idealHz.push_back(std::isnan(idealEdgeHz) ? edge.hz : idealEdgeHz);
    for (std::size_t i : edge.parts) {
      const LadderPart& part = section.ladder[i];
      design.parts.push_back({section.labels[i].control,
                              section.labels[i].name,
                              part.inductor ? eng::PartKind::kInductor : eng::PartKind::kCapacitor,
                              part.value,
                              true,
                              true,
                              {e}});
      places.push_back({edge.section, i});
    }
  }
  design.results = [sections, edges, places, levels,
                    idealHz](std::span<const double> values) -> std::vector<eng::Quantity> {
    std::vector<Section> variant = sections;
    std::vector<bool> changed(sections.size(), false);
    for (std::size_t k = 0; k < places.size(); ++k) {
      double& value = variant[places[k].section].ladder[places[k].part].value;
      if (value != values[k]) changed[places[k].section] = true;
      value = values[k];
    }
    std::vector<eng::Quantity> results;
    for (std::size_t e = 0; e < edges.size(); ++e) {
      // A section with its ideal parts keeps its ideal edge.
      const std::size_t s = edges[e].section;
      const double hz = changed[s] ? EdgeHz(variant[s], levels[e], edges[e].hz) : idealHz[e];
      results.push_back({"fc", hz, "Hz"});
    }
    return results;
  };
  return design;
}

void AddCrossoverCurves(eng::PanelModel& model, const std::vector<Section>& sections,
                        double lowestHz, double highestHz) {
  const double from = lowestHz / kCrossoverSpan;
  const double to = highestHz * kCrossoverSpan;
  for (const Section& section : sections) {
    model.curves.push_back(eng::SampleCurve(section.curve, section, from, to, kCrossoverPoints));
  }
  const eng::Transfer sum = [&sections](double hz) {
    Complex total = 0;
    for (const Section& section : sections) total += section(hz);
    return total;
  };
  model.curves.push_back(eng::SampleCurve("sum", sum, from, to, kCrossoverPoints));
}

}  // namespace ohm::speaker_panel
