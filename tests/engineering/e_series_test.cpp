// The IEC 60063 series and the nearest standard value; the nominal enamelled-wire diameters.
#include "engineering/e_series.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "engineering/wire_sizes.h"

namespace ohm::eng {
namespace {

// Each series is the rounded geometric sequence 10^(i/N): every entry lies near its ideal
// value (the two-digit series up to 4.5 % away, as the standard's historic 2.7, 3.3, 4.7 are),
// the entries rise, and each coarser series is every second entry of the next finer one.
TEST(ESeries, TablesAreTheRoundedGeometricSequences) {
  struct Row {
    const ESeries& series;
    std::size_t count;
    double tolerance;
  };
  const Row rows[] = {{E6(), 6, 0.045},   {E12(), 12, 0.045}, {E24(), 24, 0.045},
                      {E48(), 48, 0.006}, {E96(), 96, 0.006}, {E192(), 192, 0.006}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.series.name);
    ASSERT_EQ(row.series.mantissas.size(), row.count);
    for (std::size_t i = 0; i < row.count; ++i) {
      const double ideal = row.series.scale * std::pow(10.0, double(i) / double(row.count));
      EXPECT_NEAR(row.series.mantissas[i] / ideal, 1.0, row.tolerance) << row.series.mantissas[i];
      if (i > 0) {
        EXPECT_LT(row.series.mantissas[i - 1], row.series.mantissas[i]);
      }
    }
  }
  const std::array<std::pair<const ESeries*, const ESeries*>, 4> pairs = {
      {{&E6(), &E12()}, {&E12(), &E24()}, {&E48(), &E96()}, {&E96(), &E192()}}};
  for (const auto& [coarse, fine] : pairs) {
    for (std::size_t i = 0; i < coarse->mantissas.size(); ++i) {
      EXPECT_EQ(coarse->mantissas[i], fine->mantissas[2 * i]) << coarse->name;
    }
  }
  // The entries the standard fixes by hand rather than by rounding.
  EXPECT_EQ(E24().mantissas[11], 30);
  EXPECT_EQ(E24().mantissas[16], 47);
  EXPECT_EQ(E192().mantissas[185], 920);
}

TEST(ESeries, NearestIsByRatioInEveryDecade) {
  struct Case {
    const ESeries& series;
    double value;
    double nearest;
  };
  const Case cases[] = {
      // 1.24 is nearer 1.0 on a linear scale but nearer 1.5 by ratio (1.5/1.24 < 1.24/1).
      {E6(), 1.24, 1.5},
      {E6(), 1.22, 1.0},
      {E24(), 720, 750},
      {E96(), 720, 715},
      {E12(), 4.6, 4.7},
      // Decade edges: above the last entry the next decade's first one is nearer.
      {E24(), 9.6, 10},
      {E24(), 9.5, 9.1},
      {E24(), 96, 100},
      {E96(), 0.988, 1.0},
      {E192(), 0.988, 0.988},
      {E24(), 10, 10},
      {E24(), 1000, 1000},
      // Below 1 and above 1e6: the same choice scaled.
      {E12(), 0.0046, 0.0047},
      {E12(), 4.6e-12, 4.7e-12},
      {E6(), 2.25e-8, 2.2e-8},
      {E24(), 1.5e7, 1.5e7},
      {E24(), 9.9e6, 1e7},
      {E96(), 3.3e9, 3.32e9},
      {E192(), 1.236e-15, 1.24e-15},
      {E192(), 1.234e-15, 1.23e-15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Nearest(c.series, c.value), c.nearest) << c.series.name << " " << c.value;
  }
}

// The result is the double nearest the decimal standard value, as a typed "22e-9" would be.
TEST(ESeries, ValuesAreTheDecimalOnes) {
  EXPECT_EQ(Nearest(E12(), 2.25e-8), 22e-9);
  EXPECT_EQ(Nearest(E192(), 4.991e-7), 499e-9);
  EXPECT_EQ(Nearest(E24(), 3.31e-12), 3.3e-12);
  EXPECT_EQ(Nearest(E24(), 5.08e5), 5.1e5);
}

// No two neighbours of the real series have a rational geometric mean, so a tie needs a
// series of its own: 20 lies exactly midway (by ratio) between 10 and 40.
TEST(ESeries, AnExactTieTakesTheLargerValue) {
  static constexpr int kMantissas[] = {10, 40};
  const ESeries series{"T", kMantissas, 10};
  EXPECT_EQ(Nearest(series, 20), 40);
  EXPECT_EQ(Nearest(series, 2), 4);
  EXPECT_EQ(Nearest(series, 19.999), 10);
  // 10 and 100 (the next decade's first entry) meet at √1000 ≈ 31.6.
  static constexpr int kSquares[] = {10, 25};
  const ESeries squares{"S", kSquares, 10};
  EXPECT_EQ(Nearest(squares, 50), 100);  // 25 · 100 = 50²
  EXPECT_EQ(Nearest(squares, 49.9), 25);
}

TEST(ESeries, NothingToRoundComesBackUnchanged) {
  EXPECT_EQ(Nearest(E24(), 0), 0);
  EXPECT_EQ(Nearest(E24(), -48), -48);
  EXPECT_TRUE(std::isinf(Nearest(E24(), INFINITY)));
  EXPECT_TRUE(std::isnan(Nearest(E24(), NAN)));
}

// From the smallest subnormal double to the largest, every value finds its decade: in double a
// subnormal value divided by the scale underflows and the powers of ten end at 1e±308, which
// once sent the search round its decade loop for ever (below 2.5e-322) or to a standard value
// of 0 (up to 1e-307). The result is the decimal standard value as the nearest double, as a
// typed "5.1e-324" would be: subnormal doubles hold few digits, so 5.1e-324 is the smallest.
TEST(ESeries, EveryPositiveDoubleFindsItsDecade) {
  struct Case {
    const ESeries& series;
    double value;
    double nearest;
  };
  const double smallest = std::numeric_limits<double>::denorm_min();
  const double largest = std::numeric_limits<double>::max();
  const Case cases[] = {
      {E24(), smallest, 5.1e-324},
      {E6(), smallest, 4.7e-324},
      {E192(), 3 * smallest, 1.48e-323},
      {E24(), 2.5e-322, 2.4e-322},
      {E96(), 1e-310, 1e-310},
      {E12(), 3.3e-315, 3.3e-315},
      {E24(), 9.6e-309, 1e-308},
      {E24(), std::numeric_limits<double>::min(), 2.2e-308},
      {E6(), 1e-307, 1e-307},
      {E12(), 4.6e-300, 4.7e-300},
      {E24(), 3.31e-30, 3.3e-30},
      {E96(), 7.2e25, 7.15e25},
      {E24(), 1e308, 1e308},
      {E96(), 1.7e308, 1.69e308},
      {E96(), largest, 1.78e308},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Nearest(c.series, c.value), c.nearest) << c.series.name << " " << c.value;
  }
  // Every decade of every series: a value positive and finite, nearer than the widest step.
  for (const ESeries* series : {&E6(), &E12(), &E24(), &E48(), &E96(), &E192()}) {
    for (int exponent = -323; exponent <= 307; ++exponent) {
      for (double m : {1.0, 1.234, 3.3, 9.99}) {
        const double value = m * std::pow(10.0, exponent);
        const double nearest = Nearest(*series, value);
        ASSERT_TRUE(nearest > 0 && std::isfinite(nearest)) << series->name << " " << value;
        if (value > 1e-300) {
          EXPECT_NEAR(std::log10(nearest / value), 0, 0.17) << series->name << " " << value;
        }
      }
    }
  }
}

