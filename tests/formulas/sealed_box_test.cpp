// The closed-box volume and the panel sizes both box pages cut.
#include "formulas/sealed_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "formulas/enclosure.h"

namespace ohm {
namespace {

TEST(SealedBoxFormulas, VolumeFromTheRiseOfResonance) {
  // Fc / Fo = 1.5: α = 1.25, so 50 L of driver compliance needs 40 L.
  EXPECT_DOUBLE_EQ(ComplianceRatio(1.5), 1.25);
  EXPECT_DOUBLE_EQ(SealedVolumeLitres(50, ComplianceRatio(1.5)), 40);
  EXPECT_EQ(ComplianceRatio(1), 0);
}

TEST(SealedBoxFormulas, TheVolumeGivesBackTheRise) {
  // The air of Vb adds Vo / Vb to the suspension's stiffness: √(Vo / Vb + 1) is the ratio the
  // volume was found for, and both targets rise by it.
  for (double ratio : {1.1, 1.5, 2.0, 3.3}) {
    const double vb = SealedVolumeLitres(60, ComplianceRatio(ratio));
    EXPECT_NEAR(std::sqrt(60 / vb + 1), ratio, 1e-12) << ratio;
  }
  // And the box of that volume gives the targets back: 60 L in 40 L (ratio 1.5) lifts 30 Hz
  // to √2.5 · 30 = 47.43 Hz and Q 0.35 to 0.5534.
  EXPECT_NEAR(SealedResonanceHz(30, 60, 40), 47.434165, 1e-6);
  EXPECT_NEAR(SealedBoxQOfVolume(0.35, 60, 40), 0.553399, 1e-6);
  for (double fc : {35.0, 50.0, 90.0}) {
    const double vb = SealedVolumeLitres(60, ComplianceRatio(fc / 30));
    EXPECT_NEAR(SealedResonanceHz(30, 60, vb), fc, 1e-9 * fc) << fc;
    EXPECT_NEAR(SealedBoxQOfVolume(0.35, 60, vb), SealedBoxQ(fc, 30, 0.35), 1e-12) << fc;
  }
  // Q 0.35 at 30 Hz aiming for Qtc 0.7: Fc = 0.7 / 0.35 · 30 = 60 Hz; and Fc 60 Hz gives back
  // Qtc = 60 / 30 · 0.35 = 0.7.
  EXPECT_DOUBLE_EQ(SealedBoxHz(0.7, 0.35, 30), 60);
  EXPECT_DOUBLE_EQ(SealedBoxQ(60, 30, 0.35), 0.7);
}

TEST(SealedBoxFormulas, AdviceOnTheBoxType) {
  // Fo / Q above 80 with Q below 0.3: a strong motor, better vented.
  EXPECT_TRUE(SuitsVentedBox(25, 0.25));   // 100
  EXPECT_FALSE(SuitsVentedBox(20, 0.25));  // exactly 80
  EXPECT_FALSE(SuitsVentedBox(30, 0.3));   // Q not below 0.3
}

TEST(EnclosureFormulas, DriverVolumeCountsConeAndMagnetAsCylinders) {
  // (75² · 60 + 50² · 20) mm³ · π = 387500 π mm³ = 1.2174 L.
  EXPECT_NEAR(DriverVolumeLitres(150, 60, 100, 20), 1.21737, 0.00001);
  EXPECT_EQ(DriverVolumeLitres(0, 0, 0, 0), 0);
}

TEST(EnclosureFormulas, AllowanceBeforeTheDriverVolume) {
  EXPECT_DOUBLE_EQ(CompensatedVolumeLitres(40, true, 10, 1.5), 45.5);
  EXPECT_DOUBLE_EQ(CompensatedVolumeLitres(40, false, 10, 0), 40);
  EXPECT_DOUBLE_EQ(CompensatedVolumeLitres(40, true, -100, 1.5), 1.5);
}

TEST(EnclosureFormulas, ProportionListIndexes) {
  EXPECT_EQ(BoxProportionAt(1).product, 1.8);
  EXPECT_EQ(BoxProportionAt(4).height, 2.2);
  // The caption, and anything that is not an item, take 1 : 1.6 : 2.6.
  for (int index : {0, 5, -1, 6}) {
    EXPECT_EQ(BoxProportionAt(index).product, 4.16) << index;
    EXPECT_EQ(BoxProportionAt(index).depth, 1.6) << index;
    EXPECT_EQ(BoxProportionAt(index).height, 2.6) << index;
  }
}

TEST(EnclosureFormulas, InnerSizeHoldsTheVolume) {
  const InnerSize size = InnerSizeMm(40, BoxProportionAt(1));
  // 40 L at 1 : 1.2 : 1.5: u = (40000 / 1.8)^(1/3) = 28.11 cm.
  EXPECT_NEAR(size.widthMm, 281.1, 0.05);
  EXPECT_NEAR(size.widthMm * size.depthMm * size.heightMm / 1e6, 40, 1e-9);
}

TEST(EnclosureFormulas, PanelSizes) {
  const PanelSizeTexts panels = PanelSizes(40, BoxProportionAt(1), 20);
  EXPECT_EQ(panels.front, "462x281");
  EXPECT_EQ(panels.side, "462x377");
  EXPECT_EQ(panels.top, "337x281");
}

TEST(EnclosureFormulas, NoPanelsWithoutAVolume) {
  for (double litres : {0.0, -0.0, -20.0, std::nan("")}) {
    const PanelSizeTexts panels = PanelSizes(litres, BoxProportionAt(1), 20);
    EXPECT_EQ(panels.front, "-") << litres;
    EXPECT_EQ(panels.side, "-") << litres;
    EXPECT_EQ(panels.top, "-") << litres;
  }
  EXPECT_EQ(PanelSizes(1e-9, BoxProportionAt(1), 0).top, "0x0");
}

}  // namespace
}  // namespace ohm
