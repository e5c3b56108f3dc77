#include "win32/picture_ink.h"

#include <gtest/gtest.h>

namespace ohm::win32 {
namespace {

constexpr PictureRgb kFace{40, 44, 52};    // a dark face colour
constexpr PictureRgb kInk{230, 220, 120};  // a light, yellowish text colour

TEST(PictureInk, PaperBecomesTheFaceAndInkTheTextColour) {
  EXPECT_EQ(InkOnFace({255, 255, 255}, kFace, kInk), kFace);
  EXPECT_EQ(InkOnFace({0, 0, 0}, kFace, kInk), kInk);
  // The default colours leave the picture as it was drawn.
  for (int level : {0, 1, 77, 128, 200, 254, 255}) {
    const auto v = static_cast<std::uint8_t>(level);
    EXPECT_EQ(InkOnFace({v, v, v}, {255, 255, 255}, {0, 0, 0}), (PictureRgb{v, v, v})) << level;
  }
}

TEST(PictureInk, AnAntiAliasedEdgeMixesByItsDarkness) {
  // Half covered: halfway between face and ink, channel by channel.
  const PictureRgb half = InkOnFace({128, 128, 128}, kFace, kInk);
  EXPECT_NEAR(half.r, (40 + 230) / 2, 1);
  EXPECT_NEAR(half.g, (44 + 220) / 2, 1);
  EXPECT_NEAR(half.b, (52 + 120) / 2, 1);
  // Darker grey: nearer the ink; a near-grey with a step of rounding between channels still ink.
  EXPECT_GT(InkOnFace({64, 64, 64}, kFace, kInk).r, half.r);
  EXPECT_EQ(InkOnFace({2, 0, 3}, kFace, kInk), InkOnFace({2, 2, 2}, kFace, kInk));
}

TEST(PictureInk, ColoursThatMeanSomethingStay) {
  for (const PictureRgb colour :
       {PictureRgb{216, 27, 27}, PictureRgb{245, 217, 10}, PictureRgb{31, 79, 224},
        PictureRgb{123, 74, 18}, PictureRgb{100, 92, 92}}) {
    EXPECT_EQ(InkOnFace(colour, kFace, kInk), colour);
  }
}

}  // namespace
}  // namespace ohm::win32
