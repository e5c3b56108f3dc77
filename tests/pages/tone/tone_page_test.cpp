// The test-tone page on the in-memory device: its playback states, the double buffering, the
// frequency and phase across tones, and what a failure leaves behind.
#include "pages/tone/tone_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "audio/memory_backend.h"
#include "dialog/headless_host.h"
#include "pages/framed_page.h"
#include "pages/tone/tone_generator.h"
#include "pages/tone/tone_test_support.h"

namespace ohm {
namespace {

using Playback = CTonePage::Playback;
using Bytes = std::vector<std::uint8_t>;

// The bytes of `buffers` consecutive 4096-byte buffers of one uninterrupted tone.
std::vector<Bytes> ContinuousTone(const WAVEFORMATEX& format, double hz, int buffers,
                                  double& phase) {
  std::vector<Bytes> out;
  const std::size_t length = WholeFrameBytes(CTonePage::kBufferBytes, format.nBlockAlign);
  for (int i = 0; i < buffers; ++i) {
    out.emplace_back(length);
    FillTone(out.back().data(), length, format, hz, phase);
  }
  return out;
}

class TonePageTest : public testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<test::FramedPage<CTonePage>>();
    page = &window->page();
    page->SetPlaybackMemory(memory.Make());
  }

  void Start(const char* hz) {
    ASSERT_TRUE(page->UserSetText(CTonePage::IDC_FREQUENCY, hz));
    ASSERT_TRUE(page->UserClick(CTonePage::IDC_START));
  }
  void Stop() { ASSERT_TRUE(page->UserClick(CTonePage::IDC_STOP)); }
  void Deliver() { host.DeliverPosted(); }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const RecordedMessage& m : host.messages) texts.push_back(m.text);
    return texts;
  }

  audio::MemoryBackend device;
  HeadlessHost host;
  test::CountingMemory memory;
  std::unique_ptr<test::FramedPage<CTonePage>> window;
  CTonePage* page = nullptr;
};

TEST_F(TonePageTest, GoesFromClosedThroughOpeningPlayingAndStoppingBackToClosed) {
  EXPECT_EQ(page->GetPlayback(), Playback::Closed);
  Start("1000");
  // Opening: the device and both headers are there, nothing is queued before the device has
  // announced itself.
  EXPECT_EQ(page->GetPlayback(), Playback::Opening);
  EXPECT_EQ(memory.held, 4);
  ASSERT_EQ(device.Openings().size(), 1u);
  EXPECT_TRUE(device.Written().empty());
  const WAVEFORMATEX f = device.Openings()[0];
  EXPECT_EQ(f.wFormatTag, 1);
  EXPECT_EQ(f.nChannels, 1);
  EXPECT_EQ(f.nSamplesPerSec, 11025u);
  EXPECT_EQ(f.wBitsPerSample, 8);
  EXPECT_EQ(f.nBlockAlign, 1);
  EXPECT_EQ(f.nAvgBytesPerSec, 11025u);
  EXPECT_EQ(f.cbSize, 0);

  Deliver();
  EXPECT_EQ(page->GetPlayback(), Playback::Playing);
  ASSERT_EQ(device.Written().size(), 2u);
  EXPECT_EQ(device.Queued(), 2u);
  const Bytes written = device.Written()[0];
  const Bytes first(written.begin(), written.begin() + 8);
  EXPECT_EQ(first, (Bytes{127, 195, 242, 252, 223, 163, 92, 31}));

  // Every buffer that comes back is refilled and queued again, the tone running on.
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(device.Play(1), 1);
    Deliver();
    EXPECT_EQ(device.Queued(), 2u);
  }
  double phase = 0;
  EXPECT_EQ(device.Written(), ContinuousTone(f, 1000, 7, phase));
  EXPECT_EQ(page->Phase(), phase);

  Stop();
  EXPECT_EQ(page->GetPlayback(), Playback::Stopping);
  EXPECT_EQ(device.Queued(), 0u) << "a stop returns every queued buffer at once";
  Deliver();
  EXPECT_EQ(page->GetPlayback(), Playback::Closed);
  EXPECT_EQ(device.OpenDevices(), 0);
  EXPECT_EQ(device.Written().size(), 7u) << "returned buffers are not refilled after a stop";
  EXPECT_EQ(memory.held, 0);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TonePageTest, StartWhilePlayingOnlyChangesTheFrequencyFromTheNextRefill) {
  Start("1000");
  Deliver();
  // New lists and a new frequency while the tone plays.
  ASSERT_TRUE(page->UserSelect(CTonePage::IDC_BITS, 1));
  ASSERT_TRUE(page->UserSelect(CTonePage::IDC_CHANNELS, 1));
  ASSERT_TRUE(page->UserSelect(CTonePage::IDC_RATE, 3));
  Start("2000");
  Deliver();
  EXPECT_EQ(page->GetPlayback(), Playback::Playing);
  EXPECT_EQ(page->GeneratorFrequency(), 2000u);
  EXPECT_EQ(device.Openings().size(), 1u) << "no second device";
  EXPECT_EQ(device.Written().size(), 2u) << "the queued buffers keep the old tone";
  device.Play(2);
  Deliver();

  // Buffers 3 and 4 already carry 2000 Hz, still in the format of the opening (8 bits mono at
  // 11025), and the phase runs on without a jump.
  const WAVEFORMATEX f = device.Openings()[0];
  double phase = 0;
  std::vector<Bytes> expected = ContinuousTone(f, 1000, 2, phase);
  for (Bytes& b : ContinuousTone(f, 2000, 2, phase)) expected.push_back(std::move(b));
  EXPECT_EQ(device.Written(), expected);
  EXPECT_EQ(f.wBitsPerSample, 8);

  // The lists count from the next start after the device has closed.
  Stop();
  Deliver();
  Start("2000");
  ASSERT_EQ(device.Openings().size(), 2u);
  EXPECT_EQ(device.Openings()[1].wBitsPerSample, 16);
  EXPECT_EQ(device.Openings()[1].nChannels, 2);
  EXPECT_EQ(device.Openings()[1].nSamplesPerSec, 44100u);
  Stop();
  Deliver();
}

