// The test-tone page through the real winmm backend. Where the sound goes is set up outside
// the program, before it starts: under Wine, whose ALSA driver plays into the ALSA
// configuration of the environment, scripts/test-win32.sh points that configuration either at
// the file plugin over the null device (the tone lands in a raw file) or at no device at all,
// and says which through OHMBOX_WINMM_OUTPUT:
//   a file path   what is played lands in that file, which the test reads back
//   "none"        there is no output device
// Without the variable (a real Windows machine) the tests that need one of the two are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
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

std::string OutputSetting() {
  const char* value = std::getenv("OHMBOX_WINMM_OUTPUT");
  return value != nullptr ? value : "";
}

class WinmmToneTest : public test::SystemToneTest {
 protected:
  // The capture file, emptied; false when the sound goes elsewhere.
  bool UseFileOutput() {
    const std::string setting = OutputSetting();
    if (setting.empty() || setting == "none") return false;
    output = setting;
    std::ofstream(output, std::ios::binary | std::ios::trunc).flush();
    return true;
  }
};

// The first buffers are queued together when the device opens, so they reach the output
// back to back, exactly as the generator made them. Under Wine this holds for buffers that last
// longer than its mixing period of about 10 ms (Wine plays silence where a buffer ends early in
// a period, and later where a refill comes late), and for the formats its driver takes as they
// are; deeper samples and higher rates go through Wine's format converter (see below).
struct FormatCase {
  int bitsIndex, channelsIndex, rateIndex;
  unsigned hz;
};

class WinmmFormats : public WinmmToneTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(WinmmFormats, TheFirstTwoBuffersArriveAsTheGeneratorMadeThem) {
  const FormatCase& c = GetParam();
  if (!UseFileOutput()) GTEST_SKIP() << "no capture file set up";
  OpenPage();
  Choose(c.bitsIndex, c.channelsIndex, c.rateIndex, std::to_string(c.hz));
  const double phaseBefore = page->Phase();
  PlayAndStop(4);

  const WAVEFORMATEX format = TonePcmFormat(ToneChannelsAt(c.channelsIndex),
                                            ToneRateAt(c.rateIndex), ToneBitsAt(c.bitsIndex));
  const std::size_t length = WholeFrameBytes(CTonePage::kBufferBytes, format.nBlockAlign);
  double phase = phaseBefore;
  Bytes expected(2 * length);
  FillTone(expected.data(), expected.size(), format, c.hz, phase);
  const Bytes file = Output();
  ASSERT_GE(file.size(), expected.size());
  const auto mismatch = std::mismatch(expected.begin(), expected.end(), file.begin());
  EXPECT_EQ(mismatch.first, expected.end())
      << "byte " << (mismatch.first - expected.begin()) << " of " << file.size() << ": "
      << int(*mismatch.second) << " instead of " << int(*mismatch.first);
  const test::DecodedPcm pcm = test::DecodePcm(file, format);
  EXPECT_TRUE(pcm.wholeFrames) << file.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Choices, WinmmFormats,
                         testing::Values(FormatCase{0, 0, 0, 1000},  // 8 bits mono 11025: 371 ms
                                         FormatCase{0, 1, 1, 1000},  // 8 bits stereo 22050: 93 ms
                                         FormatCase{1, 0, 2, 440},   // 16 bits mono 32000: 64 ms
                                         FormatCase{1, 1, 3, 440}),  // 16 bits stereo 44100: 23 ms
                         [](const testing::TestParamInfo<FormatCase>& info) {
                           const FormatCase& c = info.param;
                           return "Bits" + std::to_string(ToneBitsAt(c.bitsIndex)) + "Channels" +
                                  std::to_string(ToneChannelsAt(c.channelsIndex)) + "Rate" +
                                  std::to_string(ToneRateAt(c.rateIndex));
                         });

// Deep samples travel in the extensible format (20 bits in a 24-bit container); the device
// takes them, plays and hands every buffer back.
TEST_F(WinmmToneTest, DeepSamplesOpenPlayAndComeBack) {
  if (!UseFileOutput()) GTEST_SKIP() << "no capture file set up";
  OpenPage();
  for (const FormatCase& c :
       {FormatCase{2, 0, 4, 440}, FormatCase{2, 1, 4, 3000}, FormatCase{3, 1, 5, 5000},
        FormatCase{4, 0, 6, 12345}, FormatCase{4, 1, 6, 20000}}) {
    SCOPED_TRACE(ToneBitsAt(c.bitsIndex));
    Choose(c.bitsIndex, c.channelsIndex, c.rateIndex, std::to_string(c.hz));
    PlayAndStop(6);
    ASSERT_FALSE(HasFatalFailure());
  }
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(Output().empty());
}

TEST_F(WinmmToneTest, FromProgramStartEightBitMonoBeginsWithTheKnownBytes) {
  if (!UseFileOutput()) GTEST_SKIP() << "no capture file set up";
  OpenPage();
  ASSERT_EQ(page->Phase(), 0.0);
  Choose(0, 0, 0, "1000");
  PlayAndStop(3);
  const Bytes file = Output();
  ASSERT_GE(file.size(), 8u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), (Bytes{127, 195, 242, 252, 223, 163, 92, 31}));
}

TEST_F(WinmmToneTest, NoSoundDeviceMeansCannotOpen) {
  if (OutputSetting() != "none") GTEST_SKIP() << "a sound device is set up";
  OpenPage();
  ASSERT_TRUE(page->UserClick(CTonePage::IDC_START));
  host.DeliverPosted();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "无法打开设备");
  EXPECT_EQ(page->GetPlayback(), Playback::Closed);
  EXPECT_FALSE(host.HasPosted());
}

TEST_F(WinmmToneTest, TonesStartAndStopOverAndOver) {
  if (!UseFileOutput()) GTEST_SKIP() << "no capture file set up";
  OpenPage();
  Choose(1, 1, 6, "1000");
  for (int i = 0; i < 20; ++i) {
    PlayAndStop(2 + i % 3);
    ASSERT_FALSE(HasFatalFailure()) << "round " << i;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(WinmmToneTest, ClosingTheWindowWhileATonePlaysStopsTheDevice) {
  if (!UseFileOutput()) GTEST_SKIP() << "no capture file set up";
  OpenPage();
  Choose(0, 0, 0, "1000");
  ASSERT_TRUE(page->UserClick(CTonePage::IDC_START));
  ASSERT_TRUE(DeliverUntil([&] { return host.done >= 3; }));
  window.reset();  // the device is reset, closed and its watcher joined on the way
  EXPECT_FALSE(host.HasPosted());
  // The device is free again for the next window.
  OpenPage();
  PlayAndStop(2);
}

}  // namespace
}  // namespace ohm
