// The sine generator of the test-tone page: it fills one sample buffer at a time, every frame
// carrying the same sample (formulas/tone.h) in all its channels, the phase advancing once per
// frame, so the buffers join into one seamless tone. Samples are little-endian; a 20-bit sample
// sits in the upper 20 bits of its three bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "audio/wave_out.h"
#include "formulas/tone.h"

namespace ohm {

// Fills the first `bytes` bytes of `buffer` (whole frames of the format) with the tone of
// `frequencyHz`, advancing `phase` (radians) past the last frame.
void FillTone(std::uint8_t* buffer, std::size_t bytes, const WAVEFORMATEX& format,
              double frequencyHz, double& phase);

}  // namespace ohm
