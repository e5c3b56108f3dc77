#include "pages/speaker/speaker_panel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engineering/buy_panel.h"
#include "engineering/series_roles.h"
#include "formulas/part_stress.h"
#include "number/number_text.h"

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

namespace {

const std::vector<LadderPart>& Elements(const Section& section) { return section.ladder; }

std::string SectionName(const Section& section) {
  return std::string(eng::RoleLabel(eng::RoleOf(section.curve)));
}

// The film capacitor voltage ratings to pick from.
constexpr double kCapacitorVolts[] = {50, 63, 100, 160, 250, 400, 630};

}  // namespace

void AddCrossoverBuy(eng::PanelModel& model, const std::vector<Section>& sections,
                     const std::vector<Edge>& edges, const eng::PartsDesign& design,
                     double lowestHz, double highestHz, const eng::PanelInputs& inputs) {
  // Where each value of the design goes: the parts of the edges, in order.
  std::vector<std::pair<std::size_t, std::size_t>> places;
  for (const Edge& edge : edges) {
    for (std::size_t i : edge.parts) places.push_back({edge.section, i});
  }
  // The sections whose ideal ladder has a pole pair have a Q.
  std::vector<bool> hasQ;
  for (const Section& section : sections) {
    hasQ.push_back(LadderPoleQ(Elements(section), section.loadOhms).has_value());
  }
  const std::vector<double> grid =
      eng::LogSpace(lowestHz / kCrossoverSpan, highestHz * kCrossoverSpan, kCrossoverPoints);
  const std::string ripple = "纹波";
  // Each edge's frequency named by its section ("fc(低音)"); a band-pass's two edges by the
  // side of the band ("fc(中音下)", "fc(中音上)").
  std::vector<std::string> edgeNames;
  for (const Edge& edge : edges) {
    std::string name = SectionName(sections[edge.section]);
    for (const Edge& other : edges) {
      if (&other != &edge && other.section == edge.section)
        name += edge.hz < other.hz ? "下" : "上";
    }
    edgeNames.push_back("fc(" + name + ")");
  }
  // A section's figures depend on its own parts alone: of the 2^n corners of the whole
  // crossover a section sees only the 2^k of its k parts, so each is worked out once: its
  // edges (from the design's own rule, with the other sections ideal), its Q and its response
  // on the chart's frequencies.
  struct SectionFigures {
    std::vector<double> edgesHz;  // the design's result for each edge of this section
    double q = std::nan("");
    std::vector<Complex> response;
  };
  using Memo = std::map<std::vector<double>, SectionFigures>;
  auto memo = std::make_shared<std::vector<Memo>>(sections.size());
  const eng::DesignResults edgesOf = design.results;
  const std::vector<double> ideal = design.IdealValues();
  // A section's figures for the values of the whole design: looked up by the values of its own
  // ladder, worked out the first time those values come.
  auto sectionFigures = [=](std::size_t s, std::span<const double> values) {
    std::vector<double> key;
    key.reserve(sections[s].ladder.size());
    for (const LadderPart& part : sections[s].ladder) key.push_back(part.value);
    for (std::size_t k = 0; k < places.size() && k < values.size(); ++k) {
      if (places[k].first == s) key[places[k].second] = values[k];
    }
    auto [it, fresh] = (*memo)[s].try_emplace(std::move(key));
    if (fresh) {
      SectionFigures& f = it->second;
      Section variant = sections[s];
      for (std::size_t i = 0; i < variant.ladder.size(); ++i)
        variant.ladder[i].value = it->first[i];
      std::vector<double> own = ideal;
      for (std::size_t k = 0; k < places.size(); ++k) {
        if (places[k].first == s) own[k] = values[k];
      }
      const std::vector<eng::Quantity> all = edgesOf(own);
      for (std::size_t e = 0; e < edges.size() && e < all.size(); ++e) {
        f.edgesHz.push_back(edges[e].section == s ? all[e].value : std::nan(""));
      }
      if (hasQ[s]) f.q = LadderPoleQ(Elements(variant), variant.loadOhms).value_or(std::nan(""));
      f.response.reserve(grid.size());
      for (double hz : grid) f.response.push_back(variant(hz));
    }
    return &it->second;
  };
  auto figures = [=](std::span<const double> values) {
    std::vector<const SectionFigures*> out(sections.size());
    for (std::size_t s = 0; s < sections.size(); ++s) out[s] = sectionFigures(s, values);
    return out;
  };
  std::vector<std::string> qNames;
  for (const Section& section : sections) qNames.push_back("Q(" + SectionName(section) + ")");
  auto results = [=](std::span<const double> values) {
    const std::vector<const SectionFigures*> f = figures(values);
    std::vector<eng::Quantity> out;
    for (std::size_t e = 0; e < edges.size(); ++e) {
      out.push_back({edgeNames[e], f[edges[e].section]->edgesHz[e], "Hz"});
    }
    for (std::size_t s = 0; s < sections.size(); ++s) {
      if (hasQ[s]) out.push_back({qNames[s], f[s]->q, ""});
    }
    // The ripple of the sum: its highest level less its lowest over the chart's band.
    // Compared as |sum|², one logarithm at the end.
    double low = INFINITY;
    double high = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
      Complex total = 0;
      for (const SectionFigures* section : f) total += section->response[i];
      const double power = std::norm(total);
      low = std::min(low, power);
      high = std::max(high, power);
    }
    const double db = 10 * std::log10(high / low);
    out.push_back({ripple, std::isfinite(db) ? db : std::nan(""), "dB"});
    return out;
  };
  eng::AddSets(model, design, {}, results, inputs, {ripple});
  // Each set's curves with their bands: a section's band over the corners of its own parts,
  // the sum's over every corner of the crossover (levels compared as |H|², in dB at the end).
  eng::AddSetCurves(
      model, {}, [&](std::span<const double> values, std::span<const eng::Interval> box) {
        const std::size_t n = places.size();
        std::vector<double> lowSum(grid.size(), INFINITY);
        std::vector<double> highSum(grid.size(), 0);
        std::vector<std::vector<double>> low(sections.size(),
                                             std::vector<double>(grid.size(), INFINITY));
        std::vector<std::vector<double>> high(sections.size(), std::vector<double>(grid.size(), 0));
        std::vector<double> corner(values.begin(), values.end());
        std::vector<Complex> total(grid.size());
        // A section's band over the corners of its own parts alone: every corner of the
        // crossover gives one of those.
        for (std::size_t s = 0; n <= 16 && s < sections.size(); ++s) {
          std::vector<std::size_t> own;
          for (std::size_t k = 0; k < n; ++k) {
            if (places[k].first == s) own.push_back(k);
          }
          for (std::size_t bits = 0; bits < (std::size_t{1} << own.size()); ++bits) {
            for (std::size_t j = 0; j < own.size(); ++j)
              corner[own[j]] = (bits >> j) & 1 ? box[own[j]].high : box[own[j]].low;
            const SectionFigures* f = sectionFigures(s, corner);
            for (std::size_t i = 0; i < grid.size(); ++i) {
              const double power = std::norm(f->response[i]);
              low[s][i] = std::min(low[s][i], power);
              high[s][i] = std::max(high[s][i], power);
            }
          }
        }
        // The sum's over every corner of the crossover.
        for (std::size_t bits = 0; n <= 16 && bits < (std::size_t{1} << n); ++bits) {
          for (std::size_t k = 0; k < n; ++k)
            corner[k] = (bits >> k) & 1 ? box[k].high : box[k].low;
          const std::vector<const SectionFigures*> f = figures(corner);
          std::fill(total.begin(), total.end(), Complex(0));
          for (std::size_t s = 0; s < sections.size(); ++s) {
            for (std::size_t i = 0; i < grid.size(); ++i) total[i] += f[s]->response[i];
          }
          for (std::size_t i = 0; i < grid.size(); ++i) {
            lowSum[i] = std::min(lowSum[i], std::norm(total[i]));
            highSum[i] = std::max(highSum[i], std::norm(total[i]));
          }
        }
        auto db = [](double power) { return 10 * std::log10(power); };
        const std::vector<const SectionFigures*> f = figures(values);
        std::vector<eng::Curve> curves;
        std::fill(total.begin(), total.end(), Complex(0));
        for (std::size_t s = 0; s < sections.size(); ++s) {
          eng::Curve curve{sections[s].curve, "Hz", "dB", {}};
          for (std::size_t i = 0; i < grid.size(); ++i) {
            curve.points.push_back({grid[i], LevelDb(f[s]->response[i])});
            curve.band.push_back({grid[i], db(low[s][i]), db(high[s][i])});
            total[i] += f[s]->response[i];
          }
          curves.push_back(std::move(curve));
        }
        eng::Curve sum{"sum", "Hz", "dB", {}};
        for (std::size_t i = 0; i < grid.size(); ++i) {
          sum.points.push_back({grid[i], LevelDb(total[i])});
          sum.band.push_back({grid[i], db(lowSum[i]), db(highSum[i])});
        }
        curves.push_back(std::move(sum));
        return curves;
      });
  // The amplifier's sine at its power into the woofer's impedance, over the audio band.
  const double peak = AmplifierPeakVolts(inputs.powerWatts, sections.front().loadOhms);
  for (const Section& section : sections) {
    const std::vector<PartStress> stress =
        LadderPeakStress(Elements(section), section.loadOhms, peak, 20, 20000, 181);
    for (std::size_t i = 0; i < section.ladder.size(); ++i) {
      const std::string name = section.labels[i].name;
      if (section.ladder[i].inductor) {
        model.checks.push_back(
            eng::InfoCheck("Ipk(" + name + ")", stress[i].peakAmps, "A", "电感的峰值电流"));
        continue;
      }
      std::string text = "耐压高于 630 V 的电容";
      for (double rating : kCapacitorVolts) {
        if (rating >= stress[i].peakVolts) {
          text = "选耐压不低于 " + FormatNumber("%g", rating) + " V";
          break;
        }
      }
      model.checks.push_back(eng::InfoCheck("Vpk(" + name + ")", stress[i].peakVolts, "V", text));
    }
  }
  eng::AddNote(model, "电容电压与电感电流按 " + FormatNumber("%g", inputs.powerWatts) +
                          " W 正弦进入 " + FormatNumber("%g", sections.front().loadOhms) +
                          " Ω (峰值 " + FormatNumber("%.3g", peak) +
                          " V), 20 Hz–20 kHz 中最大者; 纹波为各组合成响应在图中频段的起伏");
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
