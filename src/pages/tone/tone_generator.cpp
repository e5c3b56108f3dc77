#include "pages/tone/tone_generator.h"

namespace ohm {
namespace {

// Writes the low `count` bytes of the value, least significant first.
void PutLittleEndian(std::uint8_t* out, std::uint32_t value, unsigned count) {
  for (unsigned i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

void FillTone(std::uint8_t* buffer, std::size_t bytes, const WAVEFORMATEX& format,
              double frequencyHz, double& phase) {
  const unsigned channels = format.nChannels;
  const unsigned frameBytes = format.nBlockAlign;
  if (channels == 0 || frameBytes == 0 || format.nSamplesPerSec == 0) return;
  const unsigned sampleBytes = frameBytes / channels;
  const unsigned bits = format.wBitsPerSample;
  // A 20-bit sample is stored in the upper bits of its three bytes.
  const unsigned shift = bits == 20 ? 4 : 0;
  const double rate = format.nSamplesPerSec;

  const std::size_t frames = bytes / frameBytes;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const std::uint32_t word = static_cast<std::uint32_t>(ToneSample(phase, bits)) << shift;
    std::uint8_t* out = buffer + frame * frameBytes;
    for (unsigned channel = 0; channel < channels; ++channel) {
      PutLittleEndian(out + channel * sampleBytes, word, sampleBytes);
    }
    phase = NextTonePhase(phase, frequencyHz, rate);
  }
}

}  // namespace ohm
