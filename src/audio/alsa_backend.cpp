// The sound card through ALSA. Each open device owns a PCM on "default" (which a desktop
// routes to PulseAudio or PipeWire, a bare system through dmix to the card) and a writer
// thread that feeds it the queued buffers, front first.
//
// A buffer counts as played, and goes back to the window, once the PCM's ring buffer has taken
// all of it: from then on the program may refill it. The ring holds about 100 ms, so the tone
// stays seamless while the user-interface thread is busy for a moment, and a new frequency is
// heard after the ring and at most the two buffers in flight.
//
// All ALSA calls on an open PCM happen on its writer thread; the user-interface thread only
// asks (reset, close) and waits for the answer. The PCM is non-blocking and the thread waits
// in poll() on the PCM and on an eventfd, so a request never waits for the card.
#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "audio/wave_backend.h"

namespace ohm::audio {
namespace {

// ALSA writes its complaints to standard error unless told otherwise ("Unknown PCM default" on
// a machine without sound). The program reports a refusal its own way and logs nothing.
void DiscardAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  static std::once_flag once;
  std::call_once(once, [] { snd_lib_error_set_handler(&DiscardAlsaError); });
}

// How ALSA names the sample layout of a format. A 20-bit sample sits in the upper 20 bits of
// three bytes, which makes it a 24-bit sample whose lowest four bits are zero.
snd_pcm_format_t AlsaFormat(const WAVEFORMATEX& format) {
  switch (format.wBitsPerSample) {
    case 8:
      return SND_PCM_FORMAT_U8;
    case 16:
      return SND_PCM_FORMAT_S16_LE;
    case 20:
    case 24:
      return SND_PCM_FORMAT_S24_3LE;
    case 32:
      return SND_PCM_FORMAT_S32_LE;
    default:
      return SND_PCM_FORMAT_UNKNOWN;
  }
}

// Ring buffer and period lengths asked for, in microseconds; the PCM picks the nearest it has.
constexpr unsigned kRingMicroseconds = 100000;
constexpr unsigned kPeriodMicroseconds = 25000;
// The longest a writer waits in poll() before it looks again.
constexpr int kPollMilliseconds = 1000;

// Sets the PCM to the format exactly (no other depth, channel count or rate stands in).
MMRESULT Configure(snd_pcm_t* pcm, const WAVEFORMATEX& format) {
  snd_pcm_hw_params_t* rawHw = nullptr;
  if (snd_pcm_hw_params_malloc(&rawHw) < 0) return MMSYSERR_NOMEM;
  const std::unique_ptr<snd_pcm_hw_params_t, void (*)(snd_pcm_hw_params_t*)> hw(
      rawHw, &snd_pcm_hw_params_free);
  const snd_pcm_format_t sampleFormat = AlsaFormat(format);
  if (sampleFormat == SND_PCM_FORMAT_UNKNOWN || snd_pcm_hw_params_any(pcm, hw.get()) < 0 ||
      snd_pcm_hw_params_set_access(pcm, hw.get(), SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
      snd_pcm_hw_params_set_format(pcm, hw.get(), sampleFormat) < 0 ||
      snd_pcm_hw_params_set_channels(pcm, hw.get(), format.nChannels) < 0 ||
      snd_pcm_hw_params_set_rate(pcm, hw.get(), format.nSamplesPerSec, 0) < 0) {
    return WAVERR_BADFORMAT;
  }
  // Preferences only: a PCM that cannot meet them plays with what it has.
  unsigned ring = kRingMicroseconds;
  unsigned period = kPeriodMicroseconds;
  snd_pcm_hw_params_set_buffer_time_near(pcm, hw.get(), &ring, nullptr);
  snd_pcm_hw_params_set_period_time_near(pcm, hw.get(), &period, nullptr);
  if (snd_pcm_hw_params(pcm, hw.get()) < 0) return WAVERR_BADFORMAT;

  snd_pcm_uframes_t ringFrames = 0;
  snd_pcm_uframes_t periodFrames = 0;
  snd_pcm_hw_params_get_buffer_size(hw.get(), &ringFrames);
  snd_pcm_hw_params_get_period_size(hw.get(), &periodFrames, nullptr);

  snd_pcm_sw_params_t* rawSw = nullptr;
  if (snd_pcm_sw_params_malloc(&rawSw) < 0) return MMSYSERR_NOMEM;
  const std::unique_ptr<snd_pcm_sw_params_t, void (*)(snd_pcm_sw_params_t*)> sw(
      rawSw, &snd_pcm_sw_params_free);
  // Playback starts (and starts again after an underrun) with a full ring, so that a late
  // refill does not turn into a string of tiny gaps.
  if (snd_pcm_sw_params_current(pcm, sw.get()) < 0 ||
      snd_pcm_sw_params_set_start_threshold(pcm, sw.get(), ringFrames) < 0 ||
      snd_pcm_sw_params_set_avail_min(pcm, sw.get(), periodFrames) < 0 ||
      snd_pcm_sw_params(pcm, sw.get()) < 0) {
    return MMSYSERR_ERROR;
  }
  return MMSYSERR_NOERROR;
}

class AlsaStream final : public Stream {
 public:
  AlsaStream(snd_pcm_t* pcm, int wakeFd, unsigned frameBytes, DeviceQueue& queue)
      : m_pcm(pcm), m_wakeFd(wakeFd), m_frameBytes(frameBytes), m_queue(queue) {}

  ~AlsaStream() override {
    if (m_thread.joinable()) {
      // Only when Close was never called (the device layer always calls it).
      {
        std::lock_guard lock(DeviceMutex());
        m_quit = true;
      }
      Wake();
      m_thread.join();
    }
    snd_pcm_close(m_pcm);
    close(m_wakeFd);
  }

  // Called with the lock held; the thread waits for it before it looks at the queue.
  void Start() { m_thread = std::thread(&AlsaStream::Run, this); }

  void Queued(const WAVEHDR&) override { m_changed.notify_all(); }

  void Reset(std::unique_lock<std::mutex>& lock) override {
    m_resetRequested = true;
    Wake();
    m_changed.wait(lock, [this] { return !m_resetRequested; });
  }

  void Close(std::unique_lock<std::mutex>& lock) override {
    m_quit = true;
    Wake();
    lock.unlock();
    m_thread.join();
    lock.lock();
  }

 private:
  // Rouses the writer wherever it waits: on the condition or in poll().
  void Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t ignored = write(m_wakeFd, &one, sizeof one);
    m_changed.notify_all();
  }

  void Run() {
    std::unique_lock lock(DeviceMutex());
    std::size_t offset = 0;  // bytes of the front buffer that the ring has taken
    for (;;) {
      m_changed.wait(lock, [this] {
        return m_quit || m_resetRequested || (!m_failed && m_queue.Front() != nullptr);
      });
      if (m_resetRequested) {
        // Silence at once: what the ring still holds is dropped, not played out.
        snd_pcm_drop(m_pcm);
        snd_pcm_prepare(m_pcm);
        offset = 0;
        m_resetRequested = false;
        m_changed.notify_all();
        continue;
      }
      if (m_quit) break;
      WAVEHDR* header = m_queue.Front();
      const char* data = header->lpData + offset;
      const std::size_t left = header->dwBufferLength - offset;
      lock.unlock();
      const long taken = WriteSome(data, left);
      lock.lock();
      if (taken < 0) {
        // The device is gone. Its buffers stay queued until the program resets it.
        m_failed = true;
        continue;
      }
      offset += static_cast<std::size_t>(taken);
      if (offset >= header->dwBufferLength) {
        offset = 0;
        m_queue.FrontPlayed();
      }
    }
    snd_pcm_drop(m_pcm);
  }

  // Hands ALSA what its ring has room for; with no room, waits for some (or for a request).
  // Returns the bytes taken, or -1 when the device has failed for good.
  long WriteSome(const char* data, std::size_t bytes) {
    const snd_pcm_sframes_t frames =
        snd_pcm_writei(m_pcm, data, static_cast<snd_pcm_uframes_t>(bytes / m_frameBytes));
    if (frames > 0) return static_cast<long>(frames) * static_cast<long>(m_frameBytes);
    if (frames == 0 || frames == -EAGAIN) return WaitForRoom() ? 0 : -1;
    // An underrun (the ring ran dry because the refill came late), a suspend or a signal:
    // prepare the PCM again and carry on with the same frames.
    return snd_pcm_recover(m_pcm, static_cast<int>(frames), 1) == 0 ? 0 : -1;
  }

  bool WaitForRoom() {
    const int count = snd_pcm_poll_descriptors_count(m_pcm);
    if (count < 0) return false;
    std::vector<pollfd> fds(static_cast<std::size_t>(count) + 1);
    if (snd_pcm_poll_descriptors(m_pcm, fds.data(), static_cast<unsigned>(count)) < 0) {
      return false;
    }
    fds.back() = pollfd{m_wakeFd, POLLIN, 0};
    if (poll(fds.data(), fds.size(), kPollMilliseconds) < 0 && errno != EINTR) return false;
    if (fds.back().revents & POLLIN) {
      std::uint64_t requests = 0;
      [[maybe_unused]] const ssize_t ignored = read(m_wakeFd, &requests, sizeof requests);
    }
    return true;
  }

  snd_pcm_t* const m_pcm;
  const int m_wakeFd;
  const unsigned m_frameBytes;
  DeviceQueue& m_queue;
  std::thread m_thread;
  // Guarded by DeviceMutex().
  std::condition_variable m_changed;
  bool m_quit = false;
  bool m_resetRequested = false;
  bool m_failed = false;
};

class Alsa final : public Backend {
 public:
  MMRESULT Open(const WAVEFORMATEX& format, DeviceQueue& queue,
                std::unique_ptr<Stream>& stream) override {
    SilenceAlsa();
    snd_pcm_t* pcm = nullptr;
    // Non-blocking: a busy card answers at once instead of holding the program until it is
    // free.
    const int opened = snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (opened < 0) {
      return opened == -EBUSY || opened == -EAGAIN ? MMSYSERR_ALLOCATED : MMSYSERR_NODRIVER;
    }
    const MMRESULT configured = Configure(pcm, format);
    if (configured != MMSYSERR_NOERROR) {
      snd_pcm_close(pcm);
      return configured;
    }
    const int wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd < 0) {
      snd_pcm_close(pcm);
      return MMSYSERR_NOMEM;
    }
    auto output = std::make_unique<AlsaStream>(pcm, wakeFd, format.nBlockAlign, queue);
    try {
      output->Start();
    } catch (const std::system_error&) {
      return MMSYSERR_NOMEM;  // the stream closes the PCM and the eventfd
    }
    stream = std::move(output);
    return MMSYSERR_NOERROR;
  }
};

}  // namespace

Backend& SystemBackend() {
  static Alsa backend;
  return backend;
}

}  // namespace ohm::audio
