// The schematics' bitmaps are drawn at build time black on white; on screen their ink takes the
// dialog's text colour and their paper the dialog's face colour. Plain arithmetic, no Windows.
#pragma once

#include <algorithm>
#include <cstdint>

namespace ohm::win32 {

struct PictureRgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const PictureRgb&, const PictureRgb&) = default;
};

// A pixel of a picture drawn black on white, in the window's colours: a grey pixel (red, green
// and blue within a few steps of each other: ink, its anti-aliased edges, or paper) is ink
// covering that much of the paper, so it becomes the face colour mixed with the ink colour by its
// darkness; a coloured pixel (a colour that means something, such as a band colour) stays.
constexpr PictureRgb InkOnFace(PictureRgb drawn, PictureRgb face, PictureRgb ink) {
  const int high = std::max({drawn.r, drawn.g, drawn.b});
  const int low = std::min({drawn.r, drawn.g, drawn.b});
  if (high - low > 6) return drawn;
  const int darkness = 255 - (drawn.r + drawn.g + drawn.b + 1) / 3;
  const auto mix = [darkness](int paper, int line) {
    return static_cast<std::uint8_t>((paper * (255 - darkness) + line * darkness + 127) / 255);
  };
  return PictureRgb{mix(face.r, ink.r), mix(face.g, ink.g), mix(face.b, ink.b)};
}

}  // namespace ohm::win32
