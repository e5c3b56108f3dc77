// The sound card on Windows, through the multimedia library's wave mapper (winmm). Each open
// device owns a winmm device and a thread that watches it: the program's buffers are handed to
// winmm as they are queued, and each one goes back to the window when winmm has played it.
//
// This is the only file of the toolkit-free layers that includes <windows.h>. Its macros
// (MMSYSERR_*, WAVERR_*, WHDR_*, MM_WOM_*, WAVE_MAPPER and more) spell the layer's own names,
// so the layer's header comes first and the few layer results this file returns are copied
// into constants of their own before <windows.h>; after it, every bare MMSYSERR_* is Windows'.
// The Windows types are written with the global scope (::WAVEHDR, ::HWAVEOUT), the layer's
// with ohm::.
//
// winmm signals an event whenever a buffer is done; its callback may not call winmm itself, so
// the watcher thread, not the callback, hands buffers back. A buffer counts as played when
// winmm marks its header done: from then on the program may refill it.
#include <deque>
#include <memory>
#include <system_error>
#include <thread>

#include "audio/wave_backend.h"

namespace ohm::audio {
namespace {

// The layer's results, by value, while their names are still the layer's.
constexpr ohm::MMRESULT kNoError = MMSYSERR_NOERROR;
constexpr ohm::MMRESULT kFailed = MMSYSERR_ERROR;
constexpr ohm::MMRESULT kBusy = MMSYSERR_ALLOCATED;
constexpr ohm::MMRESULT kNoDevice = MMSYSERR_NODRIVER;
constexpr ohm::MMRESULT kNoMemory = MMSYSERR_NOMEM;
constexpr ohm::MMRESULT kBadFormat = WAVERR_BADFORMAT;

}  // namespace
}  // namespace ohm::audio

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// The multimedia headers need the types of <windows.h>.
#include <mmreg.h>
#include <mmsystem.h>

