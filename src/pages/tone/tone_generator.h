// The sine generator of the test-tone page: it fills one sample buffer at a time from a phase
// accumulator that runs on from buffer to buffer, so the buffers join into one seamless tone.
//
// Every frame carries the same sample in all its channels; the phase advances once per frame:
//   8 bits   unsigned: 127·sin(phase) + 127 truncated toward zero, so 0 to 254 around 127
//   16 bits  signed little-endian, amplitude 32767 (full scale less one step)
//   20 bits  signed, amplitude 524287, in the upper 20 bits of three little-endian bytes
//   24 bits  signed, amplitude 8388607, three little-endian bytes
//   32 bits  signed little-endian, amplitude 2147483647
// Signed samples are A·sin(phase) truncated toward zero, symmetric about 0.
//
// After each frame: phase = (2π·f) / rate + phase, and once 2π is subtracted if the phase has
// passed 2π.
#pragma once

#include <cstddef>
#include <cstdint>

#include "audio/wave_out.h"

namespace ohm {

inline constexpr double kTonePi = 3.141592653589793;

// The bytes of a buffer of `capacity` bytes that whole frames of `blockAlign` bytes fill: the
// buffer itself when the frame size divides it, otherwise the largest whole number of frames
// (4095 of 4096 bytes for 3-byte frames, 4092 for 6-byte frames).
std::size_t WholeFrameBytes(std::size_t capacity, unsigned blockAlign);

// One frame's sample of the format's depth, before it is laid out in bytes.
std::int32_t ToneSample(double phase, unsigned bitsPerSample);

// Fills the first `bytes` bytes of `buffer` (whole frames of the format) with the tone of
// `frequencyHz`, advancing `phase` (radians) past the last frame.
void FillTone(std::uint8_t* buffer, std::size_t bytes, const WAVEFORMATEX& format,
              double frequencyHz, double& phase);

}  // namespace ohm
