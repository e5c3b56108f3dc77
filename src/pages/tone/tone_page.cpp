#include "pages/tone/tone_page.h"

#include <cstring>
#include <new>

#include "pages/tone/tone_generator.h"
#include "res/templates.h"

namespace ohm {
namespace {

constexpr unsigned kBits[] = {8, 16, 20, 24, 32};
constexpr unsigned kRates[] = {11025, 22050, 32000, 44100, 48000, 96000, 192000};
constexpr unsigned kChannels[] = {1, 2};

template <std::size_t N>
unsigned At(const unsigned (&table)[N], int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : 0;
}

}  // namespace

unsigned ToneBitsAt(int index) { return At(kBits, index); }
unsigned ToneRateAt(int index) { return At(kRates, index); }
unsigned ToneChannelsAt(int index) { return At(kChannels, index); }

WAVEFORMATEX TonePcmFormat(unsigned channels, unsigned rate, unsigned bits) {
  WAVEFORMATEX format;
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = static_cast<WORD>(channels);
  format.nSamplesPerSec = rate;
  format.wBitsPerSample = static_cast<WORD>(bits);
  // Whole bytes per sample: a 20-bit sample takes three.
  format.nBlockAlign = static_cast<WORD>(channels * ((bits + 7) / 8));
  format.nAvgBytesPerSec = rate * format.nBlockAlign;
  format.cbSize = 0;
  return format;
}

PlaybackMemory DefaultPlaybackMemory() {
  return PlaybackMemory{
      [](std::size_t bytes) { return ::operator new(bytes, std::nothrow); },
      [](void* block) { ::operator delete(block); },
  };
}

CTonePage::CTonePage() : CCalcPage(res::ToneTemplate()) {}

// The main window goes away with the tone still playing (hiding the page does not stop it):
// stop the device here, since no close notification will reach this window any more.
CTonePage::~CTonePage() {
  if (m_hWaveOut != nullptr) {
    waveOutReset(m_hWaveOut);
    if (!m_closeRequested) waveOutClose(m_hWaveOut);
    m_hWaveOut = nullptr;
  }
  FreePlayback();
  if (Host* host = TryGetHost()) host->DiscardPosted(*this);
}

void CTonePage::DoDataExchange(CDataExchange* pDX) {
  DDX_CBIndex(pDX, IDC_BITS, m_bitsIndex);
  DDX_CBIndex(pDX, IDC_RATE, m_rateIndex);
  DDX_Text(pDX, IDC_FREQUENCY, m_frequency);
  DDX_CBIndex(pDX, IDC_CHANNELS, m_channelsIndex);
}

bool CTonePage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CTonePage> kMessageMap[] = {
      {IDC_START, Notify::Clicked, &CTonePage::OnStart},
      {IDC_STOP, Notify::Clicked, &CTonePage::OnStop},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

bool CTonePage::OnWindowMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  // Only the device this page has open speaks to it.
  if (m_hWaveOut == nullptr || reinterpret_cast<HWAVEOUT>(wParam) != m_hWaveOut) return false;
  switch (message) {
    case MM_WOM_OPEN:
      OnWaveOpen();
      return true;
    case MM_WOM_DONE:
      OnWaveDone(reinterpret_cast<WAVEHDR*>(lParam));
      return true;
    case MM_WOM_CLOSE:
      OnWaveClose();
      return true;
    default:
      return false;
  }
}

CTonePage::Playback CTonePage::GetPlayback() const {
  if (m_hWaveOut == nullptr) return Playback::Closed;
  if (m_stop) return Playback::Stopping;
  return m_opened ? Playback::Playing : Playback::Opening;
}

void CTonePage::OnStart() {
  UpdateData(true);
  if (m_frequency < kMinFrequencyHz || m_frequency > kMaxFrequencyHz) {
    MessageBox("输入参数为1~400000之间整数");
    return;
  }
  m_toneFrequency = m_frequency;
  // A device that is playing or still closing takes the new frequency from its next refill.
  if (m_hWaveOut != nullptr) return;

  const unsigned rate = ToneRateAt(m_rateIndex);
  const unsigned bits = ToneBitsAt(m_bitsIndex);
  if (!AllocatePlayback()) {
    MessageBox("无法初始化缓冲");
    return;
  }
  m_format = TonePcmFormat(ToneChannelsAt(m_channelsIndex), rate, bits);
  if (waveOutOpen(&m_hWaveOut, WAVE_MAPPER, &m_format, this, 0, CALLBACK_WINDOW) !=
      MMSYSERR_NOERROR) {
    FreePlayback();
    m_hWaveOut = nullptr;
    MessageBox("无法打开设备");
    return;
  }
  m_stop = false;
  m_opened = false;
  m_closeRequested = false;
  // A buffer holds whole frames only; with 3- and 6-byte frames its last bytes stay unused.
  const DWORD length = static_cast<DWORD>(WholeFrameBytes(kBufferBytes, m_format.nBlockAlign));
  for (int i = 0; i < 2; ++i) {
    *m_header[i] = WAVEHDR{};
    m_header[i]->lpData = m_buffer[i];
    m_header[i]->dwBufferLength = length;
    m_header[i]->dwLoops = 1;
    waveOutPrepareHeader(m_hWaveOut, m_header[i], sizeof(WAVEHDR));
  }
  // The buffers are filled and queued when the device announces itself.
}

void CTonePage::OnStop() {
  m_stop = true;
  if (m_hWaveOut != nullptr) waveOutReset(m_hWaveOut);
}

void CTonePage::OnWaveOpen() {
  m_opened = true;
  FillAndQueue(m_header[0]);
  FillAndQueue(m_header[1]);
}

void CTonePage::OnWaveDone(WAVEHDR* header) {
  if (m_stop) {
    // The first buffer back after a stop closes the device; the others only come home.
    if (!m_closeRequested && waveOutClose(m_hWaveOut) == MMSYSERR_NOERROR) {
      m_closeRequested = true;
    }
    return;
  }
  if (header == m_header[0] || header == m_header[1]) FillAndQueue(header);
}

void CTonePage::OnWaveClose() {
  for (WAVEHDR* header : m_header) waveOutUnprepareHeader(m_hWaveOut, header, sizeof(WAVEHDR));
  FreePlayback();
  m_hWaveOut = nullptr;
  m_opened = false;
  m_closeRequested = false;
}

void CTonePage::FillAndQueue(WAVEHDR* header) {
  FillTone(reinterpret_cast<std::uint8_t*>(header->lpData), header->dwBufferLength, m_format,
           m_toneFrequency, m_phase);
  waveOutWrite(m_hWaveOut, header, sizeof(WAVEHDR));
}

// The two headers, then the two buffers; on any failure nothing stays allocated.
bool CTonePage::AllocatePlayback() {
  for (WAVEHDR*& header : m_header) {
    void* block = m_memory.allocate(sizeof(WAVEHDR));
    if (block == nullptr) {
      FreePlayback();
      return false;
    }
    header = new (block) WAVEHDR{};
  }
  for (char*& buffer : m_buffer) {
    void* block = m_memory.allocate(kBufferBytes);
    if (block == nullptr) {
      FreePlayback();
      return false;
    }
    buffer = static_cast<char*>(block);
    std::memset(buffer, 0, kBufferBytes);
  }
  return true;
}

void CTonePage::FreePlayback() {
  for (WAVEHDR*& header : m_header) {
    if (header != nullptr) m_memory.release(header);
    header = nullptr;
  }
  for (char*& buffer : m_buffer) {
    if (buffer != nullptr) m_memory.release(buffer);
    buffer = nullptr;
  }
}

}  // namespace ohm