namespace ohm::audio {
namespace {

// Linear PCM inside WAVEFORMATEXTENSIBLE (the KSDATAFORMAT_SUBTYPE_PCM of ksmedia.h, which
// mingw declares without defining).
constexpr GUID kSubtypePcm = {
    0x00000001, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The layer's format as Windows wants it. Up to 16 bits and two channels a plain
// WAVEFORMATEX does; deeper samples need the extensible form, which also says how many of a
// sample's bits are valid (20 bits travel in a 24-bit container).
WAVEFORMATEXTENSIBLE WindowsFormat(const ohm::WAVEFORMATEX& format) {
  WAVEFORMATEXTENSIBLE f{};
  f.Format.nChannels = format.nChannels;
  f.Format.nSamplesPerSec = format.nSamplesPerSec;
  f.Format.nAvgBytesPerSec = format.nAvgBytesPerSec;
  f.Format.nBlockAlign = format.nBlockAlign;
  f.Format.wBitsPerSample = static_cast<WORD>(8 * format.nBlockAlign / format.nChannels);
  if (format.wBitsPerSample <= 16 && format.nChannels <= 2) {
    f.Format.wFormatTag = WAVE_FORMAT_PCM;
    f.Format.cbSize = 0;
    return f;
  }
  f.Format.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
  f.Format.cbSize = sizeof(WAVEFORMATEXTENSIBLE) - sizeof(::WAVEFORMATEX);
  f.Samples.wValidBitsPerSample = format.wBitsPerSample;
  f.dwChannelMask = format.nChannels == 1   ? SPEAKER_FRONT_CENTER
                    : format.nChannels == 2 ? SPEAKER_FRONT_LEFT | SPEAKER_FRONT_RIGHT
                                            : 0;
  f.SubFormat = kSubtypePcm;
  return f;
}

// What winmm says when it will not open, as the device layer reports it.
ohm::MMRESULT OpenFailure(::MMRESULT result) {
  switch (result) {
    case WAVERR_BADFORMAT:
      return kBadFormat;
    case MMSYSERR_ALLOCATED:
      return kBusy;
    case MMSYSERR_BADDEVICEID:  // no output device at all
    case MMSYSERR_NODRIVER:
      return kNoDevice;
    case MMSYSERR_NOMEM:
      return kNoMemory;
    default:
      return kFailed;
  }
}

class WinmmStream final : public Stream {
 public:
  WinmmStream(::HWAVEOUT device, HANDLE doneEvent, DeviceQueue& queue)
      : m_device(device), m_doneEvent(doneEvent), m_queue(queue) {}

  ~WinmmStream() override {
    if (m_thread.joinable()) {
      // Only when Close was never called (the device layer always calls it).
      {
        std::lock_guard lock(DeviceMutex());
        m_quit = true;
      }
      SetEvent(m_doneEvent);
      m_thread.join();
    }
    ::waveOutReset(m_device);
    ReleaseHeaders();
    ::waveOutClose(m_device);
    CloseHandle(m_doneEvent);
  }

  // Called with the lock held; the thread waits for it before it looks at the queue.
  void Start() { m_thread = std::thread(&WinmmStream::Run, this); }

  void Queued(const ohm::WAVEHDR& header) override {
    // After a failed write the device is taken for gone: later buffers stay queued with the
    // first one, in order, until the program resets the device.
    if (m_failed) return;
    auto copy = std::make_unique<::WAVEHDR>();
    copy->lpData = header.lpData;
    copy->dwBufferLength = header.dwBufferLength;
    copy->dwLoops = 1;
    if (::waveOutPrepareHeader(m_device, copy.get(), sizeof(::WAVEHDR)) != MMSYSERR_NOERROR) {
      m_failed = true;
      return;
    }
    if (::waveOutWrite(m_device, copy.get(), sizeof(::WAVEHDR)) != MMSYSERR_NOERROR) {
      ::waveOutUnprepareHeader(m_device, copy.get(), sizeof(::WAVEHDR));
      m_failed = true;
      return;
    }
    m_inFlight.push_back(std::move(copy));
  }

  void Reset(std::unique_lock<std::mutex>&) override {
    // winmm stops at once and marks every buffer done; none of them counts as played, the
    // device layer hands them all back itself.
    ::waveOutReset(m_device);
    ReleaseHeaders();
    m_failed = false;
  }

  void Close(std::unique_lock<std::mutex>& lock) override {
    m_quit = true;
    SetEvent(m_doneEvent);
    lock.unlock();
    m_thread.join();
    lock.lock();
  }

 private:
  // Called with the lock held. winmm holds no buffer any more (after a reset, or empty).
  void ReleaseHeaders() {
    for (const auto& header : m_inFlight) {
      ::waveOutUnprepareHeader(m_device, header.get(), sizeof(::WAVEHDR));
    }
    m_inFlight.clear();
  }

  // winmm plays buffers in the order written, so the done ones are always at the front.
  void Run() {
    for (;;) {
      WaitForSingleObject(m_doneEvent, INFINITE);
      std::lock_guard lock(DeviceMutex());
      if (m_quit) break;
      while (!m_inFlight.empty() && (m_inFlight.front()->dwFlags & WHDR_DONE)) {
        ::waveOutUnprepareHeader(m_device, m_inFlight.front().get(), sizeof(::WAVEHDR));
        m_inFlight.pop_front();
        m_queue.FrontPlayed();
      }
    }
  }

  const ::HWAVEOUT m_device;
  const HANDLE m_doneEvent;  // auto-reset; winmm sets it at every buffer done
  DeviceQueue& m_queue;
  std::thread m_thread;
  // Guarded by DeviceMutex(). The winmm headers of the buffers written, oldest first: the
  // front of m_inFlight is the front of the device layer's queue.
  std::deque<std::unique_ptr<::WAVEHDR>> m_inFlight;
  bool m_quit = false;
  bool m_failed = false;
};

class Winmm final : public Backend {
 public:
  ohm::MMRESULT Open(const ohm::WAVEFORMATEX& format, DeviceQueue& queue,
                     std::unique_ptr<Stream>& stream) override {
    const HANDLE doneEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (doneEvent == nullptr) return kNoMemory;
    const WAVEFORMATEXTENSIBLE windowsFormat = WindowsFormat(format);
    ::HWAVEOUT device = nullptr;
    const ::MMRESULT opened =
        ::waveOutOpen(&device, WAVE_MAPPER, &windowsFormat.Format,
                      reinterpret_cast<DWORD_PTR>(doneEvent), 0, CALLBACK_EVENT);
    if (opened != MMSYSERR_NOERROR) {
      CloseHandle(doneEvent);
      return OpenFailure(opened);
    }
    auto output = std::make_unique<WinmmStream>(device, doneEvent, queue);
    try {
      output->Start();
    } catch (const std::system_error&) {
      return kNoMemory;  // the stream closes the device and the event
    }
    stream = std::move(output);
    return kNoError;
  }
};

}  // namespace

Backend& SystemBackend() {
  static Winmm backend;
  return backend;
}

}  // namespace ohm::audio
