// The wave-out device layer on the in-memory backend: what it accepts, the order of its
// notifications, and what reset and close do with queued buffers.
#include "audio/wave_out.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio/memory_backend.h"
#include "dialog/dialog.h"
#include "dialog/headless_host.h"

namespace ohm {
namespace {

// Drives the waveOut calls against a MemoryBackend and compares the resulting window messages,
// header flags, return codes and backend counters. A Listener is passed as the callback window, so
// a notification goes from the device into the headless host's posted queue and reaches
// OnWindowMessage, which appends it to received. The tests therefore call Deliver before they look
// at received. The headers h1 to h3 live in the fixture and stay in place while the device holds
// pointers to them. The normal order is open, prepare, write, reset, close, and several tests
// leave that order to see which error code comes back.
struct Notification {
  unsigned message;
  HWAVEOUT device;
  WAVEHDR* header;
  DWORD flags;  // the header's flags when the notification arrived
  friend bool operator==(const Notification&, const Notification&) = default;
};

// A window that writes down every device notification it gets.
class Listener : public CDialog {
 public:
  Listener() : CDialog(Template()) {}
  bool OnWindowMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    auto* header = reinterpret_cast<WAVEHDR*>(lParam);
    // Open and close notifications carry no header, so lParam is checked for null before the flags
    // are read. The flags are copied because the same header changes later: h1 ends with WHDR_DONE
    // alone once it is unprepared.
    received.push_back(Notification{message, reinterpret_cast<HWAVEOUT>(wParam), header,
                                    header != nullptr ? header->dwFlags : 0});
    return true;
  }
  std::vector<Notification> received;

 private:
  static const DialogTemplate& Template() {
    // A function-local static, because the base class constructor receives this reference before
    // the members of Listener exist, and later listeners share the same object.
    static const DialogTemplate t;
    return t;
  }
};

// Takes the block alignment as given instead of deriving it from channels and bits, so a test can
// build a format whose parts disagree, such as 20 bits in 2 bytes. The byte rate does follow from
// it: 44100 frames of 4 bytes give 176400.
WAVEFORMATEX Pcm(WORD channels, DWORD rate, WORD bits, WORD blockAlign) {
  WAVEFORMATEX f;
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = channels;
  f.nSamplesPerSec = rate;
  f.wBitsPerSample = bits;
  f.nBlockAlign = blockAlign;
  f.nAvgBytesPerSec = rate * blockAlign;
  return f;
}

class WaveOutTest : public testing::Test {
 protected:
  // Checks with EXPECT because ASSERT macros need a function returning void. After a failed open
  // the test continues with whatever handle the call left behind.
  HWAVEOUT Open(const WAVEFORMATEX& format) {
    HWAVEOUT device = nullptr;
    EXPECT_EQ(waveOutOpen(&device, WAVE_MAPPER, &format, &window, 0, CALLBACK_WINDOW),
              MMSYSERR_NOERROR);
    return device;
  }
  // Clears the header first, so flags from an earlier use are gone. The header keeps a raw pointer
  // into data, so the vector must not be resized or destroyed while the buffer is queued.
  void Prepare(HWAVEOUT device, WAVEHDR& header, std::vector<char>& data) {
    header = WAVEHDR{};
    header.lpData = data.data();
    header.dwBufferLength = static_cast<DWORD>(data.size());
    ASSERT_EQ(waveOutPrepareHeader(device, &header, sizeof header), MMSYSERR_NOERROR);
  }
  void Deliver() { host.DeliverPosted(); }

