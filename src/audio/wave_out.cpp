#include "audio/wave_out.h"

#include <deque>
#include <map>

#include "audio/wave_backend.h"
#include "dialog/host.h"

namespace ohm {
namespace audio {
namespace {

Backend* g_selected = nullptr;  // null: the system backend

// Bytes one sample of a channel takes: 20 bits sit in three bytes.
unsigned SampleBytes(WORD bits) {
  switch (bits) {
    case 8:
      return 1;
    case 16:
      return 2;
    case 20:
    case 24:
      return 3;
    case 32:
      return 4;
    default:
      return 0;
  }
}

// A format whose fields agree with one another: linear PCM of a supported depth, a frame of
// whole samples, and the byte rate that the frame and the sample rate give.
bool IsConsistentPcm(const WAVEFORMATEX& f) {
  const unsigned sampleBytes = SampleBytes(f.wBitsPerSample);
  return f.wFormatTag == WAVE_FORMAT_PCM && f.nChannels >= 1 && f.nSamplesPerSec >= 1 &&
         sampleBytes != 0 && f.nBlockAlign == f.nChannels * sampleBytes &&
         f.nAvgBytesPerSec == static_cast<std::uint64_t>(f.nSamplesPerSec) * f.nBlockAlign &&
         f.cbSize == 0;
}

class Device final : public DeviceQueue {
 public:
  Device(HWAVEOUT handle, const WAVEFORMATEX& format, CDialog& window, Host& host)
      : m_handle(handle), m_format(format), m_window(window), m_host(host) {}

  WAVEHDR* Front() override { return m_queue.empty() ? nullptr : m_queue.front(); }
  std::size_t Size() const override { return m_queue.size(); }

  void FrontPlayed() override {
    if (m_queue.empty()) return;
    WAVEHDR* header = m_queue.front();
    m_queue.pop_front();
    ReturnBuffer(*header);
  }

