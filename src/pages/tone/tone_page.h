// CTonePage: a continuous sine test tone on the default audio output, until "关 闭" stops it.
//
// Playback is double-buffered: two 4096-byte buffers are queued on the device, and every
// buffer the device hands back is refilled from the phase accumulator and queued again. The
// device reports to this window with messages on the user-interface thread:
//   closed --输 出--> opening --MM_WOM_OPEN--> playing --关 闭--> stopping
//          --first returned buffer closes the device--> MM_WOM_CLOSE --> closed
// "输 出" while a device is open only hands the generator a new frequency. Hiding the page
// leaves the tone playing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "audio/wave_out.h"
#include "pages/calc_page.h"
#include "res/ids/tone_page_ids.h"

namespace ohm {

// The numbers the lists of the page stand for; an index outside a list gives 0 (which no
// device takes).
unsigned ToneBitsAt(int index);      // 8, 16, 20, 24, 32
unsigned ToneRateAt(int index);      // 11025 ... 192000 samples per second
unsigned ToneChannelsAt(int index);  // 1, 2

// The PCM format of a choice: a frame holds one sample per channel in whole bytes (three for
// 20 bits), and the byte rate follows from the frame and the sample rate.
WAVEFORMATEX TonePcmFormat(unsigned channels, unsigned rate, unsigned bits);

// Where the page takes the memory of its two buffer headers and two sample buffers from.
// A test installs its own to count what is held or to make an allocation fail; allocate
// returns null when there is no memory.
struct PlaybackMemory {
  std::function<void*(std::size_t)> allocate;
  std::function<void(void*)> release;
};
PlaybackMemory DefaultPlaybackMemory();

class CTonePage : public CCalcPage, public ids::TonePage {
 public:
  static constexpr std::size_t kBufferBytes = 4096;
  static constexpr std::uint32_t kMinFrequencyHz = 1;
  static constexpr std::uint32_t kMaxFrequencyHz = 400000;

  enum class Playback { Closed, Opening, Playing, Stopping };

  CTonePage();
  ~CTonePage() override;

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;
  bool OnWindowMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

  void OnStart();
  void OnStop();

  // What the playback is doing, the generator's frequency and phase (radians).
  Playback GetPlayback() const;
  std::uint32_t GeneratorFrequency() const { return m_toneFrequency; }
  double Phase() const { return m_phase; }
  void SetPlaybackMemory(PlaybackMemory memory) { m_memory = std::move(memory); }

 private:
  void OnWaveOpen();
  void OnWaveDone(WAVEHDR* header);
  void OnWaveClose();
  bool AllocatePlayback();
  void FreePlayback();
  void FillAndQueue(WAVEHDR* header);

  // Fields.
  int m_bitsIndex = 0;            // 8 bits
  int m_rateIndex = 0;            // 11025 samples per second
  std::uint32_t m_frequency = 1;  // Hz
  int m_channelsIndex = 0;        // one channel

  // Playback state; it outlives a single tone.
  HWAVEOUT m_hWaveOut = nullptr;
  WAVEHDR* m_header[2] = {nullptr, nullptr};
  char* m_buffer[2] = {nullptr, nullptr};
  std::uint32_t m_toneFrequency = 1;  // Hz, what the generator plays
  double m_phase = 0;                 // radians; a new tone goes on from where the last stopped
  bool m_stop = false;
  bool m_opened = false;          // the device has announced itself
  bool m_closeRequested = false;  // waveOutClose succeeded; the close notification is due
  WAVEFORMATEX m_format;
  PlaybackMemory m_memory = DefaultPlaybackMemory();
};

}  // namespace ohm
