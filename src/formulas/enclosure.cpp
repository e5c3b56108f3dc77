#include "formulas/enclosure.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "number/number_text.h"

namespace ohm {
namespace {

// Index 0 is the caption of the list; it computes like the last item.
constexpr BoxProportion kProportions[] = {
    {4.16, 1.6, 2.6},  // caption "箱体比例(宽:深:高)"
    {1.8, 1.2, 1.5},   // 1 : 1.2 : 1.5
    {2.21, 1.3, 1.7},  // 1 : 1.3 : 1.7
    {2.66, 1.4, 1.9},  // 1 : 1.4 : 1.9
    {3.3, 1.5, 2.2},   // 1 : 1.5 : 2.2
    {4.16, 1.6, 2.6},  // 1 : 1.6 : 2.6
};

// The exponent of the cube root, taken as a general power of the double nearest to 1/3.
constexpr double kOneThird = 0.3333333333333333;

constexpr const char* kMillimetreFormat = "%.0f";

std::string Panel(double firstMm, double secondMm) {
  return FormatNumber(kMillimetreFormat, firstMm) + "x" + FormatNumber(kMillimetreFormat, secondMm);
}

}  // namespace

const BoxProportion& BoxProportionAt(int index) {
  if (index < 1 || index >= static_cast<int>(std::size(kProportions))) return kProportions[0];
  return kProportions[index];
}

double DriverVolumeLitres(double coneDiameterMm, double coneHeightMm, double magnetDiameterMm,
                          double magnetThicknessMm) {
  const double coneMm3 = std::pow(coneDiameterMm / 2, 2) * coneHeightMm;
  const double magnetMm3 = std::pow(magnetDiameterMm / 2, 2) * magnetThicknessMm;
  return (coneMm3 + magnetMm3) * std::numbers::pi * 0.000001;
}

double CompensatedVolumeLitres(double acousticLitres, bool compensate, double allowancePercent,
                               double driverLitres) {
  double litres = acousticLitres;
  if (compensate) litres = (allowancePercent / 100 + 1) * litres;
  return litres + driverLitres;
}

InnerSize InnerSizeMm(double volumeLitres, const BoxProportion& proportion) {
  // Width u (cm) of a box with the volume in cm³: u · (d·u) · (h·u) = P · u³.
  const double widthCm = std::pow(volumeLitres * 1000 / proportion.product, kOneThird);
  return {widthCm * 10, widthCm * proportion.depth * 10, widthCm * proportion.height * 10};
}

PanelSizeTexts PanelSizes(double volumeLitres, const BoxProportion& proportion,
                          double boardThicknessMm) {
  // Not "<= 0": a volume that is not a number has nothing to cut either.
  if (!(volumeLitres > 0)) return {kNoPanelText, kNoPanelText, kNoPanelText};
  const InnerSize inner = InnerSizeMm(volumeLitres, proportion);
  const double twoBoards = 2 * boardThicknessMm;
  return {
      Panel(twoBoards + inner.heightMm, inner.widthMm),
      Panel(twoBoards + inner.heightMm, twoBoards + inner.depthMm),
      Panel(inner.depthMm, inner.widthMm),
  };
}

}  // namespace ohm
