// The sine of the test-tone page, sample by sample: a phase accumulator that runs on from
// buffer to buffer, and the sample of each depth.
//   8 bits   unsigned: 127·sin(phase) + 127 truncated toward zero, so 0 to 254 around 127
//   16 bits  signed, amplitude 32767 (full scale less one step)
//   20 bits  signed, amplitude 524287
//   24 bits  signed, amplitude 8388607
//   32 bits  signed, amplitude 2147483647
// Signed samples are A·sin(phase) truncated toward zero, symmetric about 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ohm {

// One frame's sample of the depth, before it is laid out in bytes; 0 for any other depth.
std::int32_t ToneSample(double phase, unsigned bitsPerSample);

// The phase after one frame: (2π·f) / rate + phase, less 2π once if that passed 2π.
double NextTonePhase(double phase, double frequencyHz, double samplesPerSecond);

// The bytes of a buffer of `capacity` bytes that whole frames of `blockAlign` bytes fill: the
// buffer itself when the frame size divides it, otherwise the largest whole number of frames
// (4095 of 4096 bytes for 3-byte frames, 4092 for 6-byte frames).
std::size_t WholeFrameBytes(std::size_t capacity, unsigned blockAlign);

}  // namespace ohm
