/*
 * Counts and can fail the tone page's allocations, and turns captured PCM bytes back into signed
 * samples. The decoded frames then feed the frequency measurement, while the amplitude gives the
 * full scale they are checked against.
 */
#include "pages/tone/tone_test_support.h"

#include <new>

namespace ohm::test {

PlaybackMemory CountingMemory::Make() {
  // Both lambdas hold this object's address, so it must outlive every block and stay in place.
  return PlaybackMemory{
      [this](std::size_t bytes) -> void* {
        // A refused attempt counts too, so failAt is a zero-based attempt number; -1 never
        // matches.
        if (allocations++ == failAt) return nullptr;
        ++held;
        return ::operator new(bytes);
      },
      [this](void* block) {
        --held;
        ::operator delete(block);
      },
  };
}

namespace {

std::int32_t ReadSample(const std::uint8_t* p, unsigned bits, bool& lowBitsClear) {
  switch (bits) {
    case 8:
      // Silence is 127 here, not 128: bytes 0 and 254 give -127 and +127.
      return static_cast<std::int32_t>(p[0]) - 127;
    case 16:
      return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
    case 20:
    case 24: {
      std::uint32_t word = static_cast<std::uint32_t>(p[0]) |
                           static_cast<std::uint32_t>(p[1]) << 8 |
                           static_cast<std::uint32_t>(p[2]) << 16;
      if (word & 0x800000u) word |= 0xFF000000u;  // sign of the 24-bit word
      const auto value = static_cast<std::int32_t>(word);
      if (bits == 24) return value;
      if ((word & 0xFu) != 0) lowBitsClear = false;
      // The sample fills the upper 20 bits: 0x7FFFF0 / 16 = 524287.
      return value / 16;
    }
    case 32:
      return static_cast<std::int32_t>(
          static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
          static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    default:
      return 0;
  }
}

}  // namespace

DecodedPcm DecodePcm(const std::vector<std::uint8_t>& bytes, const WAVEFORMATEX& format) {
  DecodedPcm pcm;
  const unsigned frameBytes = format.nBlockAlign;
  // Taken from the block size because 20-bit samples occupy 3 bytes.
  const unsigned sampleBytes = frameBytes / format.nChannels;
  pcm.wholeFrames = bytes.size() % frameBytes == 0;
  // A trailing partial frame is dropped and shows only in wholeFrames.
  for (std::size_t at = 0; at + frameBytes <= bytes.size(); at += frameBytes) {
    std::vector<std::int32_t> frame;
    for (unsigned channel = 0; channel < format.nChannels; ++channel) {
      frame.push_back(
          ReadSample(&bytes[at + channel * sampleBytes], format.wBitsPerSample, pcm.lowBitsClear));
    }
    pcm.frames.push_back(std::move(frame));
  }
  return pcm;
}

double ToneAmplitude(unsigned bits) {
  // The 64-bit one keeps the shift by 31 from overflowing.
  return bits == 8 ? 127.0 : static_cast<double>((std::int64_t{1} << (bits - 1)) - 1);
}

double ZeroCrossingFrequency(const DecodedPcm& pcm, unsigned rate) {
  std::size_t first = 0;
  std::size_t last = 0;
  int crossings = 0;
  for (std::size_t i = 1; i < pcm.frames.size(); ++i) {
    if (pcm.frames[i - 1][0] < 0 && pcm.frames[i][0] >= 0) {
      if (crossings == 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  // N upward crossings span N - 1 periods: 11 crossings over 441 frames at 44100 give 1000 Hz.
  return static_cast<double>(crossings - 1) * rate / static_cast<double>(last - first);
}

}  // namespace ohm::test
