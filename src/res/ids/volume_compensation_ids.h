// The six controls of the volume compensation panel that the sealed and the bass-reflex box
// pages share. Each page numbers them in its own list; this picks them out of it, for the
// panel's template rows and for the page's part that binds and enables them.
#pragma once

namespace ohm::ids {

struct VolumeCompensationIds {
  int compensate;       // the check box "容积补偿"
  int allowance;        // p, %
  int coneDiameter;     // mm
  int coneHeight;       // mm
  int magnetDiameter;   // mm
  int magnetThickness;  // mm
};

template <typename PageIds>
constexpr VolumeCompensationIds VolumeCompensationIdsOf() {
  return VolumeCompensationIds{PageIds::IDC_COMPENSATE,      PageIds::IDC_ALLOWANCE,
                               PageIds::IDC_CONE_DIAMETER,   PageIds::IDC_CONE_HEIGHT,
                               PageIds::IDC_MAGNET_DIAMETER, PageIds::IDC_MAGNET_THICKNESS};
}

}  // namespace ohm::ids
