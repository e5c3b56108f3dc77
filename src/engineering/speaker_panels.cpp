// Panels of the loudspeaker pages: the box responses, the crossover sections and their sum,
// the Zobel network on the driver's impedance and the L-pad.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialog/dialog.h"
#include "engineering/page_panels.h"
#include "engineering/panel_rows.h"
#include "engineering/response.h"
#include "formulas/compensation.h"
#include "formulas/crossover.h"
#include "res/ids/compensation_page_ids.h"
#include "res/ids/crossover2_page_ids.h"
#include "res/ids/crossover3_page_ids.h"
#include "res/ids/reflex_box_page_ids.h"
#include "res/ids/sealed_box_page_ids.h"

namespace ohm::eng {
namespace {

constexpr int kBoxPoints = 241;  // Fc/10 to Fc·10 at 120 a decade
constexpr double kBoxSpan = 10;
constexpr int kCrossoverPoints = 301;
constexpr double kCrossoverSpan = 20;
// Box losses of the vented model (leakage, absorption): a typical well-built box.
constexpr double kVentedBoxLosses = 7;

}  // namespace

std::optional<PanelModel> SealedBoxPanel(const CDialog& page, int commandId) {
  using P = ids::SealedBoxPage;
  if (commandId != P::IDC_CALC) return std::nullopt;
  const double fc = FieldNumber(page, P::IDC_BOX_FREQ);
  const double qtc = FieldNumber(page, P::IDC_BOX_Q);
  PanelModel model;
  if (!(fc > 0) || !(qtc > 0)) return model;
  const Transfer h = [fc, qtc](double hz) { return SealedBox(hz, fc, qtc); };
  model.curves.push_back(SampleCurve("response", h, fc / kBoxSpan, fc * kBoxSpan, kBoxPoints));
  model.markers.push_back({"-3dB", SealedBoxF3(fc, qtc), kMinus3Db});
  return model;
}

std::optional<PanelModel> ReflexBoxPanel(const CDialog& page, int commandId) {
  using P = ids::ReflexBoxPage;
  if (commandId != P::IDC_CALC) return std::nullopt;
  const double fs = FieldNumber(page, P::IDC_DRIVER_FREQ);
  const double qts = FieldNumber(page, P::IDC_DRIVER_Q);
  const double vas = FieldNumber(page, P::IDC_DRIVER_VOLUME);
  const double fb = FieldNumber(page, P::IDC_TUNING);
  const double vb = FieldNumber(page, P::IDC_VOLUME);
  PanelModel model;
  if (!(fs > 0) || !(qts > 0) || !(vb > 0) || !(fb > 0) || !std::isfinite(fb)) return model;
  const double alpha = vas / vb;
  const Transfer h = [=](double hz) { return VentedBox(hz, fs, qts, alpha, fb, kVentedBoxLosses); };
  model.curves.push_back(SampleCurve("response", h, fb / kBoxSpan, fb * kBoxSpan, kBoxPoints));
  // The band edge: the highest frequency where the response rises through -3 dB.
  const std::vector<double> grid = LogSpace(fb / kBoxSpan, fb * kBoxSpan, 801);
  if (const auto f3 = FindCrossing(h, kMinus3Db, grid.front(), grid.back(), grid.back())) {
    model.markers.push_back({"-3dB", *f3, kMinus3Db});
  }
  return model;
}

namespace {

// One section of a crossover: its parts from the amplifier to the driver, the driver as a
// resistor, the frequency of its edge and whether the page tells to connect it inverted.
struct SectionPart {
  int control;
  const char* name;
  LadderPart part;
};

struct Section {
  const char* curve;
  std::vector<SectionPart> parts;
  double load;
  bool inverted;