// A standard value beyond the largest double (1.8e308 for 1.7e308 in E24) is no choice: it
// comes back infinite, never as a stand-in number.
TEST(ESeries, AStandardValueBeyondTheLargestDoubleIsInfinite) {
  const double largest = std::numeric_limits<double>::max();
  EXPECT_TRUE(std::isinf(Nearest(E24(), 1.7e308)));
  EXPECT_TRUE(std::isinf(Nearest(E24(), largest)));
  EXPECT_TRUE(std::isinf(Nearest(E192(), largest)));  // 1.8e308
  EXPECT_EQ(Nearest(E6(), largest), 1.5e308);         // 2.2e308 lies farther
  EXPECT_EQ(Nearest(E24(), 1.65e308), 1.6e308);
}

TEST(ESeries, DecimalValuesBeyondTheExactPowersOfTen) {
  EXPECT_EQ(DecimalValue(22, -9), 22e-9);
  EXPECT_EQ(DecimalValue(33, 23), 3.3e24);
  EXPECT_EQ(DecimalValue(499, -330), 0.0);  // below half the smallest subnormal
  EXPECT_EQ(DecimalValue(47, -325), 4.7e-324);
  EXPECT_EQ(DecimalValue(24, -323), 2.4e-322);
  EXPECT_EQ(DecimalValue(1, -310), 1e-310);
  EXPECT_EQ(DecimalValue(178, 306), 1.78e308);
  EXPECT_TRUE(std::isinf(DecimalValue(18, 307)));
}

// R20 steps of 10^(1/20) from 0.10 to 5.00 mm, rounded as the preferred numbers are (1.40 to
// 1.60 is the widest step, 14 %).
TEST(WireSizes, NominalDiametersAreTheR20Series) {
  const auto diameters = NominalWireDiameters();
  ASSERT_EQ(diameters.size(), 35u);
  EXPECT_EQ(diameters.front(), 0.10);
  EXPECT_EQ(diameters.back(), 5.00);
  for (std::size_t i = 1; i < diameters.size(); ++i) {
    EXPECT_NEAR(diameters[i] / diameters[i - 1], std::pow(10.0, 0.05), 0.025) << diameters[i];
  }
}

TEST(WireSizes, TheNextLargerWireIsNeverThinner) {
  EXPECT_EQ(NextLargerWire(0.39), 0.40);
  EXPECT_EQ(NextLargerWire(0.40), 0.40);
  EXPECT_EQ(NextLargerWire(0.401), 0.45);
  EXPECT_EQ(NextLargerWire(0.01), 0.10);
  EXPECT_EQ(NextLargerWire(1.13), 1.25);
  EXPECT_EQ(NextLargerWire(5.0), 5.0);
  EXPECT_FALSE(NextLargerWire(5.01).has_value());
  EXPECT_FALSE(NextLargerWire(NAN).has_value());
  // 1 A in a 1 mm wire: 1 / (π · 0.25) A/mm².
  EXPECT_DOUBLE_EQ(CurrentDensity(1, 1), 4 / 3.141592653589793);
}

}  // namespace
}  // namespace ohm::eng
