// The browser's sound: Web Audio, through the page's JavaScript (src/web/audio.js, which puts
// `ohmboxAudio` on the global object). Each open device is one stream there, numbered here.
//
// A queued buffer is copied at once into an audio buffer of the page's audio context and
// scheduled right after the one before it, so the tone has no gap. It counts as played, and
// goes back to the window, when it starts to sound: by then the next one may be refilled, and
// the page keeps one buffer ahead of the loudspeaker, as the ALSA ring does.
//
// Everything runs on the page's one thread: JavaScript calls back (OhmboxAudioPlayed) from a
// timer, never while the layer's lock is held by a caller.
#include <emscripten.h>

#include <map>
#include <memory>
#include <mutex>

#include "audio/wave_backend.h"

// clang-format off
EM_JS(int, ohm_audio_open, (int stream, int rate, int channels, int bits), {
  const audio = globalThis.ohmboxAudio;
  if (!audio) return 2;  // no sound device: node, or a page without the audio module
  return audio.open(stream, rate, channels, bits);
});
EM_JS(void, ohm_audio_queue, (int stream, const void* data, int bytes), {
  globalThis.ohmboxAudio.queue(stream, HEAPU8.slice(data, data + bytes));
});
EM_JS(void, ohm_audio_reset, (int stream), { globalThis.ohmboxAudio.reset(stream); });
EM_JS(void, ohm_audio_close, (int stream), { globalThis.ohmboxAudio.close(stream); });
// clang-format on

namespace ohm::audio {
namespace {

class WebAudioStream;

std::map<int, WebAudioStream*>& Streams() {
  static std::map<int, WebAudioStream*> streams;
  return streams;
}

class WebAudioStream final : public Stream {
 public:
  WebAudioStream(int id, DeviceQueue& queue) : m_id(id), m_queue(queue) { Streams()[id] = this; }
  ~WebAudioStream() override { Streams().erase(m_id); }

  void Queued(const WAVEHDR& header) override {
    ohm_audio_queue(m_id, header.lpData, static_cast<int>(header.dwBufferLength));
  }
  void Reset(std::unique_lock<std::mutex>&) override { ohm_audio_reset(m_id); }
  void Close(std::unique_lock<std::mutex>&) override {
    ohm_audio_close(m_id);
    Streams().erase(m_id);
  }

  // The front buffer began to sound. JavaScript tells only of buffers still queued: a reset
  // or a close forgets the rest.
  void Played() {
    if (m_queue.Size() > 0) m_queue.FrontPlayed();
  }

 private:
  int m_id;
  DeviceQueue& m_queue;
};

class WebAudio final : public Backend {
 public:
  MMRESULT Open(const WAVEFORMATEX& format, DeviceQueue& queue,
                std::unique_ptr<Stream>& stream) override {
    const int id = ++m_lastId;
    switch (ohm_audio_open(id, static_cast<int>(format.nSamplesPerSec), format.nChannels,
                           format.wBitsPerSample)) {
      case 0:
        stream = std::make_unique<WebAudioStream>(id, queue);
        return MMSYSERR_NOERROR;
      case 2:
        return MMSYSERR_NODRIVER;
      case 3:
        return WAVERR_BADFORMAT;
      default:
        return MMSYSERR_ERROR;
    }
  }

 private:
  int m_lastId = 0;
};

}  // namespace

Backend& SystemBackend() {
  static WebAudio backend;
  return backend;
}

}  // namespace ohm::audio

// Called by the page's JavaScript when a buffer of the stream starts to sound.
extern "C" EMSCRIPTEN_KEEPALIVE void OhmboxAudioPlayed(int stream) {
  std::unique_lock lock(ohm::audio::DeviceMutex());
  auto& streams = ohm::audio::Streams();
  if (auto found = streams.find(stream); found != streams.end()) found->second->Played();
}
