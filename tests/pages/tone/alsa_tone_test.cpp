// The test-tone page through the real ALSA backend, on a machine without a sound card: an ALSA
// configuration of the test's own points "default" at the file plugin over the null device, so
// what the page plays lands in a raw file that the test reads back. The null device does not
// keep real time, so seconds of tone pass in milliseconds.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <thread>

#include "dialog/headless_host.h"
#include "pages/framed_page.h"
#include "pages/tone/system_tone_fixture.h"
#include "pages/tone/tone_generator.h"
#include "pages/tone/tone_page.h"
#include "pages/tone/tone_test_support.h"

namespace ohm {
namespace {

using namespace std::chrono_literals;
using Playback = CTonePage::Playback;
using Bytes = std::vector<std::uint8_t>;

class AlsaToneTest : public test::SystemToneTest {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "ohmbox-tone-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    output = dir / "out.raw";
  }
  void TearDown() override {
    SystemToneTest::TearDown();
    unsetenv("ALSA_CONFIG_PATH");
    snd_config_update_free_global();
    std::filesystem::remove_all(dir);
  }

  // ALSA reads only this file.
  void UseAlsaConfigText(const std::string& text) {
    const std::filesystem::path conf = dir / "asound.conf";
    std::ofstream(conf) << text << "\n";
    setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
    snd_config_update_free_global();  // forget any configuration read before
  }
  // "default" is whatever the test says.
  void UseAlsaConfig(const std::string& defaultPcm) {
    UseAlsaConfigText("pcm.!default " + defaultPcm);
  }
  void UseFileOutput() {
    UseAlsaConfig("{ type file slave.pcm { type null } file \"" + output.string() +
                  "\" format \"raw\" }");
  }

  std::filesystem::path dir;
};

TEST_F(AlsaToneTest, EightBitMonoAtElevenKilohertzBeginsWithTheKnownBytes) {
  UseFileOutput();
  OpenPage();
  Choose(0, 0, 0, "1000");
  PlayAndStop(4);
  const Bytes file = Output();
  ASSERT_GE(file.size(), 4u * 4096);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), (Bytes{127, 195, 242, 252, 223, 163, 92, 31}));
}

struct FormatCase {
  int bitsIndex, channelsIndex, rateIndex;
  unsigned hz;
};

class AlsaFormats : public AlsaToneTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(AlsaFormats, TheFileHoldsTheToneInWholeFramesAtTheChosenFrequency) {
  const FormatCase& c = GetParam();
  UseFileOutput();
  OpenPage();
  Choose(c.bitsIndex, c.channelsIndex, c.rateIndex, std::to_string(c.hz));
  PlayAndStop(24);

  const WAVEFORMATEX format = TonePcmFormat(ToneChannelsAt(c.channelsIndex),
                                            ToneRateAt(c.rateIndex), ToneBitsAt(c.bitsIndex));
  const Bytes file = Output();
  const std::size_t length = WholeFrameBytes(CTonePage::kBufferBytes, format.nBlockAlign);
  ASSERT_GE(file.size(), 16 * length);