TEST_F(TonePageTest, StopWithNoDeviceDoesNothing) {
  Stop();
  Deliver();
  EXPECT_EQ(page->GetPlayback(), Playback::Closed);
  EXPECT_TRUE(device.Openings().empty());
  EXPECT_FALSE(host.HasPosted());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(memory.allocations, 0);
  // The next tone starts and keeps playing: the stop left nothing pending.
  Start("440");
  Deliver();
  device.Play(1);
  Deliver();
  EXPECT_EQ(page->GetPlayback(), Playback::Playing);
  EXPECT_EQ(device.Written().size(), 3u);
}

TEST_F(TonePageTest, ANewToneContinuesThePhaseWhereTheLastOneStopped) {
  Start("1000");
  Deliver();
  Stop();
  Deliver();
  const double stoppedAt = page->Phase();
  EXPECT_NE(stoppedAt, 0);
  Start("1000");
  Deliver();
  const WAVEFORMATEX f = device.Openings()[0];
  double phase = 0;
  // The two buffers handed back by the stop were not refilled, so the second tone's first
  // buffer is the third of one uninterrupted tone.
  EXPECT_EQ(device.Written(), ContinuousTone(f, 1000, 4, phase));
  EXPECT_NE(device.Written()[2], device.Written()[0]);
  Stop();
  Deliver();
}

TEST_F(TonePageTest, HidingThePageLeavesTheTonePlaying) {
  Start("1000");
  Deliver();
  page->ShowWindow(SW_HIDE);
  device.Play(1);
  Deliver();
  EXPECT_EQ(page->GetPlayback(), Playback::Playing);
  EXPECT_EQ(device.Written().size(), 3u);
}

TEST_F(TonePageTest, AFailedAllocationLeavesNothingAllocatedAndTheDeviceClosed) {
  // The headers and buffers are taken one after the other: fail each of the four in turn.
  for (int failing = 0; failing < 4; ++failing) {
    memory.failAt = memory.allocations + failing;
    Start("1000");
    EXPECT_EQ(Messages().back(), "无法初始化缓冲") << failing;
    EXPECT_EQ(memory.held, 0) << failing;
    EXPECT_EQ(page->GetPlayback(), Playback::Closed) << failing;
  }
  EXPECT_EQ(Messages().size(), 4u);
  EXPECT_TRUE(device.Openings().empty());
  EXPECT_FALSE(host.HasPosted());
  memory.failAt = -1;
  Start("1000");
  Deliver();
  EXPECT_EQ(page->GetPlayback(), Playback::Playing);
}

