// Where a wave-out device's sound goes. The device layer (wave_out.cpp) keeps the queue of
// buffers, the header flags and the notifications; a backend only takes the buffers from the
// front of the queue and says when each one has been played.
//
// One mutex guards every device of the process, its queue and its headers' flags: the
// user-interface thread (the page calling waveOutWrite) and a backend's own thread meet only
// under it.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>

#include "audio/wave_out.h"

namespace ohm::audio {

// The lock of the device layer.
std::mutex& DeviceMutex();

// What a backend's output sees of its device. Every member must be called with DeviceMutex()
// held.
class DeviceQueue {
 public:
  virtual ~DeviceQueue() = default;
  // The oldest queued buffer, the one to play next, or null when the queue is empty.
  virtual WAVEHDR* Front() = 0;
  // How many buffers are queued.
  virtual std::size_t Size() const = 0;
  // The oldest queued buffer has been played: it leaves the queue and goes back to the window
  // with MM_WOM_DONE.
  virtual void FrontPlayed() = 0;
};

// The output of one open device.
class Stream {
 public:
  virtual ~Stream() = default;
  // A buffer has joined the end of the queue. Called with the lock held.
  virtual void Queued(const WAVEHDR& header) = 0;
  // Stop at once and drop what is being played. When this returns (with the lock held again
  // if it let go of it), the stream reads no queued buffer until the next one is queued; the
  // device then hands every queued buffer back itself.
  virtual void Reset(std::unique_lock<std::mutex>& lock) = 0;
  // Ends the output for good; the queue is empty. When this returns (with the lock held), the
  // stream no longer calls its DeviceQueue.
  virtual void Close(std::unique_lock<std::mutex>& lock) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Opens an output for a PCM format that the device layer has checked for consistency. On
  // success returns MMSYSERR_NOERROR and the stream; otherwise WAVERR_BADFORMAT,
  // MMSYSERR_ALLOCATED, MMSYSERR_NODRIVER or MMSYSERR_ERROR. Called with the lock held; queue
  // lives until the stream has been closed.
  virtual MMRESULT Open(const WAVEFORMATEX& format, DeviceQueue& queue,
                        std::unique_ptr<Stream>& stream) = 0;
};

// The sound card: on Linux ALSA's "default" PCM (PulseAudio or PipeWire on a desktop,
// alsa_backend.cpp), on Windows the wave mapper of the multimedia library (winmm_backend.cpp).
// A build has one of the two.
Backend& SystemBackend();

// The backend that later openings use; returns the previous one. Null selects the system
// backend again.
// A device keeps the backend it was opened on.
Backend* SelectBackend(Backend* backend);
Backend& SelectedBackend();

}  // namespace ohm::audio