  // Hands a buffer back to the window.
  void ReturnBuffer(WAVEHDR& header) {
    header.dwFlags = (header.dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    Post(MM_WOM_DONE, reinterpret_cast<std::intptr_t>(&header));
  }

  void Post(unsigned message, std::intptr_t lParam) {
    m_host.PostMessage(m_window, message, reinterpret_cast<std::uintptr_t>(m_handle), lParam);
  }

  const WAVEFORMATEX& Format() const { return m_format; }
  std::deque<WAVEHDR*>& Queue() { return m_queue; }
  std::unique_ptr<Stream>& Output() { return m_stream; }

 private:
  HWAVEOUT m_handle;
  WAVEFORMATEX m_format;
  CDialog& m_window;
  Host& m_host;
  std::deque<WAVEHDR*> m_queue;
  std::unique_ptr<Stream> m_stream;
};

// Every open device, by handle value.
std::map<std::uintptr_t, std::unique_ptr<Device>>& Devices() {
  static std::map<std::uintptr_t, std::unique_ptr<Device>> devices;
  return devices;
}

std::uintptr_t g_lastHandle = 0;

Device* Find(HWAVEOUT handle) {
  const auto it = Devices().find(reinterpret_cast<std::uintptr_t>(handle));
  return it == Devices().end() ? nullptr : it->second.get();
}

}  // namespace

std::mutex& DeviceMutex() {
  static std::mutex mutex;
  return mutex;
}

Backend* SelectBackend(Backend* backend) {
  std::lock_guard lock(DeviceMutex());
  Backend* previous = g_selected;
  g_selected = backend;
  return previous;
}

Backend& SelectedBackend() { return g_selected != nullptr ? *g_selected : SystemBackend(); }

}  // namespace audio

using audio::Device;

MMRESULT waveOutOpen(HWAVEOUT* phwo, UINT uDeviceID, const WAVEFORMATEX* pwfx,
                     CDialog* callbackWindow, DWORD_PTR, DWORD fdwOpen) {
  if (phwo == nullptr) return MMSYSERR_INVALPARAM;
  *phwo = nullptr;
  if (uDeviceID != WAVE_MAPPER) return MMSYSERR_BADDEVICEID;
  if (fdwOpen != CALLBACK_WINDOW) return MMSYSERR_INVALFLAG;
  if (pwfx == nullptr || callbackWindow == nullptr) return MMSYSERR_INVALPARAM;
  Host* host = TryGetHost();
  if (host == nullptr) return MMSYSERR_ERROR;
  if (!audio::IsConsistentPcm(*pwfx)) return WAVERR_BADFORMAT;

  std::unique_lock lock(audio::DeviceMutex());
  const HWAVEOUT handle = reinterpret_cast<HWAVEOUT>(++audio::g_lastHandle);
  auto device = std::make_unique<Device>(handle, *pwfx, *callbackWindow, *host);
  const MMRESULT result =
      audio::SelectedBackend().Open(device->Format(), *device, device->Output());
  if (result != MMSYSERR_NOERROR) return result;
  device->Post(MM_WOM_OPEN, 0);
  audio::Devices().emplace(reinterpret_cast<std::uintptr_t>(handle), std::move(device));
  *phwo = handle;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh) {
  std::lock_guard lock(audio::DeviceMutex());
  if (audio::Find(hwo) == nullptr) return MMSYSERR_INVALHANDLE;
  if (pwh == nullptr || cbwh != sizeof(WAVEHDR) || pwh->lpData == nullptr) {
    return MMSYSERR_INVALPARAM;
  }
  if (pwh->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
  pwh->dwFlags |= WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

// The header alone says whether it may be released, so this works after the device has
// closed as well.
MMRESULT waveOutUnprepareHeader(HWAVEOUT, WAVEHDR* pwh, UINT cbwh) {
  std::lock_guard lock(audio::DeviceMutex());
  if (pwh == nullptr || cbwh != sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
  if (pwh->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
  pwh->dwFlags &= ~WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT hwo, WAVEHDR* pwh, UINT cbwh) {
  std::lock_guard lock(audio::DeviceMutex());
  Device* device = audio::Find(hwo);
  if (device == nullptr) return MMSYSERR_INVALHANDLE;
  if (pwh == nullptr || cbwh != sizeof(WAVEHDR)) return MMSYSERR_INVALPARAM;
  if (!(pwh->dwFlags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
  if (pwh->dwFlags & WHDR_INQUEUE) return WAVERR_STILLPLAYING;
  // A device plays whole frames only: a torn frame would swap the channels (or the bytes of a
  // sample) of everything after it.
  if (pwh->dwBufferLength == 0 || pwh->dwBufferLength % device->Format().nBlockAlign != 0) {
    return MMSYSERR_INVALPARAM;
  }
  pwh->dwFlags = (pwh->dwFlags | WHDR_INQUEUE) & ~WHDR_DONE;
  device->Queue().push_back(pwh);
  device->Output()->Queued(*pwh);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT hwo) {
  std::unique_lock lock(audio::DeviceMutex());
  Device* device = audio::Find(hwo);
  if (device == nullptr) return MMSYSERR_INVALHANDLE;
  device->Output()->Reset(lock);
  // The lock is held again and the output has let go of the queue.
  std::deque<WAVEHDR*> returned;
  returned.swap(device->Queue());
  for (WAVEHDR* header : returned) device->ReturnBuffer(*header);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT hwo) {
  std::unique_lock lock(audio::DeviceMutex());
  const auto it = audio::Devices().find(reinterpret_cast<std::uintptr_t>(hwo));
  if (it == audio::Devices().end()) return MMSYSERR_INVALHANDLE;
  Device& device = *it->second;
  if (!device.Queue().empty()) return WAVERR_STILLPLAYING;
  device.Output()->Close(lock);
  device.Output().reset();
  device.Post(MM_WOM_CLOSE, 0);
  audio::Devices().erase(it);
  return MMSYSERR_NOERROR;
}

}  // namespace ohm
