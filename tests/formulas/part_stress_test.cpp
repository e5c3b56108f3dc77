// What the parts must survive and what they drift to, against hand-worked values: the
// amplifier's sine, a ladder's part voltages and pole Q, the Zobel's and the L-pad's
// dissipation, the regulators' spread, the port's air speed and pipe resonance, the Brooks coil
// wound with a given wire.
#include "formulas/part_stress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "formulas/inductor.h"
#include "formulas/lm317.h"
#include "formulas/reflex_box.h"
#include "formulas/tl431.h"

namespace ohm {
namespace {

TEST(PartStress, AmplifierSine) {
  // 100 W into 8 Ω: √800 = 28.284 V rms, √2 times that = 40 V peak; 50 W into 4 Ω: 20 V peak.
  EXPECT_NEAR(AmplifierRmsVolts(100, 8), 28.284271, 1e-6);
  EXPECT_NEAR(AmplifierPeakVolts(100, 8), 40, 1e-12);
  EXPECT_NEAR(AmplifierPeakVolts(50, 4), 20, 1e-12);
}

// A second-order low-pass, L = 1 mH in series, C = 10 µF across an 8 Ω driver:
// ω0 = 1/√(LC) = 10 000 rad/s (1591.55 Hz), Q = R·√(C/L) = 8·0.1 = 0.8.
const std::vector<LadderPart> kLowPass = {{true, true, 1e-3}, {false, false, 10e-6}};

TEST(PartStress, SecondOrderLowPassAtItsResonance) {
  const double f0 = 10000 / (2 * std::numbers::pi);
  const std::vector<PartStress> s = LadderPartStress(f0, kLowPass, 8, 40);
  // At ω0 the load voltage is Q times the source's: 0.8 · 40 = 32 V on the capacitor; the
  // coil carries the load's and the capacitor's currents, 32·|1/8 + j·ω0·C| = 32·0.16008 A.
  EXPECT_NEAR(s[1].peakVolts, 32, 1e-9);
  EXPECT_NEAR(s[0].peakAmps, 32 * std::hypot(0.125, 0.1), 1e-9);
  // The coil's voltage is its current times ω0·L = 10 Ω.
  EXPECT_NEAR(s[0].peakVolts, s[0].peakAmps * 10, 1e-9);
  // Far below ω0 the capacitor sees the whole source, far above almost nothing.
  EXPECT_NEAR(LadderPartStress(1, kLowPass, 8, 40)[1].peakVolts, 40, 0.01);
  EXPECT_LT(LadderPartStress(1e6, kLowPass, 8, 40)[1].peakVolts, 0.01);
  // Over the audio band the greatest capacitor voltage is the resonance peak: for Q = 0.8 it
  // lies a little below ω0, Q/√(1 − 1/(4Q²)) = 0.8/√(0.609375) = 1.02482 times the source.
  const std::vector<PartStress> peak = LadderPeakStress(kLowPass, 8, 40, 20, 20000, 2001);
  EXPECT_NEAR(peak[1].peakVolts, 40 * 0.8 / std::sqrt(1 - 1 / (4 * 0.8 * 0.8)), 0.01);
}

// The page's 24 dB low-pass is a Linkwitz-Riley one: (s² + √2·s + 1)², a double pole pair of
// Q 1/√2. Normalised to 1 Ω and 1 rad/s: L1 = 4√2/3, C2 = 9√2/8, L3 = 2√2/3, C4 = √2/4 (solved
// from the ladder's denominator). A double root is the hard case for a root finder; its Q
// must come out as exactly as a simple root's, or two platforms' last digits part.
TEST(PartStress, PoleQOfADoublePolePairIsExact) {
  const double r2 = std::sqrt(2.0);
  const std::vector<LadderPart> lr4 = {{true, true, 4 * r2 / 3},
                                       {false, false, 9 * r2 / 8},
                                       {true, true, 2 * r2 / 3},
                                       {false, false, r2 / 4}};
  EXPECT_NEAR(*LadderPoleQ(lr4, 1), 1 / r2, 1e-13);
  // A double real pole (two first-order sections' worth, Q 0.5) has no pole pair at all.
  const std::vector<LadderPart> critical = {{true, true, 2}, {false, false, 0.5}};  // (s + 1)²
  EXPECT_FALSE(LadderPoleQ(critical, 1));
}

TEST(PartStress, PoleQOfLadders) {
  EXPECT_NEAR(*LadderPoleQ(kLowPass, 8), 0.8, 1e-9);
  // The high-pass of the same parts (C in series, L across the load) has the same poles.
  const std::vector<LadderPart> highPass = {{true, false, 10e-6}, {false, true, 1e-3}};
  EXPECT_NEAR(*LadderPoleQ(highPass, 8), 0.8, 1e-9);
  // The third-order Butterworth ladder from a voltage source into 1 Ω at 1 rad/s:
  // L 1.5 H, C 4/3 F, L 0.5 H. Its complex pole pair has Q = 1.
  const std::vector<LadderPart> butterworth3 = {
      {true, true, 1.5}, {false, false, 4.0 / 3}, {true, true, 0.5}};
  EXPECT_NEAR(*LadderPoleQ(butterworth3, 1), 1.0, 1e-9);
  // A first-order section has one real pole, and so no Q; so has an overdamped pair.
  EXPECT_FALSE(LadderPoleQ(std::vector<LadderPart>{{true, true, 1e-3}}, 8));
  const std::vector<LadderPart> overdamped = {{true, true, 10e-3}, {false, false, 1e-6}};
  EXPECT_FALSE(LadderPoleQ(overdamped, 8));  // Q = 8·√(1e-6/1e-2) = 0.08
}

TEST(PartStress, ZobelAtTheFrequencyWhereItsCapacitorEqualsItsResistor) {
  // R = 8 Ω, C = 10 µF: Xc = R at 1/(2π·8·10 µF) = 1989.44 Hz, |R + Zc| = 8√2. At 100 W into
  // 8 Ω (28.284 V rms) the branch carries 2.5 A: 50 W in R, and the capacitor takes 1/√2 of
  // the 40 V peak.
  const double f = 1 / (2 * std::numbers::pi * 8 * 10e-6);
  const double v = AmplifierRmsVolts(100, 8);
  EXPECT_NEAR(ZobelResistorWatts(v, f, 8, 10e-6), 50, 1e-9);
  EXPECT_NEAR(ZobelCapacitorPeakVolts(v, f, 8, 10e-6), 40 / std::sqrt(2.0), 1e-9);
  // Far above the corner the resistor takes the amplifier's whole power.
  EXPECT_NEAR(ZobelResistorWatts(v, 1e7, 8, 10e-6), 100, 0.01);
}

TEST(PartStress, LPadShares) {
  // 6.02 dB into 8 Ω: R1 = 4 Ω, R2 = 8 Ω; R2 ∥ 8 = 4 Ω, so the amplifier sees 8 Ω and half the
  // voltage reaches the driver. At 28.284 V rms: 3.5355 A, 50 W in R1, 25 W in R2 and 25 W in
  // the driver, 100 W in all.
  const LPadPowers p = LPadPowerSplit(AmplifierRmsVolts(100, 8), 4, 8, 8);
  EXPECT_NEAR(p.r1Watts, 50, 1e-9);
  EXPECT_NEAR(p.r2Watts, 25, 1e-9);
  EXPECT_NEAR(p.driverWatts, 25, 1e-9);
  EXPECT_NEAR(p.inputWatts, 100, 1e-9);
}

TEST(RegulatorSpread, Lm317AndTl431) {
  // LM317, 240 Ω and 720 Ω: 1.25·4 = 5 V; 1.20·4 = 4.80 V with no adjust current; 1.30·4 +
  // 100 µA·720 Ω = 5.2 + 0.072 = 5.272 V.
  EXPECT_NEAR(Lm317VoutWithAdjustVolts(240, 720, kLm317ReferenceVolts, 0), 5, 1e-12);
  EXPECT_NEAR(Lm317VoutWithAdjustVolts(240, 720, kLm317ReferenceMinVolts, 0), 4.8, 1e-12);
  EXPECT_NEAR(Lm317VoutWithAdjustVolts(240, 720, kLm317ReferenceMaxVolts, kLm317AdjustMaxAmps),
              5.272, 1e-12);
  // 8 V in, 5 V out, 1 A: 3 W, and 150 °C of rise in a bare TO-220, past its 100 °C.
  EXPECT_DOUBLE_EQ(Lm317DissipationWatts(8, 5, 1), 3);
  EXPECT_DOUBLE_EQ(To220RiseKelvin(3), 150);
  EXPECT_GT(To220RiseKelvin(3), kTo220MaxRiseKelvin);
  // TL431, 10 kΩ and 10 kΩ: 2.5·2 = 5 V; 2.44·2 = 4.88 V; 2.55·2 + 4 µA·10 kΩ = 5.14 V.
  EXPECT_NEAR(Tl431VoutWithInputVolts(10000, 10000, kTl431ReferenceVolts, 0), 5, 1e-12);
  EXPECT_NEAR(Tl431VoutWithInputVolts(10000, 10000, kTl431ReferenceMinVolts, 0), 4.88, 1e-12);
  EXPECT_NEAR(
      Tl431VoutWithInputVolts(10000, 10000, kTl431ReferenceMaxVolts, kTl431ReferenceInputMaxAmps),
      5.14, 1e-12);
}

TEST(ReflexPort, AirSpeedAndPipeResonance) {
  // A cone of 80 mm effective radius through a 50 mm port: Sd/Sp = (160/50)² = 10.24. At 5 mm
  // peak and Fb = 40 Hz the air moves 10.24 · 5 mm · 2π·40 /s = 12.868 m/s.
  EXPECT_NEAR(PortAirSpeedMetresPerSecond(ConeAreaMm2(80), 5, 40, PortAreaMm2(50)),
              10.24 * 5 * 2 * std::numbers::pi * 40 / 1000, 1e-9);
  // The same through a 35 mm port: (160/35)² = 20.898, 26.26 m/s: chuffing.
  EXPECT_GT(PortAirSpeedMetresPerSecond(ConeAreaMm2(80), 5, 40, PortAreaMm2(35)),
            kPortChuffMetresPerSecond);
  // 200 mm of 50 mm port: the acoustic length 200 + 0.82·√1963.5 = 236.34 mm is half a
  // wavelength at 340.29 / 0.47268 = 719.9 Hz.
  const double sp = PortAreaMm2(50);
  EXPECT_NEAR(PortPipeResonanceHz(200, sp), 340290 / (2 * (200 + 0.82 * std::sqrt(sp))), 1e-9);
  EXPECT_NEAR(PortPipeResonanceHz(200, sp), 719.9, 0.05);
}

TEST(BrooksCoil, WoundWithTheDesignsOwnWireGivesTheDesignBack) {
  // The design's own bare wire gives back its turns and, through the copper's resistivity,
  // the resistance it was designed for (the design's factors are rounded, so within 1 %).
  for (const auto& [uh, ohms] : {std::pair{1000.0, 1.0}, {220.0, 0.2}, {4700.0, 2.5}}) {
    const BrooksCoil design = DesignBrooksCoil(uh, ohms);
    const BrooksWinding w = BrooksCoilWithWire(uh, design.wireMm);
    EXPECT_NEAR(w.turns / design.turns, 1, 0.01) << uh;
    EXPECT_NEAR(w.sideMm / design.sideMm, 1, 0.01) << uh;
    EXPECT_NEAR(w.resistanceOhms / ohms, 1, 0.01) << uh;
    // And through Brooks's inductance law.
    EXPECT_NEAR(BrooksInductanceUh(w.sideMm, w.turns) / uh, 1, 1e-12) << uh;
  }
  // A thicker wire takes fewer turns (N ∝ d^−0.4) and has less resistance.
  const BrooksWinding thin = BrooksCoilWithWire(1000, 0.8);
  const BrooksWinding thick = BrooksCoilWithWire(1000, 1.0);
  EXPECT_NEAR(thick.turns / thin.turns, std::pow(1.0 / 0.8, -0.4), 1e-12);
  EXPECT_LT(thick.resistanceOhms, thin.resistanceOhms);
}

}  // namespace
}  // namespace ohm