  // The first two buffers, byte for byte as the generator made them.
  double phase = 0;
  Bytes expected(2 * length);
  FillTone(expected.data(), expected.size(), format, c.hz, phase);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), file.begin()));

  const test::DecodedPcm pcm = test::DecodePcm(file, format);
  EXPECT_TRUE(pcm.wholeFrames) << file.size() << " bytes";
  EXPECT_TRUE(pcm.lowBitsClear);
  const double amplitude = test::ToneAmplitude(format.wBitsPerSample);
  // A sine moves at most amplitude × step between frames: a seam between buffers where the
  // phase jumped would move further.
  const double step = 2 * std::numbers::pi * c.hz / format.nSamplesPerSec;
  const double largestMove = amplitude * step * 1.0001 + 2;
  std::int64_t highest = 0;
  std::int64_t lowest = 0;
  for (std::size_t i = 0; i < pcm.frames.size(); ++i) {
    const auto& frame = pcm.frames[i];
    for (std::int32_t sample : frame) ASSERT_EQ(sample, frame[0]) << "frame " << i;
    highest = std::max<std::int64_t>(highest, frame[0]);
    lowest = std::min<std::int64_t>(lowest, frame[0]);
    if (i > 0) {
      ASSERT_LE(std::abs(static_cast<double>(frame[0]) - pcm.frames[i - 1][0]), largestMove)
          << "frame " << i;
    }
  }
  EXPECT_GE(highest, 0.99 * amplitude);
  EXPECT_LE(lowest, -0.99 * amplitude);
  const double measured = test::ZeroCrossingFrequency(pcm, format.nSamplesPerSec);
  EXPECT_NEAR(measured, c.hz, 0.01 * c.hz);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, AlsaFormats,
    testing::Values(FormatCase{0, 1, 1, 1000},    // 8 bits stereo 22050
                    FormatCase{1, 0, 2, 440},     // 16 bits mono 32000
                    FormatCase{1, 1, 3, 1000},    // 16 bits stereo 44100
                    FormatCase{2, 0, 4, 440},     // 20 bits mono 48000: 1365 frames a buffer
                    FormatCase{2, 1, 4, 3000},    // 20 bits stereo 48000: 682 frames
                    FormatCase{3, 1, 5, 5000},    // 24 bits stereo 96000
                    FormatCase{4, 0, 6, 12345},   // 32 bits mono 192000
                    FormatCase{4, 1, 6, 20000}),  // 32 bits stereo 192000
    [](const testing::TestParamInfo<FormatCase>& info) {
      const FormatCase& c = info.param;
      return "Bits" + std::to_string(ToneBitsAt(c.bitsIndex)) + "Channels" +
             std::to_string(ToneChannelsAt(c.channelsIndex)) + "Rate" +
             std::to_string(ToneRateAt(c.rateIndex));
    });

TEST_F(AlsaToneTest, NoSoundDeviceMeansCannotOpenAndNothingOnStandardError) {
  // A machine with no "default" at all, where ALSA would say "Unknown PCM default", and one
  // whose "default" names a card that is not there.
  for (const char* config : {"# no sound devices", "pcm.!default { type hw card 7 device 0 }"}) {
    SCOPED_TRACE(config);
    UseAlsaConfigText(config);
    OpenPage();
    host.messages.clear();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(page->UserClick(CTonePage::IDC_START));
    host.DeliverPosted();
    const std::string noise = testing::internal::GetCapturedStderr();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "无法打开设备");
    EXPECT_EQ(page->GetPlayback(), Playback::Closed);
    EXPECT_FALSE(host.HasPosted());
    EXPECT_EQ(noise, "");
  }
}

TEST_F(AlsaToneTest, ADeviceThatRefusesTheChannelCountCannotBeOpened) {
  // A one-channel device: two channels are refused, not mixed down.
  UseAlsaConfig(
      "{ type multi slaves.a { pcm { type null } channels 1 } "
      "bindings.0 { slave a channel 0 } }");
  OpenPage();
  Choose(1, 1, 3, "1000");
  ASSERT_TRUE(page->UserClick(CTonePage::IDC_START));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "无法打开设备");
  EXPECT_EQ(page->GetPlayback(), Playback::Closed);
  host.messages.clear();
  Choose(1, 0, 3, "1000");
  PlayAndStop(8);
}

TEST_F(AlsaToneTest, TonesStartAndStopOverAndOver) {
  UseFileOutput();
  OpenPage();
  Choose(1, 1, 6, "1000");
  for (int i = 0; i < 50; ++i) {
    PlayAndStop(2 + i % 3);
    ASSERT_FALSE(HasFatalFailure()) << "round " << i;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(AlsaToneTest, ClosingTheWindowWhileATonePlaysStopsTheDevice) {
  UseFileOutput();
  OpenPage();
  Choose(0, 0, 0, "1000");
  ASSERT_TRUE(page->UserClick(CTonePage::IDC_START));
  ASSERT_TRUE(DeliverUntil([&] { return host.done >= 3; }));
  window.reset();  // the writer thread is stopped and joined on the way
  EXPECT_FALSE(host.HasPosted());
  // The device is free again for the next window.
  OpenPage();
  PlayAndStop(2);
}

}  // namespace
}  // namespace ohm