  std::vector<LadderPart> Ladder() const {
    std::vector<LadderPart> ladder;
    for (const SectionPart& p : parts) ladder.push_back(p.part);
    return ladder;
  }
  Complex operator()(double hz) const {
    const Complex h = LadderResponse(hz, Ladder(), load);
    return inverted ? -h : h;
  }
};

SectionPart Series(int control, const char* name, bool inductor, double value) {
  return {control, name, {true, inductor, value}};
}
SectionPart Shunt(int control, const char* name, bool inductor, double value) {
  return {control, name, {false, inductor, value}};
}

// A part's key result: the frequency of its section's edge with the part replaced, taken where
// the section falls to the level the ideal design has at its edge frequency.
Recompute EdgeFrequency(const Section& section, std::size_t index, double edge) {
  const double level = Decibels(section(edge));
  return [section, index, edge, level](double value) -> std::vector<Quantity> {
    Section variant = section;
    variant.parts[index].part.value = value;
    const Transfer h = [&variant](double hz) { return variant(hz); };
    const auto f = FindCrossing(h, level, edge / 10, edge * 10, edge);
    return {{"fc", f.value_or(std::nan("")), "Hz"}};
  };
}

void AddSectionRows(PanelModel& model, const Section& section, double edge,
                    const std::vector<std::size_t>& indices) {
  for (std::size_t i : indices) {
    const SectionPart& p = section.parts[i];
    model.parts.push_back(StandardRow(p.control, p.name, p.part.value,
                                      p.part.inductor ? PartKind::kInductor : PartKind::kCapacitor,
                                      EdgeFrequency(section, i, edge)));
  }
}

void AddSectionRows(PanelModel& model, const Section& section, double edge) {
  std::vector<std::size_t> all(section.parts.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  AddSectionRows(model, section, edge, all);
}

// Each section's curve and their sum, over the band that holds every edge.
void AddCrossoverCurves(PanelModel& model, const std::vector<Section>& sections, double lowest,
                        double highest) {
  const double from = lowest / kCrossoverSpan;
  const double to = highest * kCrossoverSpan;
  for (const Section& section : sections) {
    model.curves.push_back(SampleCurve(section.curve, section, from, to, kCrossoverPoints));
  }
  const Transfer sum = [&sections](double hz) {
    Complex total = 0;
    for (const Section& section : sections) total += section(hz);
    return total;
  };
  model.curves.push_back(SampleCurve("sum", sum, from, to, kCrossoverPoints));
}

// The pages' millihenry and microfarad in henry and farad.
double Henry(double millihenry) { return millihenry / 1e3; }
double Farad(double microfarad) { return microfarad / 1e6; }

bool AllPositive(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return v > 0; });
}

}  // namespace

std::optional<PanelModel> Crossover2Panel(const CDialog& page, int commandId) {
  using P = ids::Crossover2Page;
  if (commandId != P::IDC_CALC) return std::nullopt;
  const double fw = FieldNumber(page, P::IDC_WOOFER_FREQ);
  const double zw = FieldNumber(page, P::IDC_WOOFER_IMPEDANCE);
  const double ft = FieldNumber(page, P::IDC_TWEETER_FREQ);
  const double zt = FieldNumber(page, P::IDC_TWEETER_IMPEDANCE);
  PanelModel model;
  if (!AllPositive({fw, zw, ft, zt})) return model;
  const int slope =
      RadioIndex(page, {P::IDC_SLOPE_6DB, P::IDC_SLOPE_12DB, P::IDC_SLOPE_18DB, P::IDC_SLOPE_24DB});
  // The page's ladders (Butterworth; -24 dB the Linkwitz-Riley pair) in henry and farad, in
  // the order from the amplifier to the driver.
  const TwoWayWooferParts w = TwoWayWooferLowPass(slope, fw, zw);
  const TwoWayTweeterParts t = TwoWayTweeterHighPass(slope, ft, zt);
  Section low{"low", {}, zw, false};
  Section high{"high", {}, zt, !FieldText(page, P::IDC_POLARITY_NOTE).empty()};
  low.parts.push_back(Series(P::IDC_L1, "L1", true, Henry(w.l1Mh)));
  high.parts.push_back(Series(P::IDC_C1, "C1", false, Farad(t.c1Uf)));
  if (slope >= 1) {
    low.parts.push_back(Shunt(P::IDC_C3, "C3", false, Farad(w.c3Uf)));
    high.parts.push_back(Shunt(P::IDC_L3, "L3", true, Henry(t.l3Mh)));
  }
  if (slope >= 2) {
    low.parts.push_back(Series(P::IDC_L2, "L2", true, Henry(w.l2Mh)));
    high.parts.push_back(Series(P::IDC_C2, "C2", false, Farad(t.c2Uf)));
  }
  if (slope >= 3) {
    low.parts.push_back(Shunt(P::IDC_C4, "C4", false, Farad(w.c4Uf)));
    high.parts.push_back(Shunt(P::IDC_L4, "L4", true, Henry(t.l4Mh)));
  }
  AddSectionRows(model, low, fw);
  AddSectionRows(model, high, ft);
  AddCrossoverCurves(model, {low, high}, std::min(fw, ft), std::max(fw, ft));
  return model;
}

