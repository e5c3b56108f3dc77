/*
 * Takes the place of a sound device in memory: it records the formats opened and the bytes queued,
 * and a buffer counts as played only when Play says so. Constructing it selects it as the backend.
 * The recording and query methods share their state under DeviceMutex; Open and the stream's
 * methods take no lock themselves, so their caller must hold it.
 */
#include "audio/memory_backend.h"

#include <algorithm>

namespace ohm::audio {

class MemoryBackend::MemoryStream final : public Stream {
 public:
  MemoryStream(MemoryBackend& backend, DeviceQueue& queue) : m_backend(backend), m_queue(queue) {
    m_backend.m_open.push_back(this);
  }
  ~MemoryStream() override { Unregister(); }

  void Queued(const WAVEHDR& header) override {
    const auto* data = reinterpret_cast<const std::uint8_t*>(header.lpData);
    // Copies the bytes, so the record survives the program refilling its buffer.
    m_backend.m_written.emplace_back(data, data + header.dwBufferLength);
  }
  void Reset(std::unique_lock<std::mutex>&) override {}
  void Close(std::unique_lock<std::mutex>&) override { Unregister(); }

  DeviceQueue& Queue() { return m_queue; }

 private:
  void Unregister() {
    // Runs on Close and again on destruction; the second time nothing matches and the erased range
    // is empty.
    auto& open = m_backend.m_open;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
  }

  MemoryBackend& m_backend;
  DeviceQueue& m_queue;
};

MemoryBackend::MemoryBackend() : m_previous(SelectBackend(this)) {}

// Puts back the backend found at construction, so nested instances must end in reverse order.
MemoryBackend::~MemoryBackend() { SelectBackend(m_previous); }

MMRESULT MemoryBackend::Open(const WAVEFORMATEX& format, DeviceQueue& queue,
                             std::unique_ptr<Stream>& stream) {
  // A refused opening leaves neither a stream nor a record.
  if (m_refusal != MMSYSERR_NOERROR) return m_refusal;
  stream = std::make_unique<MemoryStream>(*this, queue);
  m_openings.push_back(format);
  return MMSYSERR_NOERROR;
}

void MemoryBackend::RefuseOpen(MMRESULT result) {
  std::lock_guard lock(DeviceMutex());
  m_refusal = result;
}

std::vector<WAVEFORMATEX> MemoryBackend::Openings() const {
  std::lock_guard lock(DeviceMutex());
  return m_openings;
}

std::vector<std::vector<std::uint8_t>> MemoryBackend::Written() const {
  std::lock_guard lock(DeviceMutex());
  return m_written;
}

int MemoryBackend::OpenDevices() const {
  std::lock_guard lock(DeviceMutex());
  return static_cast<int>(m_open.size());
}

std::size_t MemoryBackend::Queued() const {
  std::lock_guard lock(DeviceMutex());
  // Looks only at the most recently opened device that is still open.
  return m_open.empty() ? 0 : m_open.back()->Queue().Size();
}

int MemoryBackend::Play(int count) {
  std::lock_guard lock(DeviceMutex());
  if (m_open.empty()) return 0;
  DeviceQueue& queue = m_open.back()->Queue();
  int played = 0;
  // Stops early when the queue runs dry: Play(5) with two buffers queued returns 2.
  while (played < count && queue.Front() != nullptr) {
    queue.FrontPlayed();
    ++played;
  }
  return played;
}

void MemoryBackend::ClearRecord() {
  std::lock_guard lock(DeviceMutex());
  // Clears the history only; open devices, their queues and a set refusal remain.
  m_openings.clear();
  m_written.clear();
}

}  // namespace ohm::audio
