// The panel's sampling of a response: frequencies spaced by ratio, a curve of levels, and the
// crossing of a level found between grid points.
#include "engineering/sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace ohm::eng {
namespace {

TEST(Sampling, LogSpaceCoversTheRangeEvenlyByRatio) {
  const std::vector<double> f = LogSpace(10, 100000, 201);
  ASSERT_EQ(f.size(), 201u);
  EXPECT_EQ(f.front(), 10);
  EXPECT_EQ(f.back(), 100000);
  for (std::size_t i = 1; i < f.size(); ++i)
    EXPECT_NEAR(f[i] / f[i - 1], std::pow(10.0, 0.02), 1e-12);
}

// An RC low-pass of 10 kΩ and 10 nF: its corner 1591.5 Hz at -3.01 dB, 20 dB a decade above.
TEST(Sampling, CurveHoldsTheLevelOrTheMagnitudeAtEachFrequency) {
  const Transfer h = [](double hz) { return RcLowPass(hz, 10000, 10e-9); };
  const double fc = 1 / (2 * std::numbers::pi * 10000 * 10e-9);
  const Curve levels = SampleCurve("response", h, fc / 100, fc * 100, 5);
  EXPECT_EQ(levels.x, "Hz");
  EXPECT_EQ(levels.y, "dB");
  ASSERT_EQ(levels.points.size(), 5u);
  EXPECT_NEAR(levels.points[2][0], fc, 1e-9);
  EXPECT_NEAR(levels.points[2][1], kMinus3Db, 1e-9);
  EXPECT_NEAR(levels.points[4][1], -40, 0.001);
  const Transfer z = [](double hz) { return DriverImpedanceOhms(hz, 8, 0); };
  const Curve ohms = SampleCurve("driver", z, 10, 1000, 3, false);
  EXPECT_EQ(ohms.y, "Ω");
  EXPECT_EQ(ohms.points[1][1], 8);
}

// The sealed box's -3 dB point from the crossing against its closed form, and of two crossings
// (a band-pass's two edges) the one nearest to where it is looked for.
TEST(Sampling, CrossingIsFoundBetweenGridPointsAndTheNearestIsChosen) {
  const Transfer box = [](double hz) { return SealedBox(hz, 60, 0.5); };
  const auto f3 = FindCrossing(box, kMinus3Db, 6, 600, 60);
  ASSERT_TRUE(f3.has_value());
  EXPECT_NEAR(*f3 / SealedBoxF3Hz(60, 0.5), 1, 1e-9);
  const Transfer band = [](double hz) {
    return SealedBox(hz, 100, std::sqrt(0.5)) *
           RcLowPass(hz, 1000, 1 / (2 * std::numbers::pi * 1e7));
  };
  const auto low = FindCrossing(band, kMinus3Db, 10, 1e5, 50);
  const auto high = FindCrossing(band, kMinus3Db, 10, 1e5, 50000);
  ASSERT_TRUE(low && high);
  EXPECT_NEAR(*low, 100, 1);
  EXPECT_NEAR(*high, 10000, 10);
  EXPECT_FALSE(FindCrossing(band, 10, 10, 1e5, 100).has_value());
}

// The crossing by the plain walk: every step of the 801-point grid sampled and each change of
// side bisected 100 times, the nearest kept (the first on a tie). The search must give the very
// same frequency, to the last bit, however it gets there.
std::optional<double> CrossingByFullWalk(const Transfer& transfer, double levelDb, double fromHz,
                                         double toHz, double nearHz) {
  const std::vector<double> grid = LogSpace(fromHz, toHz, 801);
  auto above = [&](double f) { return LevelDb(transfer(f)) - levelDb; };
  std::optional<double> best;
  double previous = above(grid.front());
  for (std::size_t i = 1; i < grid.size(); ++i) {
    const double current = above(grid[i]);
    if ((previous < 0) != (current < 0) || current == 0) {
      double lo = std::log10(grid[i - 1]);
      double hi = std::log10(grid[i]);
      const bool rising = previous < 0;
      for (int step = 0; step < 100; ++step) {
        const double mid = (lo + hi) / 2;
        if ((above(std::pow(10.0, mid)) >= 0) == rising) {
          hi = mid;
        } else {
          lo = mid;
        }
      }
      const double f = std::pow(10.0, (lo + hi) / 2);
      if (!best || std::abs(std::log(f / nearHz)) < std::abs(std::log(*best / nearHz))) best = f;
    }
    previous = current;
  }
  return best;
}

// Responses with one crossing, with many (a level that ripples about 0 dB on a log scale), with
// a level sitting exactly on the one looked for, and with a stretch of no level at all; looked
// for at a crossing, between two, beyond either end of the range, with no place at all and on a
// range given high to low.
TEST(Sampling, CrossingIsTheSameAsTheFullWalkToTheLastBit) {
  const Transfer lowPass = [](double hz) { return RcLowPass(hz, 10000, 10e-9); };
  const Transfer ripple = [](double hz) { return Complex(1 + 0.5 * std::sin(6 * std::log(hz))); };
  const Transfer fine = [](double hz) { return Complex(1 + 0.5 * std::sin(300 * std::log(hz))); };
  const Transfer flat = [](double) { return Complex(0.5); };
  const Transfer gap = [](double hz) {
    return hz > 300 && hz < 900 ? Complex(std::nan(""), 0) : Complex(1 + 0.5 * std::sin(hz / 50));
  };
  struct Case {
    const char* name;
    const Transfer* transfer;
    double levelDb;
    double fromHz;
    double toHz;
    double nearHz;
  };
  const double half = LevelDb(Complex(0.5));
  const Case cases[] = {
      {"low-pass at its corner", &lowPass, kMinus3Db, 159.15, 15915, 1591.5},
      {"low-pass from far below", &lowPass, kMinus3Db, 159.15, 15915, 160},
      {"ripple at a crossing", &ripple, 0, 10, 1e5, 1000},
      {"ripple between crossings", &ripple, 0, 10, 1e5, 1300},
      {"ripple at another level", &ripple, -2, 10, 1e5, 77},
      {"ripple looked for below the range", &ripple, 0, 10, 1e5, 1},
      {"ripple looked for above the range", &ripple, 0, 10, 1e5, 1e7},
      {"ripple with no place to look", &ripple, 0, 10, 1e5, std::nan("")},
      {"ripple on a falling range", &ripple, 0, 1e5, 10, 1000},
      {"ripple as fine as the grid", &fine, 0, 10, 1e5, 1000},
      {"ripple as fine as the grid, elsewhere", &fine, 0.5, 10, 1e5, 2345.6},
      {"ripple as fine as the grid, near the top", &fine, -1, 10, 1e5, 99000},
      {"level sitting on the one looked for", &flat, half, 10, 1000, 100},
      {"stretch with no level", &gap, 0, 100, 3000, 600},
      {"never crossing", &lowPass, 10, 10, 1e5, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto expected = CrossingByFullWalk(*c.transfer, c.levelDb, c.fromHz, c.toHz, c.nearHz);
    const auto found = FindCrossing(*c.transfer, c.levelDb, c.fromHz, c.toHz, c.nearHz);
    ASSERT_EQ(found.has_value(), expected.has_value());
    if (expected) {
      EXPECT_EQ(*found, *expected);
    }
  }
}

}  // namespace
}  // namespace ohm::eng