std::optional<PanelModel> Crossover3Panel(const CDialog& page, int commandId) {
  using P = ids::Crossover3Page;
  if (commandId != P::IDC_CALC) return std::nullopt;
  const double fw = FieldNumber(page, P::IDC_WOOFER_FREQ);
  const double zw = FieldNumber(page, P::IDC_WOOFER_IMPEDANCE);
  const double fml = FieldNumber(page, P::IDC_MID_LOW_FREQ);
  const double zml = FieldNumber(page, P::IDC_MID_LOW_IMPEDANCE);
  const double fmh = FieldNumber(page, P::IDC_MID_HIGH_FREQ);
  const double zmh = FieldNumber(page, P::IDC_MID_HIGH_IMPEDANCE);
  const double ft = FieldNumber(page, P::IDC_TWEETER_FREQ);
  const double zt = FieldNumber(page, P::IDC_TWEETER_IMPEDANCE);
  PanelModel model;
  if (!AllPositive({fw, zw, fml, zml, fmh, zmh, ft, zt})) return model;
  const int slope =
      RadioIndex(page, {P::IDC_SLOPE_6DB, P::IDC_SLOPE_12DB, P::IDC_SLOPE_18DB, P::IDC_SLOPE_24DB});
  const bool secondOrder = slope == 1;
  const LowPassEdge woofer = ThreeWayLowPass(slope, fw, zw);
  const LowPassEdge midUpper = ThreeWayLowPass(slope, fmh, zmh);
  const HighPassEdge midLower = ThreeWayHighPass(slope, fml, zml);
  const HighPassEdge tweeter = ThreeWayHighPass(slope, ft, zt);
  // The mid-range band-pass: the low-pass of its upper edge, then the high-pass of its lower
  // edge next to the driver, which is the load of both.
  Section low{"low", {}, zw, false};
  Section mid{"mid", {}, zml, !FieldText(page, P::IDC_POLARITY_NOTE).empty()};
  Section high{"high", {}, zt, false};
  low.parts = {Series(P::IDC_L1, "L1", true, Henry(woofer.seriesInductanceMh))};
  mid.parts = {Series(P::IDC_L5, "L5", true, Henry(midUpper.seriesInductanceMh))};
  if (secondOrder) {
    low.parts.push_back(Shunt(P::IDC_C1, "C1", false, Farad(woofer.shuntCapacitanceUf)));
    mid.parts.push_back(Shunt(P::IDC_C7, "C7", false, Farad(midUpper.shuntCapacitanceUf)));
  }
  mid.parts.push_back(Series(P::IDC_C5, "C5", false, Farad(midLower.seriesCapacitanceUf)));
  high.parts = {Series(P::IDC_C3, "C3", false, Farad(tweeter.seriesCapacitanceUf))};
  if (secondOrder) {
    mid.parts.push_back(Shunt(P::IDC_L7, "L7", true, Henry(midLower.shuntInductanceMh)));
    high.parts.push_back(Shunt(P::IDC_L3, "L3", true, Henry(tweeter.shuntInductanceMh)));
  }
  AddSectionRows(model, low, fw);
  // The mid-range parts belong to the edge they shape: L5 and C7 to the upper, C5 and L7 to
  // the lower.
  const std::size_t half = mid.parts.size() / 2;
  std::vector<std::size_t> upper;
  std::vector<std::size_t> lower;
  for (std::size_t i = 0; i < mid.parts.size(); ++i) (i < half ? upper : lower).push_back(i);
  AddSectionRows(model, mid, fmh, upper);
  AddSectionRows(model, mid, fml, lower);
  AddSectionRows(model, high, ft);
  AddCrossoverCurves(model, {low, mid, high}, std::min({fw, fml, fmh, ft}),
                     std::max({fw, fml, fmh, ft}));
  return model;
}

