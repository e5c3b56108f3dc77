// The sine generator: the sample bytes of every depth, frames in every channel and the phase
// rule, as laid out in a buffer.
#include "pages/tone/tone_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "pages/tone/tone_page.h"

namespace ohm {
namespace {

std::vector<std::uint8_t> Generate(const WAVEFORMATEX& format, double hz, std::size_t bytes,
                                   double& phase) {
  std::vector<std::uint8_t> out(bytes);
  FillTone(out.data(), out.size(), format, hz, phase);
  return out;
}

TEST(ToneGenerator, EightBitMonoStartsAsTheWellKnownSequence) {
  // 1000 Hz at 11025 samples per second: 127·sin(n·0.5699) + 127, truncated.
  double phase = 0;
  const auto bytes = Generate(TonePcmFormat(1, 11025, 8), 1000, 8, phase);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{127, 195, 242, 252, 223, 163, 92, 31}));
}

TEST(ToneGenerator, SixteenBitSecondSampleIsTruncatedTowardZero) {
  // sin(2π·1000/44100) = 0.141994; 32767 × 0.141994 = 4652.73 → 4652 = 0x122C.
  double phase = 0;
  const auto bytes = Generate(TonePcmFormat(1, 44100, 16), 1000, 4, phase);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 0x2C, 0x12}));
}

// A quarter of the sample rate steps the phase by exactly π/2: frames at 0, π/2, π, 3π/2 read
// 0, +full scale, 0 (sin π = 1.2e-16), −full scale.
struct QuarterRateCase {
  unsigned bits;
  std::vector<std::uint8_t> samples;  // one channel, four frames
};

class QuarterRate : public testing::TestWithParam<QuarterRateCase> {};

TEST_P(QuarterRate, ReachesFullScaleLessOneStepInEveryChannel) {
  const QuarterRateCase& c = GetParam();
  for (unsigned channels : {1u, 2u}) {
    double phase = 0;
    const WAVEFORMATEX format = TonePcmFormat(channels, 48000, c.bits);
    const auto bytes = Generate(format, 12000, 4u * format.nBlockAlign, phase);
    std::vector<std::uint8_t> expected;
    const std::size_t sampleBytes = c.samples.size() / 4;
    for (std::size_t frame = 0; frame < 4; ++frame) {
      for (unsigned channel = 0; channel < channels; ++channel) {
        expected.insert(expected.end(), c.samples.begin() + frame * sampleBytes,
                        c.samples.begin() + (frame + 1) * sampleBytes);
      }
    }
    EXPECT_EQ(bytes, expected) << c.bits << " bits, " << channels << " channels";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Depths, QuarterRate,
    testing::Values(
        // 127 + 127·{0, 1, 0, −1}
        QuarterRateCase{8, {127, 254, 127, 0}},
        // ±32767 = 0x7FFF / 0x8001
        QuarterRateCase{16, {0, 0, 0xFF, 0x7F, 0, 0, 0x01, 0x80}},
        // ±524287 in the upper 20 bits: ±0x7FFFF0 = F0 FF 7F / 10 00 80
        QuarterRateCase{20, {0, 0, 0, 0xF0, 0xFF, 0x7F, 0, 0, 0, 0x10, 0x00, 0x80}},
        // ±8388607 = 0x7FFFFF / 0x800001
        QuarterRateCase{24, {0, 0, 0, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0x01, 0x00, 0x80}},
        // ±2147483647 = 0x7FFFFFFF / 0x80000001
        QuarterRateCase{32, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0x01, 0, 0, 0x80}}),
    [](const testing::TestParamInfo<QuarterRateCase>& info) {
      return "Bits" + std::to_string(info.param.bits);
    });

TEST(ToneGenerator, ThePhaseRunsOnFromOneBufferToTheNext) {
  const WAVEFORMATEX format = TonePcmFormat(2, 44100, 24);
  double whole = 0;
  const auto once = Generate(format, 997, 6 * 1000, whole);
  double split = 0;
  auto first = Generate(format, 997, 6 * 400, split);
  const auto second = Generate(format, 997, 6 * 600, split);
  first.insert(first.end(), second.begin(), second.end());
  EXPECT_EQ(first, once);
  EXPECT_EQ(split, whole);
}

TEST(ToneGenerator, PhaseStepsOncePerFrameAndWrapsPastTwoPi) {
  const double twoPi = 2 * std::numbers::pi;
  // 1000 Hz at 11025: the step is 0.5699 rad and the phase stays within (0, 2π].
  double phase = 0;
  const WAVEFORMATEX mono = TonePcmFormat(1, 11025, 8);
  for (int i = 0; i < 20000; ++i) {
    Generate(mono, 1000, 1, phase);
    ASSERT_GT(phase, 0);
    ASSERT_LE(phase, twoPi);
  }
  // Stereo advances by frames, not by samples: two frames step twice.
  double stereoPhase = 0;
  Generate(TonePcmFormat(2, 11025, 16), 1000, 8, stereoPhase);
  EXPECT_DOUBLE_EQ(stereoPhase, 2 * ((twoPi * 1000) / 11025));
  // Above the sample rate the step is more than 2π, and 2π comes off once per frame:
  // 400000 Hz at 11025 steps 227.96 rad, leaving 221.68.
  double fast = 0;
  Generate(mono, 400000, 1, fast);
  EXPECT_DOUBLE_EQ(fast, (twoPi * 400000) / 11025 - twoPi);
}

TEST(TonePcmFormat, FillsTheFieldsOfEveryChoice) {
  struct Row {
    unsigned channels, rate, bits;
    WORD blockAlign;
    DWORD bytesPerSecond;
  };
  const Row rows[] = {
      {1, 11025, 8, 1, 11025},    {2, 22050, 8, 2, 44100},     {2, 44100, 16, 4, 176400},
      {1, 48000, 20, 3, 144000},  {2, 32000, 20, 6, 192000},   {2, 96000, 24, 6, 576000},
      {1, 192000, 32, 4, 768000}, {2, 192000, 32, 8, 1536000},
  };
  for (const Row& row : rows) {
    const WAVEFORMATEX f = TonePcmFormat(row.channels, row.rate, row.bits);
    EXPECT_EQ(f.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(f.nChannels, row.channels);
    EXPECT_EQ(f.nSamplesPerSec, row.rate);
    EXPECT_EQ(f.wBitsPerSample, row.bits);
    EXPECT_EQ(f.nBlockAlign, row.blockAlign) << row.channels << "x" << row.bits;
    EXPECT_EQ(f.nAvgBytesPerSec, row.bytesPerSecond) << row.channels << "x" << row.bits;
    EXPECT_EQ(f.cbSize, 0);
  }
}

TEST(ToneLists, ItemsMapToTheirNumbers) {
  EXPECT_EQ(ToneBitsAt(0), 8u);
  EXPECT_EQ(ToneBitsAt(2), 20u);
  EXPECT_EQ(ToneBitsAt(4), 32u);
  EXPECT_EQ(ToneBitsAt(5), 0u);
  EXPECT_EQ(ToneRateAt(0), 11025u);
  EXPECT_EQ(ToneRateAt(3), 44100u);
  EXPECT_EQ(ToneRateAt(6), 192000u);
  EXPECT_EQ(ToneRateAt(-1), 0u);
  EXPECT_EQ(ToneChannelsAt(0), 1u);
  EXPECT_EQ(ToneChannelsAt(1), 2u);
  EXPECT_EQ(ToneChannelsAt(2), 0u);
}

}  // namespace
}  // namespace ohm
