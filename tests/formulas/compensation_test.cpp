// The Zobel network and the L-pad checked as circuits, and the label of the frequency field.
#include "formulas/compensation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ohm {
namespace {

TEST(CompensationFormulas, ZobelCapacitorMatchesTheRatedImpedanceAtTheRise) {
  // At the frequency where the coil reaches 1.4·Z, the capacitor's reactance is 1.4·Z too.
  for (double z : {4.0, 8.0, 6.5}) {
    const double c_F = ZobelCapacitanceUf(5000, z) / 1000000;
    EXPECT_NEAR(1 / (2 * std::numbers::pi * 5000 * c_F), 1.4 * z, 1e-9) << z;
  }
}

TEST(CompensationFormulas, ZobelCapacitorGivesBackItsFrequency) {
  // 8 Ω at 5 kHz: C = 10⁶ / (2π·5000·11.2) = 2.84205 uF.
  EXPECT_NEAR(ZobelCapacitanceUf(5000, 8), 2.84205, 1e-5);
  for (double f : {800.0, 5000.0, 12000.0}) {
    for (double z : {4.0, 8.0, 6.5}) {
      EXPECT_NEAR(ZobelFrequencyHz(ZobelCapacitanceUf(f, z), z), f, 1e-9 * f) << f << " " << z;
    }
  }
}

TEST(CompensationFormulas, LPadReadsBackItsAttenuationAndLoad) {
  // 6 dB into 8 Ω: k = 10^0.3 = 1.99526, R1 = 0.99526·8 / 1.99526 = 3.99050 Ω,
  // R2 = 8 / 0.99526 = 8.03808 Ω.
  const LPad six = LPadResistors(6, 8);
  EXPECT_NEAR(six.r1Ohms, 3.99050, 1e-5);
  EXPECT_NEAR(six.r2Ohms, 8.03808, 1e-5);
  for (double a : {0.5, 3.0, 6.0, 10.0, 20.0}) {
    for (double z : {4.0, 8.0, 16.0}) {
      const LPad pad = LPadResistors(a, z);
      EXPECT_NEAR(LPadInputOhms(pad.r1Ohms, pad.r2Ohms, z), z, 1e-12 * z) << a;
      EXPECT_NEAR(LPadAttenuationDb(pad.r1Ohms, pad.r2Ohms, z), a, 1e-12) << a;
    }
  }
}

TEST(CompensationFormulas, LPadKeepsTheLoadAndAttenuates) {
  for (double a : {0.5, 3.0, 6.0, 10.0, 20.0}) {
    const double z = 8;
    const LPad pad = LPadResistors(a, z);
    const double shunt = pad.r2Ohms * z / (pad.r2Ohms + z);
    EXPECT_NEAR(pad.r1Ohms + shunt, z, 1e-12) << a;  // the amplifier's load
    EXPECT_NEAR(20 * std::log10((pad.r1Ohms + shunt) / shunt), a, 1e-12) << a;  // the loss
  }
}

TEST(CompensationFormulas, LabelNamesOnePointFourTimesTheImpedance) {
  EXPECT_EQ(ZobelFrequencyLabel(8), "阻抗=11.2Ω处的频率");
  EXPECT_EQ(ZobelFrequencyLabel(6.5), "阻抗=9.1Ω处的频率");
  EXPECT_EQ(ZobelFrequencyLabel(1e-9), "阻抗=0.0Ω处的频率");
}

}  // namespace
}  // namespace ohm
