// The responses against the physics they model: filter corners and slopes, the crossover sums,
// the Zobel network on the driver's impedance, and the box responses.
#include "formulas/response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "formulas/compensation.h"

namespace ohm {
namespace {

using Response = std::function<Complex(double hz)>;

// `count` frequencies from `from` to `to`, evenly spaced by ratio.
std::vector<double> Ratios(double from, double to, int count) {
  std::vector<double> out;
  for (int i = 0; i < count; ++i) out.push_back(from * std::pow(to / from, i / (count - 1.0)));
  return out;
}

// The largest |level| of `h` over two decades either side of `f`.
double MaxAbsDb(const Response& h, double f) {
  double worst = 0;
  for (double hz : Ratios(f / 100, f * 100, 401)) worst = std::max(worst, std::abs(LevelDb(h(hz))));
  return worst;
}

// The highest frequency between `from` and `to` where `h` rises through -3 dB, by bisection on
// log f; none when it never does.
std::optional<double> HighestMinus3Db(const Response& h, double from, double to) {
  const std::vector<double> grid = Ratios(from, to, 801);
  for (std::size_t i = grid.size() - 1; i > 0; --i) {
    if ((LevelDb(h(grid[i - 1])) < kMinus3Db) == (LevelDb(h(grid[i])) < kMinus3Db)) continue;
    double lo = std::log(grid[i - 1]);
    double hi = std::log(grid[i]);
    for (int step = 0; step < 100; ++step) {
      const double mid = (lo + hi) / 2;
      (LevelDb(h(std::exp(mid))) < kMinus3Db ? lo : hi) = mid;
    }
    return std::exp((lo + hi) / 2);
  }
  return std::nullopt;
}

TEST(Response, FirstOrderRcIsMinus3DbAtItsCornerAnd20DbADecade) {
  const double r = 10000;
  const double c = 10e-9;
  const double fc = 1 / (2 * std::numbers::pi * r * c);
  EXPECT_NEAR(LevelDb(RcLowPass(fc, r, c)), kMinus3Db, 1e-12);
  EXPECT_NEAR(LevelDb(RcLowPass(1000 * fc, r, c)) - LevelDb(RcLowPass(100 * fc, r, c)), -20, 0.001);
}

// The page's Butterworth design: equal resistors, C1 = √2 / (2πfR), C2 = C1 / 2.
TEST(Response, ButterworthSallenKeyIsMinus3DbAtFcAndMinus40DbADecadeAway) {
  const double fc = 1000;
  const double r = 10000;
  const double c1 = std::sqrt(2.0) / (2 * std::numbers::pi * fc * r);
  const double lowDb = LevelDb(SallenKeyLowPass(fc, r, r, c1, c1 / 2));
  EXPECT_NEAR(lowDb, -3.0103, 0.0001);
  EXPECT_NEAR(LevelDb(SallenKeyLowPass(10 * fc, r, r, c1, c1 / 2)), -40.0, 0.001);
  EXPECT_NEAR(LevelDb(SallenKeyLowPass(fc / 100, r, r, c1, c1 / 2)), 0.0, 1e-6);
  // High-pass with equal capacitors: R1 = √2 / (2·2πfC), R2 = √2 / (2πfC).
  const double c = 10e-9;
  const double w = 2 * std::numbers::pi * fc * c;
  const double r1 = std::sqrt(2.0) / (2 * w);
  const double r2 = std::sqrt(2.0) / w;
  EXPECT_NEAR(LevelDb(SallenKeyHighPass(fc, r1, r2, c, c)), -3.0103, 0.0001);
  EXPECT_NEAR(LevelDb(SallenKeyHighPass(fc / 10, r1, r2, c, c)), -40.0, 0.001);
}

TEST(Response, MultipleFeedbackLowPassHasItsGainInTheBand) {
  // R1 = R4 / 2: gain 2 (6.02 dB) well below the corner.
  const double r4 = 10000;
  EXPECT_NEAR(LevelDb(MfbLowPass(1, r4 / 2, 1000, r4, 10e-9, 1e-9)), 20 * std::log10(2.0), 1e-6);
}

// A two-way ladder of the page's -24 dB values (normalised to 1 Ω and 1 rad/s, the
// Linkwitz-Riley pair) sums flat; the -12 dB pair sums flat only with the tweeter inverted,
// and then 3 dB high at the crossover; in phase it cancels there.
TEST(Response, CrossoverSectionsSumAsTheirOrderPredicts) {
  const double z = 8;
  const double f = 3000;
  const double r2 = std::sqrt(2.0);
  const double pi = std::numbers::pi;
  const std::vector<LadderPart> low4 = {{true, true, r2 * 4 * z / (6 * pi * f)},
                                        {false, false, r2 * 9 / (16 * pi * z * f)},
                                        {true, true, r2 * 4 * z / (12 * pi * f)},
                                        {false, false, r2 / (8 * pi * z * f)}};
  const std::vector<LadderPart> high4 = {{true, false, 3 / (8 * pi * r2 * z * f)},
                                         {false, true, 8 * z / (r2 * 18 * pi * f)},
                                         {true, false, 3 / (4 * pi * r2 * z * f)},
                                         {false, true, 4 * z / ((r2 + r2) * pi * f)}};
  const Response sum4 = [&](double hz) {
    return LadderResponse(hz, low4, z) + LadderResponse(hz, high4, z);
  };
  EXPECT_LT(MaxAbsDb(sum4, f), 0.1);
  // Each section is 6 dB down at the crossover (Linkwitz-Riley) and 80 dB down a decade away.
  EXPECT_NEAR(LevelDb(LadderResponse(f, low4, z)), -6.02, 0.05);
  EXPECT_NEAR(LevelDb(LadderResponse(10 * f, low4, z)), -80, 0.5);

  const std::vector<LadderPart> low2 = {{true, true, z / (r2 * pi * f)},
                                        {false, false, 1 / ((r2 + r2) * pi * f * z)}};
  const std::vector<LadderPart> high2 = {{true, false, 1 / ((r2 + r2) * pi * f * z)},
                                         {false, true, z / (r2 * pi * f)}};
  const Complex inverted = LadderResponse(f, low2, z) - LadderResponse(f, high2, z);
  const Complex inPhase = LadderResponse(f, low2, z) + LadderResponse(f, high2, z);
  EXPECT_NEAR(LevelDb(inverted), 3.0103, 0.001);
  EXPECT_LT(LevelDb(inPhase), -100);
}

// The driver as Z in series with Le, |Z(f)| = 1.4·Z at the typed frequency. A Zobel of R = Z
// and C = Le / Z² cancels the inductance exactly; the page's C = 1 / (2π·f·1.4·Z) is 27 %
// smaller than that and leaves a bump of 18.6 % (at about 1.4·f), still far flatter than
// the bare driver, which has risen tenfold at 10·f.
TEST(Response, ZobelFlattensTheModelledImpedance) {
  const double z = 8;
  const double f = 5000;
  const double le = VoiceCoilHenries(z, f);
  EXPECT_NEAR(std::abs(DriverImpedanceOhms(f, z, le)), kZobelImpedanceRise * z, 1e-12);
  auto worst = [&](double c) {
    double deviation = 0;
    for (double hz : Ratios(f / 100, 10 * f, 400)) {
      deviation = std::max(deviation, std::abs(std::abs(WithZobelOhms(hz, z, le, z, c)) / z - 1));
    }
    return deviation;
  };
  EXPECT_LT(worst(le / (z * z)), 1e-12);
  const double pageC = 1 / (2 * std::numbers::pi * f * 1.4 * z);
  EXPECT_NEAR(worst(pageC), 0.186, 0.001);
  EXPECT_GT(std::abs(DriverImpedanceOhms(10 * f, z, le)) / z, 9.8);
}

TEST(Response, SealedBoxMinus3DbPointFollowsFromFcAndQtc) {
  struct Case {
    double fc, qtc, expectedRatio;
  };
  // Q = 1/√2 is the Butterworth box: -3 dB at Fc. Lower Q rolls off earlier (higher f3).
  const Case cases[] = {
      {60, 1 / std::sqrt(2.0), 1.0}, {60, 0.5, 1.5538}, {40, 1.0, 0.7862}, {72, 0.6, 1.2091}};
  for (const Case& c : cases) {
    const double f3 = SealedBoxF3Hz(c.fc, c.qtc);
    EXPECT_NEAR(f3 / c.fc, c.expectedRatio, 0.0001) << c.qtc;
    EXPECT_NEAR(LevelDb(SealedBox(f3, c.fc, c.qtc)), kMinus3Db, 1e-9);
  }
}

// The fourth-order Butterworth vented alignment (B4: α = √2, fb = fs, Qts = 0.3827, no
// losses) is -3 dB exactly at fs and falls 24 dB an octave below it.
TEST(Response, VentedBoxB4AlignmentIsMinus3DbAtItsTuning) {
  const double fs = 40;
  const double qts =
      1 / (2 * (std::cos(std::numbers::pi / 8) + std::cos(3 * std::numbers::pi / 8)));  // 0.3827
  const double lossless = 1e9;
  const Response h = [&](double hz) {
    return VentedBox(hz, fs, qts, std::sqrt(2.0), fs, lossless);
  };
  EXPECT_NEAR(LevelDb(h(fs)), kMinus3Db, 0.001);
  EXPECT_NEAR(LevelDb(h(fs / 10)), -80, 0.01);
  EXPECT_NEAR(LevelDb(h(fs * 10)), 0, 0.001);
  // Box losses lower the response near the tuning.
  EXPECT_LT(LevelDb(VentedBox(fs, fs, qts, std::sqrt(2.0), fs, 7)), LevelDb(h(fs)));
}

// The vented box's acoustic circuit solved as a network, with element values of a real
// driver and box: the source pressure pg behind the driver's branch (Rat, Mas, Cas in series)
// into the box's node, where Cab, the port's mass Map and the leakage Ral go to ground. The
// node's pressure from Kirchhoff's current law, (pg − pB) / Zdriver = pB·Ybox; the radiated
// volume velocity is the one into Cab, and the far pressure s·UB is referred to pg / Mas.
Complex VentedBoxCircuit(double hz, double fs, double qts, double vasLitres, double vbLitres,
                         double fb, double ql) {
  const double rhoC2 = 1.18 * 343.0 * 343.0;  // air's bulk modulus, Pa
  const double ws = 2 * std::numbers::pi * fs;
  const double wb = 2 * std::numbers::pi * fb;
  const double cas = vasLitres / 1000 / rhoC2;  // m⁵/N
  const double mas = 1 / (ws * ws * cas);       // kg/m⁴
  const double rat = 1 / (ws * cas * qts);      // driver's mechanical and electrical losses
  const double cab = vbLitres / 1000 / rhoC2;
  const double map = 1 / (wb * wb * cab);
  const double ral = ql / (wb * cab);  // the Q of a parallel resonance: R·ωb·Cab
  const Complex s(0, 2 * std::numbers::pi * hz);
  const Complex zDriver = rat + s * mas + 1.0 / (s * cas);
  const Complex yBox = s * cab + 1.0 / (s * map) + 1.0 / ral;
  const Complex pg = 1.0;
  const Complex pB = pg / (1.0 + zDriver * yBox);
  const Complex uB = pB * s * cab;
  return s * mas * uB / pg;
}

TEST(Response, VentedBoxIsItsAcousticCircuitAtTuningsAwayFromTheDriversResonance) {
  struct Design {
    double fs, qts, vas, vb, h, ql;
  };
  const Design designs[] = {
      {40, 0.40, 50, 47.2, 1.0, 7},   {77, 0.25, 50, 11.3, 1.54, 7}, {30, 0.18, 120, 11.4, 2.0, 7},
      {50, 0.60, 50, 185, 0.68, 7},   {25, 0.33, 80, 40, 0.5, 15},   {60, 0.45, 20, 30, 3.0, 3},
      {35, 0.30, 60, 25, 1.8, 1e300},
  };
  for (const Design& d : designs) {
    const double fb = d.h * d.fs;
    for (double f : Ratios(fb / 20, fb * 20, 41)) {
      const Complex expected = VentedBoxCircuit(f, d.fs, d.qts, d.vas, d.vb, fb, d.ql);
      const Complex got = VentedBox(f, d.fs, d.qts, d.vas / d.vb, fb, d.ql);
      EXPECT_NEAR(std::abs(got - expected) / std::abs(expected), 0, 1e-9)
          << "fs " << d.fs << " h " << d.h << " at " << f << " Hz";
    }
  }
}

// Published alignments, F3 / Fs for a given Qts, α = Vas / Vb and h = Fb / Fs: Thiele's
// lossless quasi-third-order (QB3), fourth-order Butterworth (B4) and Chebyshev (C4) rows
// (three significant figures, so within 0.5 %), and Small's B4 and Bessel (BB4) for QL = 7
// (five figures).
TEST(Response, VentedBoxMeetsThePublishedAlignments) {
  struct Alignment {
    const char* name;
    double qts, alpha, h, f3, ql, tolerance;
  };
  const double lossless = std::numeric_limits<double>::infinity();
  const Alignment table[] = {
      {"QB3 1", 0.180, 1 / 0.0954, 2.000, 2.68, lossless, 0.005},
      {"QB3 2", 0.209, 1 / 0.1337, 1.730, 2.28, lossless, 0.005},
      {"QB3 3", 0.259, 1 / 0.2242, 1.420, 1.77, lossless, 0.005},
      {"QB3 4", 0.303, 1 / 0.3390, 1.230, 1.45, lossless, 0.005},
      {"B4", 0.383, 1 / 0.7072, 1.000, 1.000, lossless, 0.005},
      {"C4 6", 0.415, 1 / 0.9479, 0.927, 0.867, lossless, 0.005},
      {"C4 7", 0.446, 1 / 1.372, 0.829, 0.729, lossless, 0.005},
      {"C4 8", 0.518, 1 / 1.790, 0.757, 0.641, lossless, 0.005},
      {"C4 9", 0.557, 1 / 2.062, 0.716, 0.600, lossless, 0.005},
      {"B4, QL 7", 0.4048, 1.0613, 1.0, 1.0, 7, 1e-4},
      {"BB4, QL 7", 0.3312, 1.9076, 0.97354, 1.4941, 7, 1e-4},
  };
  const double fs = 40;
  for (const Alignment& a : table) {
    const Response h = [&](double hz) { return VentedBox(hz, fs, a.qts, a.alpha, a.h * fs, a.ql); };
    const auto f3 = HighestMinus3Db(h, fs / 10, fs * 10);
    ASSERT_TRUE(f3.has_value()) << a.name;
    EXPECT_NEAR(*f3 / fs / a.f3, 1, a.tolerance) << a.name << ": F3/Fs " << *f3 / fs;
  }
}

}  // namespace
}  // namespace ohm
