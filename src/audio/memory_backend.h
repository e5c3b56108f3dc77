// A wave-out backend that plays nothing by itself: it records every format opened and every
// buffer written, and a buffer comes back only when the owner says it has been played (Play)
// or the device is reset. Tests and the scenario runner use it to drive a device step by step.
//
// Constructing one selects it for every later opening; destroying it selects the previous
// backend again. It must outlive the devices opened on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/wave_backend.h"

namespace ohm::audio {

class MemoryBackend final : public Backend {
 public:
  MemoryBackend();
  ~MemoryBackend() override;
  MemoryBackend(const MemoryBackend&) = delete;
  MemoryBackend& operator=(const MemoryBackend&) = delete;

  MMRESULT Open(const WAVEFORMATEX& format, DeviceQueue& queue,
                std::unique_ptr<Stream>& stream) override;

  // When not MMSYSERR_NOERROR, every opening fails with this result (a busy or missing device,
  // or a format the device refuses).
  void RefuseOpen(MMRESULT result);

  // The format of every successful opening, in order.
  std::vector<WAVEFORMATEX> Openings() const;
  // The contents of every buffer written, in the order written, as they were when written.
  std::vector<std::vector<std::uint8_t>> Written() const;
  // Devices open on this backend now.
  int OpenDevices() const;
  // Buffers queued on the newest open device.
  std::size_t Queued() const;
  // The newest open device plays its oldest `count` queued buffers (fewer if it holds fewer);
  // each comes back with MM_WOM_DONE. Returns how many were played.
  int Play(int count = 1);
  // Forgets the recorded openings and buffers.
  void ClearRecord();

 private:
  class MemoryStream;
  friend class MemoryStream;

  Backend* m_previous;
  MMRESULT m_refusal = MMSYSERR_NOERROR;
  std::vector<WAVEFORMATEX> m_openings;
  std::vector<std::vector<std::uint8_t>> m_written;
  std::vector<MemoryStream*> m_open;  // in the order opened
};

}  // namespace ohm::audio