  // The backend and the host are declared before the window, so both exist when it is built and
  // are destroyed after it.
  audio::MemoryBackend backend;
  HeadlessHost host;
  Listener window;
  std::vector<char> data1 = std::vector<char>(64, 1);
  std::vector<char> data2 = std::vector<char>(64, 2);
  std::vector<char> data3 = std::vector<char>(64, 3);
  WAVEHDR h1, h2, h3;
};

TEST_F(WaveOutTest, OpenIsAnnouncedLaterAndEveryBufferComesBackInOrder) {
  const HWAVEOUT device = Open(Pcm(2, 44100, 16, 4));
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(window.received.empty()) << "the open notification is posted, not sent";
  Deliver();
  ASSERT_EQ(window.received, (std::vector<Notification>{{MM_WOM_OPEN, device, nullptr, 0}}));

  Prepare(device, h1, data1);
  Prepare(device, h2, data2);
  Prepare(device, h3, data3);
  ASSERT_EQ(waveOutWrite(device, &h1, sizeof h1), MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutWrite(device, &h2, sizeof h2), MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutWrite(device, &h3, sizeof h3), MMSYSERR_NOERROR);
  // Writing adds the queue flag and leaves the prepared flag in place.
  EXPECT_EQ(h2.dwFlags, WHDR_PREPARED | WHDR_INQUEUE);
  EXPECT_EQ(backend.Queued(), 3u);

  // One buffer played: only it comes back, marked done and out of the queue.
  EXPECT_EQ(backend.Play(1), 1);
  Deliver();
  // By the time a done notification is delivered the queue flag has been cleared; the prepared
  // flag stays until waveOutUnprepareHeader.
  const DWORD done = WHDR_PREPARED | WHDR_DONE;
  ASSERT_EQ(window.received.size(), 2u);
  EXPECT_EQ(window.received[1], (Notification{MM_WOM_DONE, device, &h1, done}));

  // A reset hands back the rest at once, oldest first, then the device may close.
  EXPECT_EQ(waveOutClose(device), WAVERR_STILLPLAYING) << "buffers are still queued";
  // The refused close left the device open, so the same handle still works here. The two unplayed
  // buffers, h2 and h3, leave the queue.
  ASSERT_EQ(waveOutReset(device), MMSYSERR_NOERROR);
  EXPECT_EQ(backend.Queued(), 0u);
  ASSERT_EQ(waveOutClose(device), MMSYSERR_NOERROR);
  // One delivery after the close brings everything still posted, in posting order: both done
  // notifications come before the close, even though the device is already gone.
  Deliver();
  EXPECT_EQ(window.received, (std::vector<Notification>{{MM_WOM_OPEN, device, nullptr, 0},
                                                        {MM_WOM_DONE, device, &h1, done},
                                                        {MM_WOM_DONE, device, &h2, done},
                                                        {MM_WOM_DONE, device, &h3, done},
                                                        {MM_WOM_CLOSE, device, nullptr, 0}}));
  EXPECT_EQ(backend.OpenDevices(), 0);

  // The handle is gone for good; the headers can still be released.
  EXPECT_EQ(waveOutWrite(device, &h1, sizeof h1), MMSYSERR_INVALHANDLE);
  EXPECT_EQ(waveOutReset(device), MMSYSERR_INVALHANDLE);
  EXPECT_EQ(waveOutClose(device), MMSYSERR_INVALHANDLE);
  EXPECT_EQ(waveOutUnprepareHeader(device, &h1, sizeof h1), MMSYSERR_NOERROR);
  // Unpreparing removes the prepared bit and nothing else, so the done bit remains.
  EXPECT_EQ(h1.dwFlags, WHDR_DONE);
}

TEST_F(WaveOutTest, TheBackendRecordsTheFormatAndWhatWasWritten) {
  // A 20-bit sample occupies a 3-byte container, so a mono frame is 3 bytes and the six bytes
  // written below are two whole frames.
  const WAVEFORMATEX format = Pcm(1, 48000, 20, 3);
  const HWAVEOUT device = Open(format);
  std::vector<char> frames = {1, 2, 3, 4, 5, 6};
  Prepare(device, h1, frames);
  ASSERT_EQ(waveOutWrite(device, &h1, sizeof h1), MMSYSERR_NOERROR);
  frames[0] = 9;  // the record keeps the buffer as it was written
  ASSERT_EQ(backend.Openings().size(), 1u);
  EXPECT_EQ(backend.Openings()[0].wBitsPerSample, 20);
  EXPECT_EQ(backend.Openings()[0].nBlockAlign, 3);
  EXPECT_EQ(backend.Written(), (std::vector<std::vector<std::uint8_t>>{{1, 2, 3, 4, 5, 6}}));
  // The buffer was never played, so closing without this reset would return WAVERR_STILLPLAYING.
  waveOutReset(device);
  waveOutClose(device);
}

TEST_F(WaveOutTest, AWriteMustBeAPreparedWholeNumberOfFramesNotYetQueued) {
  // Two channels of 3 bytes make a 6-byte frame, so 60 bytes are exactly ten frames.
  const HWAVEOUT device = Open(Pcm(2, 44100, 24, 6));
  h1 = WAVEHDR{};
  h1.lpData = data1.data();
  h1.dwBufferLength = 60;
  EXPECT_EQ(waveOutWrite(device, &h1, sizeof h1), WAVERR_UNPREPARED);
  ASSERT_EQ(waveOutPrepareHeader(device, &h1, sizeof h1), MMSYSERR_NOERROR);
  h1.dwBufferLength = 64;  // 10 frames of 6 bytes and a torn one
  EXPECT_EQ(waveOutWrite(device, &h1, sizeof h1), MMSYSERR_INVALPARAM);
  h1.dwBufferLength = 0;
  EXPECT_EQ(waveOutWrite(device, &h1, sizeof h1), MMSYSERR_INVALPARAM);
  // The refused writes left the header prepared and unqueued, so restoring the length is enough
  // and no second prepare is needed.
  h1.dwBufferLength = 60;
  EXPECT_EQ(waveOutWrite(device, &h1, sizeof h1), MMSYSERR_NOERROR);
  // While a header is queued it can be neither written again, nor unprepared, nor prepared anew.
  EXPECT_EQ(waveOutWrite(device, &h1, sizeof h1), WAVERR_STILLPLAYING);
  EXPECT_EQ(waveOutUnprepareHeader(device, &h1, sizeof h1), WAVERR_STILLPLAYING);
  EXPECT_EQ(waveOutPrepareHeader(device, &h1, sizeof h1), WAVERR_STILLPLAYING);
  // Of the five write attempts only the accepted one is recorded.
  EXPECT_EQ(backend.Written().size(), 1u);
  waveOutReset(device);
  EXPECT_EQ(waveOutUnprepareHeader(device, &h1, sizeof h1), MMSYSERR_NOERROR);
  waveOutClose(device);
}

TEST_F(WaveOutTest, OpenRefusesWhatIsNotAConsistentPcmFormat) {
  struct Row {
    const char* what;
    WAVEFORMATEX format;
  };
  WAVEFORMATEX wrongTag = Pcm(1, 11025, 8, 1);
  wrongTag.wFormatTag = 3;
  WAVEFORMATEX wrongRate = Pcm(2, 44100, 16, 4);
  // A 4-byte frame at this rate needs 176400 bytes per second, so 88200 contradicts the block
  // alignment.
  wrongRate.nAvgBytesPerSec = 44100 * 2;
  WAVEFORMATEX extra = Pcm(1, 11025, 8, 1);
  extra.cbSize = 22;
  const Row rows[] = {
      {"not PCM", wrongTag},
      {"byte rate of another frame", wrongRate},
      {"extra bytes", extra},
      {"20 bits in 20/8 = 2 bytes", Pcm(1, 48000, 20, 2)},
      {"20 bits stereo in 5 bytes", Pcm(2, 48000, 20, 5)},
      {"12 bits", Pcm(1, 48000, 12, 2)},
      {"no channels", Pcm(0, 48000, 16, 0)},
      {"no rate", Pcm(1, 0, 16, 2)},
  };
  for (const Row& row : rows) {
    // Starts from a non-null value so that the null check below proves the failed open cleared the
    // handle.
    HWAVEOUT device = reinterpret_cast<HWAVEOUT>(1);
    EXPECT_EQ(waveOutOpen(&device, WAVE_MAPPER, &row.format, &window, 0, CALLBACK_WINDOW),
              WAVERR_BADFORMAT)
        << row.what;
    EXPECT_EQ(device, nullptr) << row.what;
  }
  HWAVEOUT device = nullptr;
  // With a valid format, each refusal below can only come from the one argument that is wrong: the
  // device number, the missing callback flag or the null window.
  const WAVEFORMATEX good = Pcm(1, 11025, 8, 1);
  EXPECT_EQ(waveOutOpen(&device, 0, &good, &window, 0, CALLBACK_WINDOW), MMSYSERR_BADDEVICEID);
  EXPECT_EQ(waveOutOpen(&device, WAVE_MAPPER, &good, &window, 0, 0), MMSYSERR_INVALFLAG);
  EXPECT_EQ(waveOutOpen(&device, WAVE_MAPPER, &good, nullptr, 0, CALLBACK_WINDOW),
            MMSYSERR_INVALPARAM);
  // The refused requests never reached the backend as openings, and no open notification was
  // posted for them.
  EXPECT_TRUE(backend.Openings().empty());
  EXPECT_FALSE(host.HasPosted());
}

TEST_F(WaveOutTest, ARefusingDeviceLeavesNothingOpen) {
  for (MMRESULT refusal : {WAVERR_BADFORMAT, MMSYSERR_ALLOCATED, MMSYSERR_NODRIVER}) {
    backend.RefuseOpen(refusal);
    HWAVEOUT device = nullptr;
    // This format is consistent, so the error is the backend's own refusal, passed through
    // unchanged.
    const WAVEFORMATEX format = Pcm(1, 11025, 8, 1);
    EXPECT_EQ(waveOutOpen(&device, WAVE_MAPPER, &format, &window, 0, CALLBACK_WINDOW), refusal);
    EXPECT_EQ(device, nullptr);
  }
  EXPECT_EQ(backend.OpenDevices(), 0);
  EXPECT_FALSE(host.HasPosted());
}

TEST_F(WaveOutTest, HandlesAreNotReused) {
  const HWAVEOUT first = Open(Pcm(1, 11025, 8, 1));
  ASSERT_EQ(waveOutClose(first), MMSYSERR_NOERROR);
  const HWAVEOUT second = Open(Pcm(1, 11025, 8, 1));
  EXPECT_NE(first, second);
  // If the second open had been given the old handle value, this stale close would shut the new
  // device.
  EXPECT_EQ(waveOutClose(first), MMSYSERR_INVALHANDLE);
  EXPECT_EQ(waveOutClose(second), MMSYSERR_NOERROR);
}

}  // namespace
}  // namespace ohm