TEST_F(TonePageTest, ARefusedOpenLeavesNothingAllocatedAndTheDeviceClosed) {
  for (MMRESULT refusal : {WAVERR_BADFORMAT, MMSYSERR_ALLOCATED, MMSYSERR_NODRIVER}) {
    device.RefuseOpen(refusal);
    Start("1000");
    EXPECT_EQ(Messages().back(), "无法打开设备");
    EXPECT_EQ(memory.held, 0);
    EXPECT_EQ(page->GetPlayback(), Playback::Closed);
  }
  EXPECT_FALSE(host.HasPosted());
  device.RefuseOpen(MMSYSERR_NOERROR);
  Start("1000");
  Deliver();
  EXPECT_EQ(page->GetPlayback(), Playback::Playing);
}

TEST_F(TonePageTest, AThousandTonesLeaveNothingBehind) {
  for (int i = 0; i < 1000; ++i) {
    Start(i % 2 ? "1000" : "400000");
    Deliver();
    ASSERT_EQ(page->GetPlayback(), Playback::Playing) << i;
    Stop();
    Deliver();
    ASSERT_EQ(page->GetPlayback(), Playback::Closed) << i;
  }
  EXPECT_EQ(memory.held, 0);
  EXPECT_EQ(memory.allocations, 4000);
  EXPECT_EQ(device.OpenDevices(), 0);
  EXPECT_EQ(device.Written().size(), 2000u);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TonePageTest, AStopBeforeTheDeviceAnnouncedItselfEndsWithTheTwoBuffersItQueues) {
  Start("1000");
  Stop();
  EXPECT_EQ(page->GetPlayback(), Playback::Stopping);
  Deliver();
  // The open notification still queues both buffers; the first that comes back closes.
  EXPECT_EQ(device.Written().size(), 2u);
  device.Play(1);
  Deliver();
  EXPECT_EQ(page->GetPlayback(), Playback::Stopping) << "a buffer is still queued";
  device.Play(1);
  Deliver();
  EXPECT_EQ(page->GetPlayback(), Playback::Closed);
  EXPECT_EQ(memory.held, 0);
}

TEST_F(TonePageTest, ClosingTheWindowWhileATonePlaysReleasesEverything) {
  Start("1000");
  Deliver();
  device.Play(1);  // a notification is on its way when the window goes
  ASSERT_TRUE(host.HasPosted());
  window.reset();
  EXPECT_EQ(device.OpenDevices(), 0);
  EXPECT_EQ(memory.held, 0);
  EXPECT_FALSE(host.HasPosted()) << "nothing may be delivered to the destroyed page";
}

TEST_F(TonePageTest, FrequencyBoundsAndRejectedText) {
  struct Row {
    const char* text;
    std::optional<std::uint32_t> plays;  // the generator frequency of the tone, if one starts
    std::vector<std::string> messages;
  };
  const Row rows[] = {
      {"1", 1, {}},
      {"400000", 400000, {}},
      {"0", std::nullopt, {"输入参数为1~400000之间整数"}},
      {"400001", std::nullopt, {"输入参数为1~400000之间整数"}},
      // The framework refuses the text and keeps the previous value (1 Hz), with which the
      // start goes on.
      {"-5", 1, {"请输入一个正整数。"}},
      {"4294967296", 1, {"请输入一个正整数。"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    window.reset();
    host.messages.clear();
    memory = test::CountingMemory{};
    window = std::make_unique<test::FramedPage<CTonePage>>();
    page = &window->page();
    page->SetPlaybackMemory(memory.Make());
    const std::size_t openings = device.Openings().size();
    Start(row.text);
    Deliver();
    EXPECT_EQ(Messages(), row.messages);
    if (row.plays) {
      EXPECT_EQ(page->GetPlayback(), Playback::Playing);
      EXPECT_EQ(page->GeneratorFrequency(), *row.plays);
      EXPECT_EQ(device.Openings().size(), openings + 1);
    } else {
      EXPECT_EQ(page->GetPlayback(), Playback::Closed);
      EXPECT_EQ(device.Openings().size(), openings);
      EXPECT_EQ(memory.allocations, 0);
    }
  }
}

}  // namespace
}  // namespace ohm
