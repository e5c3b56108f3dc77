// What the sealed and the bass-reflex box pages share: the box proportions, the volume the
// driver itself takes up inside the box, and the cut sizes of the panels for a net volume.
#pragma once

#include <string>

namespace ohm {

// One width : depth : height proportion; the width factor is 1.
struct BoxProportion {
  double product;  // depth · height: the volume of a box 1 cm wide, in cm³
  double depth;
  double height;
};

// The proportion at an index of the proportion list. Item 0 is the list's caption and, like
// any index outside the list, stands for 1 : 1.6 : 2.6 (the proportion near the golden ratio
// that the caption shows at start).
const BoxProportion& BoxProportionAt(int index);

// The volume of the driver inside the box, in litres: the cone and the magnet are each counted
// as a cylinder. All four sizes in mm (1 mm³ = 0.000001 L).
double DriverVolumeLitres(double coneDiameterMm, double coneHeightMm, double magnetDiameterMm,
                          double magnetThicknessMm);

// The volume to build: the acoustic volume enlarged by an allowance in percent (for bracing,
// damping material and the like) when asked for, plus the driver's own volume (0 without
// compensation). All volumes in litres.
double CompensatedVolumeLitres(double acousticLitres, bool compensate, double allowancePercent,
                               double driverLitres);

// The inner size of a box of that volume and proportion, in mm.
struct InnerSize {
  double widthMm;
  double depthMm;
  double heightMm;
};
InnerSize InnerSizeMm(double volumeLitres, const BoxProportion& proportion);

// The three cut sizes as the page shows them, each "<height or depth>x<width or depth>" in
// whole mm. The side panels cover the whole outer height and depth (inner size plus two boards
// each way); front and back sit between them (outer height, inner width); top and bottom sit
// inside all four (inner depth and width). A volume that is not above zero has nothing to cut:
// every size then reads kNoPanelText.
struct PanelSizeTexts {
  std::string front;
  std::string side;
  std::string top;
};
PanelSizeTexts PanelSizes(double volumeLitres, const BoxProportion& proportion,
                          double boardThicknessMm);

inline constexpr const char* kNoPanelText = "-";
// The volume output: litres with three decimals.
inline constexpr const char* kVolumeFormat = "%.3f";

}  // namespace ohm
