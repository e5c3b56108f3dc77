/*
 * Produces a sine from a phase the caller carries between frames, and trims buffers to whole
 * frames.
 */
#include "formulas/tone.h"

#include <cmath>
#include <numbers>

namespace ohm {

std::int32_t ToneSample(double phase, unsigned bitsPerSample) {
  const double s = std::sin(phase);
  switch (bitsPerSample) {
    case 8:
      // The offset is added before the cast, so truncation acts on a value that is never negative.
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

double NextTonePhase(double phase, double frequencyHz, double samplesPerSecond) {
  const double twoPi = 2 * std::numbers::pi;
  phase = (twoPi * frequencyHz) / samplesPerSecond + phase;
  // One subtraction is enough only while the frequency does not exceed the sample rate.
  if (phase > twoPi) phase = phase - twoPi;
  return phase;
}

std::size_t WholeFrameBytes(std::size_t capacity, unsigned blockAlign) {
  if (blockAlign == 0) return 0;
  // Dividing first drops the remainder, so the order matters.
  return capacity / blockAlign * blockAlign;
}

}  // namespace ohm
