// The test tone sample by sample: the sample of each depth at the quarter points of the sine,
// the phase step and its wrap, and how a 4096-byte buffer is filled with whole frames.
#include "formulas/tone.h"

#include <gtest/gtest.h>

#include <numbers>

namespace ohm {
namespace {

struct SampleCase {
  unsigned bits;
  std::int32_t zero, peak, trough;  // at 0, π/2 and 3π/2
};
// 8 bits: 127·sin + 127 gives 127, 254 and 0; the signed depths their full scale less one step.
constexpr SampleCase kSamples[] = {
    {8, 127, 254, 0},           {16, 0, 32767, -32767},           {20, 0, 524287, -524287},
    {24, 0, 8388607, -8388607}, {32, 0, 2147483647, -2147483647},
};

TEST(ToneSample, QuarterPointsOfEveryDepth) {
  const double pi = std::numbers::pi;
  for (const SampleCase& c : kSamples) {
    EXPECT_EQ(ToneSample(0, c.bits), c.zero) << c.bits;
    EXPECT_EQ(ToneSample(pi / 2, c.bits), c.peak) << c.bits;
    EXPECT_EQ(ToneSample(3 * pi / 2, c.bits), c.trough) << c.bits;
  }
  // Truncated toward zero: sin(π/6) = 0.5 gives 16383.5, so 16383, and -16383 below.
  EXPECT_EQ(ToneSample(pi / 6, 16), 16383);
  EXPECT_EQ(ToneSample(-pi / 6, 16), -16383);
  EXPECT_EQ(ToneSample(pi / 2, 12), 0);  // no such depth
}

TEST(ToneSample, PhaseStepsAndWrapsOnce) {
  const double twoPi = 2 * std::numbers::pi;
  // 1000 Hz at 11025 per second: 2π·1000 / 11025 = 0.569904 rad per frame.
  EXPECT_NEAR(NextTonePhase(0, 1000, 11025), 0.569904, 1e-6);
  // Past 2π, 2π comes off: 6 + 0.569904 − 6.283185 = 0.286719.
  EXPECT_NEAR(NextTonePhase(6, 1000, 11025), 0.286719, 1e-6);
  // Exactly 2π stays; and 2π comes off only once, however far past it the step goes
  // (400000 Hz at 11025 steps 227.96 rad).
  EXPECT_EQ(NextTonePhase(twoPi, 0, 8000), twoPi);
  EXPECT_DOUBLE_EQ(NextTonePhase(0, 400000, 11025), (twoPi * 400000) / 11025 - twoPi);
}

TEST(ToneSample, ABufferHoldsWholeFramesOnly) {
  EXPECT_EQ(WholeFrameBytes(4096, 1), 4096u);  // 8 bits mono
  EXPECT_EQ(WholeFrameBytes(4096, 2), 4096u);  // 8 bits stereo, 16 bits mono
  EXPECT_EQ(WholeFrameBytes(4096, 3), 4095u);  // 20 or 24 bits mono: 1365 frames
  EXPECT_EQ(WholeFrameBytes(4096, 6), 4092u);  // 20 or 24 bits stereo: 682 frames
  EXPECT_EQ(WholeFrameBytes(4096, 8), 4096u);  // 32 bits stereo: 512 frames
  EXPECT_EQ(WholeFrameBytes(4096, 0), 0u);
}

}  // namespace
}  // namespace ohm