std::optional<PanelModel> CompensationPanel(const CDialog& page, int commandId) {
  using P = ids::CompensationPage;
  PanelModel model;
  if (commandId == P::IDC_ZOBEL_CALC) {
    const double z = FieldNumber(page, P::IDC_ZOBEL_IMPEDANCE);
    const double f = FieldNumber(page, P::IDC_ZOBEL_FREQ);
    // The page's network: R = Z, C = 1 / (2π·f·1.4·Z), before its rounding. Its key result is
    // the frequency the network is sized for, which moves as 1 / (R·C).
    const double r = z;
    const double c = Farad(ZobelCapacitanceUf(f, z));
    auto corner = [](double ohms, double farads) -> std::vector<Quantity> {
      return {{"fc", ZobelFrequencyHz(farads * 1e6, ohms), "Hz"}};
    };
    model.parts.push_back(StandardRow(P::IDC_ZOBEL_R, "R", r, PartKind::kResistor,
                                      [&](double value) { return corner(value, c); }));
    model.parts.push_back(StandardRow(P::IDC_ZOBEL_C, "C", c, PartKind::kCapacitor,
                                      [&](double value) { return corner(r, value); }));
    const double le = VoiceCoilInductance(z, f);
    const Transfer driver = [=](double hz) { return DriverImpedance(hz, z, le); };
    const Transfer zobel = [=](double hz) { return WithZobel(hz, z, le, r, c); };
    // Up to ten times the typed frequency: where the voice coil has risen tenfold.
    model.curves.push_back(SampleCurve("driver", driver, f / 100, f * 10, 241, false));
    model.curves.push_back(SampleCurve("driver+zobel", zobel, f / 100, f * 10, 241, false));
    model.markers.push_back({"f", f, std::abs(driver(f))});
    return model;
  }
  if (commandId == P::IDC_PAD_CALC) {
    const double z = FieldNumber(page, P::IDC_PAD_IMPEDANCE);
    const LPad ideal = LPadResistors(FieldNumber(page, P::IDC_PAD_ATTENUATION), z);
    const double r1 = ideal.r1Ohms;
    const double r2 = ideal.r2Ohms;
    // The L-pad into the driver: R2 across the driver, R1 in series with the pair.
    auto pad = [z](double series, double shunt) -> std::vector<Quantity> {
      return {{"A", LPadAttenuationDb(series, shunt, z), "dB"},
              {"Zin", LPadInputOhms(series, shunt, z), "Ω"}};
    };
    model.parts.push_back(StandardRow(P::IDC_PAD_R1, "R1", r1, PartKind::kResistor,
                                      [&](double value) { return pad(value, r2); }));
    model.parts.push_back(StandardRow(P::IDC_PAD_R2, "R2", r2, PartKind::kResistor,
                                      [&](double value) { return pad(r1, value); }));
    return model;
  }
  return std::nullopt;
}

}  // namespace ohm::eng
