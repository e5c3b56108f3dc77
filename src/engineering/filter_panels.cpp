// Panels of the filter pages: the passive RC, the Sallen-Key and the differential low-pass.
#include <cmath>

#include "dialog/dialog.h"
#include "engineering/page_panels.h"
#include "engineering/panel_rows.h"
#include "engineering/response.h"
#include "formulas/active_filter.h"
#include "formulas/diff_lpf.h"
#include "formulas/rc_filter.h"
#include "res/ids/active_filter_page_ids.h"
#include "res/ids/diff_lpf_page_ids.h"
#include "res/ids/rc_filter_page_ids.h"

namespace ohm::eng {
namespace {

constexpr int kCurvePoints = 241;  // 60 a decade over fc/100 to fc·100
constexpr double kSpan = 100;

// The page's picofarads and kilohertz in farads and hertz.
double Farads(double picofarads) { return picofarads / 1e12; }
double Hertz(double kilohertz) { return kilohertz * 1000; }

Quantity Frequency(const char* name, double hertz) { return {name, hertz, "Hz"}; }

// A part of a design held as a member: its field, its name and its kind.
template <typename Design>
struct DesignPart {
  int control;
  const char* name;
  double Design::*value;
  PartKind kind;
};

// The row of one part with the design's key results recomputed for each standard value.
template <typename Design>
PartRow DesignRow(const Design& design, const DesignPart<Design>& part) {
  return StandardRow(part.control, part.name, design.*part.value, part.kind, [&](double value) {
    Design variant = design;
    variant.*part.value = value;
    return variant.Results();
  });
}

// The design's curve over fc/100 to fc·100, with its corner marked.
template <typename Design>
bool AddResponse(PanelModel& model, const Design& design) {
  const double fc = design.Corner();
  if (!(fc > 0) || !std::isfinite(fc)) return false;
  model.curves.push_back(SampleCurve("response", design, fc / kSpan, fc * kSpan, kCurvePoints));
  model.markers.push_back({"fc", fc, Decibels(design(fc))});
  return true;
}

}  // namespace

std::optional<PanelModel> RcFilterPanel(const CDialog& page, int commandId) {
  using P = ids::RcFilterPage;
  if (commandId != P::IDC_CALC) return std::nullopt;
  enum Mode { kComputeF, kComputeR, kComputeC };
  const int mode = RadioIndex(page, {P::IDC_MODE_F, P::IDC_MODE_R, P::IDC_MODE_C});
  double r = FieldNumber(page, P::IDC_RESISTANCE);
  double picofarads = FieldNumber(page, P::IDC_CAPACITANCE);
  const double kilohertz = FieldNumber(page, P::IDC_FREQUENCY);
  // The computed part before the page's rounding.
  if (mode == kComputeR) r = RcResistanceOhms(kilohertz, picofarads);
  if (mode == kComputeC) picofarads = RcCapacitancePf(r, kilohertz);
  const double c = Farads(picofarads);
  auto corner = [](double ohms, double farads) { return Hertz(RcCornerKhz(ohms, farads * 1e12)); };
  PanelModel model;
  if (mode != kComputeC) {
    model.parts.push_back(StandardRow(P::IDC_RESISTANCE, "R", r, PartKind::kResistor,
                                      [&](double value) -> std::vector<Quantity> {
                                        return {Frequency("fc", corner(value, c))};
                                      }));
  }
  if (mode != kComputeR) {
    model.parts.push_back(StandardRow(P::IDC_CAPACITANCE, "C", c, PartKind::kCapacitor,
                                      [&](double value) -> std::vector<Quantity> {
                                        return {Frequency("fc", corner(r, value))};
                                      }));
  }
  const double fc = corner(r, c);
  if (!(fc > 0) || !std::isfinite(fc)) return model;
  const Transfer h = [r, c](double hz) { return RcLowPass(hz, r, c); };
  model.curves.push_back(SampleCurve("response", h, fc / kSpan, fc * kSpan, kCurvePoints));
  model.markers.push_back({"fc", fc, Decibels(h(fc))});
  return model;
}

namespace {

// The corner a second-order section is designed for, from its natural frequency
// f0 = 1 / (2π√(R1·R2·C1·C2)): the page's coefficients put a Bessel response's -3 dB point
// at f0 · √(k1·k2), a Butterworth one at f0 itself.
struct SallenKey {
  bool highPass;
  bool bessel;
  double r1, r2, c1, c2;

