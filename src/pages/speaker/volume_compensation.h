// The volume compensation panel of the sealed and the bass-reflex box pages, as a part of the
// page: its fields, their bindings, their check and the enabling of the sizes by the check box
// "容积补偿". With the compensation on, the box is built larger than the acoustic volume by an
// allowance in percent (bracing, damping material) and by the volume the driver itself takes up
// inside it, its cone and its magnet each counted as a cylinder.
#pragma once

#include "dialog/data_exchange.h"
#include "dialog/dialog.h"
#include "res/ids/volume_compensation_ids.h"

namespace ohm {

class VolumeCompensation {
 public:
  explicit VolumeCompensation(const ids::VolumeCompensationIds& ids) : m_ids(ids) {}

  // Binds the field of one of the panel's controls. A page lists the panel's bindings among its
  // own, each where its binding order has it (the order decides where a pull stops).
  void Bind(CDataExchange* pDX, int controlId);

  bool IsOn() const { return m_compensate != 0; }
  // The four sizes may be 0 but not negative; they are looked at only with the compensation on.
  bool SizesOk() const;
  // The volume to build for an acoustic volume, both in litres: the acoustic volume itself
  // with the compensation off.
  double BoxLitres(double acousticLitres) const;

  // The check box was clicked and has already toggled itself. The field follows it without a
  // pull, so nothing else typed on the page is read, and the five fields follow the field.
  void OnToggled(CDialog& page);

 private:
  ids::VolumeCompensationIds m_ids;
  int m_compensate = 0;
  double m_allowancePercent = 10;
  double m_coneDiameterMm = 0;
  double m_coneHeightMm = 0;
  double m_magnetDiameterMm = 0;
  double m_magnetThicknessMm = 0;
};

}  // namespace ohm
