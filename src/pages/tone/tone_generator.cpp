#include "pages/tone/tone_generator.h"

#include <cmath>

namespace ohm {
namespace {

// Writes the low `count` bytes of the value, least significant first.
void PutLittleEndian(std::uint8_t* out, std::uint32_t value, unsigned count) {
  for (unsigned i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::size_t WholeFrameBytes(std::size_t capacity, unsigned blockAlign) {
  if (blockAlign == 0) return 0;
  return capacity / blockAlign * blockAlign;
}

std::int32_t ToneSample(double phase, unsigned bitsPerSample) {
  const double s = std::sin(phase);
  switch (bitsPerSample) {
    case 8:
      return static_cast<std::int32_t>(127 * s + 127);
    case 16:
      return static_cast<std::int32_t>(32767.0 * s);
    case 20:
      return static_cast<std::int32_t>(524287.0 * s);
    case 24:
      return static_cast<std::int32_t>(8388607.0 * s);
    case 32:
      return static_cast<std::int32_t>(2147483647.0 * s);
    default:
      return 0;
  }
}

void FillTone(std::uint8_t* buffer, std::size_t bytes, const WAVEFORMATEX& format,
              double frequencyHz, double& phase) {
  const unsigned channels = format.nChannels;
  const unsigned frameBytes = format.nBlockAlign;
  if (channels == 0 || frameBytes == 0 || format.nSamplesPerSec == 0) return;
  const unsigned sampleBytes = frameBytes / channels;
  const unsigned bits = format.wBitsPerSample;
  // A 20-bit sample is stored in the upper bits of its three bytes.
  const unsigned shift = bits == 20 ? 4 : 0;
  const double twoPi = 2 * kTonePi;
  const double rate = format.nSamplesPerSec;

  const std::size_t frames = bytes / frameBytes;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const std::uint32_t word = static_cast<std::uint32_t>(ToneSample(phase, bits)) << shift;
    std::uint8_t* out = buffer + frame * frameBytes;
    for (unsigned channel = 0; channel < channels; ++channel) {
      PutLittleEndian(out + channel * sampleBytes, word, sampleBytes);
    }
    phase = (twoPi * frequencyHz) / rate + phase;
    if (phase > twoPi) phase = phase - twoPi;
  }
}

}  // namespace ohm
