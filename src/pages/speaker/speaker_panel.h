// What the loudspeaker pages' panels share: the chart spans of the boxes and crossovers, and a
// crossover as sections of ladders into their drivers, with the part rows of each section's
// edge.
#pragma once

#include <cstddef>
#include <vector>

#include "engineering/panel_design.h"
#include "engineering/panel_inputs.h"
#include "engineering/panel_model.h"
#include "engineering/sampling.h"
#include "formulas/response.h"

namespace ohm::speaker_panel {

inline constexpr int kBoxPoints = 241;  // Fc/10 to Fc·10 at 120 a decade
inline constexpr double kBoxSpan = 10;
inline constexpr int kCrossoverPoints = 301;
inline constexpr double kCrossoverSpan = 20;

// A part's field and name.
struct PartLabel {
  int control;
  const char* name;
};

// One section of a crossover: its parts from the amplifier to the driver (in H and F) with
// their fields, the driver as a resistor, and whether the page tells to connect it inverted.
struct Section {
  const char* curve;  // "low", "mid", "high"
  double loadOhms;
  bool inverted;
  std::vector<LadderPart> ladder;
  std::vector<PartLabel> labels;  // one a part of the ladder

  // A series or shunt inductor or capacitor, added on the driver's side.
  void Series(int control, const char* name, bool inductor, double value);
  void Shunt(int control, const char* name, bool inductor, double value);
  Complex operator()(double hz) const;
};

// An edge of a section that its parts shape: the section, the frequency the page designed it
// for, and which of the section's parts belong to it (a mid-range band-pass has two edges).
struct Edge {
  std::size_t section;
  double hz;
  std::vector<std::size_t> parts;
};

// The crossover as the panel's design: every part of every edge in order, each computed and
// each with its row; the results are the frequency of each edge, in the order of the edges,
// taken where its section falls to the level the ideal design has at the edge frequency, and
// each part's row shows the edge it belongs to.
eng::PartsDesign CrossoverDesign(const std::vector<Section>& sections,
                                 const std::vector<Edge>& edges);

// What a builder buys of a crossover: its sets (every part at once) with each edge's
// frequency, the Q of each section's poles and the ripple of the summed response over the band
// of the curves, each set's curves over the ideal ones, and the peak voltage on each capacitor
// (and current in each coil) when the amplifier plays its power into the woofer's impedance.
void AddCrossoverBuy(eng::PanelModel& model, const std::vector<Section>& sections,
                     const std::vector<Edge>& edges, const eng::PartsDesign& design,
                     double lowestHz, double highestHz, const eng::PanelInputs& inputs);

// Each section's curve and their sum, over the band that holds every edge.
void AddCrossoverCurves(eng::PanelModel& model, const std::vector<Section>& sections,
                        double lowestHz, double highestHz);

}  // namespace ohm::speaker_panel