  double Scale() const {
    if (!bessel) return 1;
    return highPass ? std::sqrt(1.1017 * 1.4688) : std::sqrt(0.9076 * 0.6809);
  }
  double Corner() const {
    return Scale() * Hertz(SallenKeyNaturalKhz(c1 * 1e12, c2 * 1e12, r1, r2));
  }
  double Q() const {
    return highPass ? SallenKeyHighPassQ(c1 * 1e12, c2 * 1e12, r1, r2)
                    : SallenKeyLowPassQ(c1 * 1e12, c2 * 1e12, r1, r2);
  }
  Complex operator()(double hz) const {
    return highPass ? SallenKeyHighPass(hz, r1, r2, c1, c2) : SallenKeyLowPass(hz, r1, r2, c1, c2);
  }
  std::vector<Quantity> Results() const { return {Frequency("fc", Corner()), {"Q", Q(), ""}}; }
};

}  // namespace

std::optional<PanelModel> ActiveFilterPanel(const CDialog& page, int commandId) {
  using P = ids::ActiveFilterPage;
  const bool highPass = commandId == P::IDC_HIGH_PASS_CALC;
  if (!highPass && commandId != P::IDC_LOW_PASS_CALC) return std::nullopt;
  SallenKey design{highPass,
                   RadioIndex(page, {P::IDC_BUTTERWORTH, P::IDC_BESSEL}) == 1,
                   FieldNumber(page, P::IDC_R1),
                   FieldNumber(page, P::IDC_R2),
                   Farads(FieldNumber(page, P::IDC_C1)),
                   Farads(FieldNumber(page, P::IDC_C2))};
  const bool reverse = IsChecked(page, P::IDC_REVERSE);
  if (!reverse) {
    // The computed pair before the page's rounding.
    const SallenKeyResponse response =
        design.bessel ? SallenKeyResponse::Bessel : SallenKeyResponse::Butterworth;
    const double kilohertz = FieldNumber(page, P::IDC_FREQUENCY);
    if (highPass) {
      const ResistorPair pair =
          SallenKeyHighPassResistors(FieldNumber(page, P::IDC_C1), kilohertz, response);
      design.r1 = pair.r1Ohms;
      design.r2 = pair.r2Ohms;
    } else {
      const CapacitorPair pair =
          SallenKeyLowPassCapacitors(FieldNumber(page, P::IDC_R1), kilohertz, response);
      design.c1 = Farads(pair.c1Pf);
      design.c2 = Farads(pair.c2Pf);
    }
  }
  PanelModel model;
  using Part = DesignPart<SallenKey>;
  const Part parts[] = {
      {P::IDC_C1, "C1", &SallenKey::c1, PartKind::kCapacitor},
      {P::IDC_C2, "C2", &SallenKey::c2, PartKind::kCapacitor},
      {P::IDC_R1, "R1", &SallenKey::r1, PartKind::kResistor},
      {P::IDC_R2, "R2", &SallenKey::r2, PartKind::kResistor},
  };
  for (const Part& part : parts) {
    // Forward, the page computes the capacitors of a low-pass and the resistors of a
    // high-pass; in reverse every part is the user's.
    const bool computed = (part.kind == PartKind::kCapacitor) != highPass;
    if (!reverse && !computed) continue;
    model.parts.push_back(DesignRow(design, part));
  }
  if (!AddResponse(model, design)) return model;
  const double fc = design.Corner();
  if (design.bessel) {
    if (const auto f3 = FindCrossing(design, kMinus3Db, fc / kSpan, fc * kSpan, fc)) {
      model.markers.push_back({"-3dB", *f3, kMinus3Db});
    }
  }
  return model;
}

namespace {

// The differential multiple-feedback low-pass of the page, with its pole pair (a, b): the
// -3 dB corner is the circuit's natural frequency f0 / W with W = √(a² + b²).
struct MfbDesign {
  double w;  // √(a² + b²) of the response
  double r1, r3, r4, c2, c5;

  double Corner() const { return MfbNaturalHz(r3, r4, c2, c5) / w; }
  double Q() const { return MfbQ(r1, r3, r4, c2, c5); }
  Complex operator()(double hz) const { return MfbLowPass(hz, r1, r3, r4, c2, c5); }
  std::vector<Quantity> Results() const {
    return {Frequency("fc", Corner()), {"Q", Q(), ""}, {"G", r4 / r1, ""}};
  }
};

}  // namespace

std::optional<PanelModel> DiffLpfPanel(const CDialog& page, int commandId) {
  using P = ids::DiffLpfPage;
  if (commandId != P::IDC_CALC) return std::nullopt;
  const bool bessel = RadioIndex(page, {P::IDC_BUTTERWORTH, P::IDC_BESSEL}) == 1;
  const DiffLpfShape shape = DiffLpfShapeOf(DiffLpfPoles(bessel));
  auto ohms = [&](int field, int unit) {
    return FieldNumber(page, field) * DiffLpfOhmsPerUnit(SelectedIndex(page, unit));
  };
  MfbDesign design{shape.w,
                   ohms(P::IDC_R1, P::IDC_R1_UNIT),
                   ohms(P::IDC_R3, P::IDC_R3_UNIT),
                   ohms(P::IDC_R4, P::IDC_R4_UNIT),
                   Farads(FieldNumber(page, P::IDC_C2)),
                   Farads(FieldNumber(page, P::IDC_C5))};
  const bool reverse = IsChecked(page, P::IDC_REVERSE);
  if (!reverse) {
    // The three resistors before the page's rounding and its choice of Ω or KΩ.
    const double gain = FieldNumber(page, P::IDC_GAIN);
    const double c5Pf = FieldNumber(page, P::IDC_C5);
    const double c2Pf = FieldNumber(page, P::IDC_C2);
    const DiffLpfResistors parts =
        DiffLpfDesign(shape, gain, FieldNumber(page, P::IDC_FREQUENCY), c5Pf, c2Pf,
                      DiffLpfDiscriminant(shape.alpha, gain, c5Pf / c2Pf));
    design.r1 = parts.r1Ohms;
    design.r3 = parts.r3Ohms;
    design.r4 = parts.r4Ohms;
  }
  PanelModel model;
  using Part = DesignPart<MfbDesign>;
  const Part parts[] = {
      {P::IDC_R1, "R1", &MfbDesign::r1, PartKind::kResistor},
      {P::IDC_R3, "R3", &MfbDesign::r3, PartKind::kResistor},
      {P::IDC_R4, "R4", &MfbDesign::r4, PartKind::kResistor},
      {P::IDC_C2, "C2", &MfbDesign::c2, PartKind::kCapacitor},
      {P::IDC_C5, "C5", &MfbDesign::c5, PartKind::kCapacitor},
  };
  for (const Part& part : parts) {
    // Forward the page computes the resistors; in reverse every part is the user's.
    if (!reverse && part.kind == PartKind::kCapacitor) continue;
    model.parts.push_back(DesignRow(design, part));
  }
  AddResponse(model, design);
  return model;
}

}  // namespace ohm::eng
