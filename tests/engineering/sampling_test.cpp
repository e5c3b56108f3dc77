// The panel's sampling of a response: frequencies spaced by ratio, a curve of levels, and the
// crossing of a level found between grid points.
#include "engineering/sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

}  // namespace
}  // namespace ohm::eng
