// Helpers shared by the audio tests: memory that counts what the tone page holds, and a reader
// that turns a byte stream of a PCM format back into samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/wave_out.h"
#include "pages/tone/tone_page.h"

namespace ohm::test {

// Playback memory that counts blocks and can refuse one allocation.
struct CountingMemory {
  int held = 0;         // blocks allocated and not yet released
  int allocations = 0;  // allocations asked for, refused ones included
  int failAt = -1;      // the allocation (counted from 0) that gets no memory
  PlaybackMemory Make();
};

// The samples of one frame, channel by channel, as signed values around 0 (an 8-bit sample
// reads as its byte less the centre 127; a 20-bit one as its upper 20 bits).
struct DecodedPcm {
  std::vector<std::vector<std::int32_t>> frames;
  bool wholeFrames = true;   // the byte count is a whole number of frames
  bool lowBitsClear = true;  // 20 bits: the four bits under every sample are zero
};
DecodedPcm DecodePcm(const std::vector<std::uint8_t>& bytes, const WAVEFORMATEX& format);

// The largest sample a format's tone reaches: 127 for 8 bits, 2^(bits-1) - 1 otherwise.
double ToneAmplitude(unsigned bits);

// A frequency in Hz from the upward zero crossings of channel 0 between the first and the last
// crossing.
double ZeroCrossingFrequency(const DecodedPcm& pcm, unsigned rate);

}  // namespace ohm::test
