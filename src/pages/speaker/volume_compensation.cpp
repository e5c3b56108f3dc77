/*
 * Keeps the compensation's settings for a page, which binds them field by field, asks for the
 * check of the sizes and then has its acoustic volume enlarged. The check box field governs both
 * the check and the enlargement.
 */
#include "pages/speaker/volume_compensation.h"

#include <stdexcept>

#include "formulas/enclosure.h"

namespace ohm {

void VolumeCompensation::Bind(CDataExchange* pDX, int controlId) {
  if (controlId == m_ids.compensate) {
    DDX_Check(pDX, controlId, m_compensate);
  } else if (controlId == m_ids.allowance) {
    DDX_Text(pDX, controlId, m_allowancePercent);
  } else if (controlId == m_ids.coneDiameter) {
    DDX_Text(pDX, controlId, m_coneDiameterMm);
  } else if (controlId == m_ids.coneHeight) {
    DDX_Text(pDX, controlId, m_coneHeightMm);
  } else if (controlId == m_ids.magnetDiameter) {
    DDX_Text(pDX, controlId, m_magnetDiameterMm);
  } else if (controlId == m_ids.magnetThickness) {
    DDX_Text(pDX, controlId, m_magnetThicknessMm);
  } else {
    // An unknown id can only come from a page's own binding list, not from typed input, hence an
    // exception instead of a message.
    throw std::logic_error("not a control of the volume compensation panel");
  }
}

bool VolumeCompensation::SizesOk() const {
  return !IsOn() || (m_magnetDiameterMm >= 0 && m_magnetThicknessMm >= 0 && m_coneDiameterMm >= 0 &&
                     m_coneHeightMm >= 0);
}

double VolumeCompensation::BoxLitres(double acousticLitres) const {
  const double driverLitres = IsOn() ? DriverVolumeLitres(m_coneDiameterMm, m_coneHeightMm,
                                                          m_magnetDiameterMm, m_magnetThicknessMm)
                                     : 0;
  return CompensatedVolumeLitres(acousticLitres, IsOn(), m_allowancePercent, driverLitres);
}

// Call this exactly once a click: the field is flipped, not read from the check box, so an extra
// call would leave the two opposite until the next pull.
void VolumeCompensation::OnToggled(CDialog& page) {
  m_compensate = m_compensate ? 0 : 1;
  const bool enable = IsOn();
  page.GetDlgItem(m_ids.magnetDiameter)->EnableWindow(enable);
  page.GetDlgItem(m_ids.magnetThickness)->EnableWindow(enable);
  page.GetDlgItem(m_ids.coneDiameter)->EnableWindow(enable);
  page.GetDlgItem(m_ids.coneHeight)->EnableWindow(enable);
  page.GetDlgItem(m_ids.allowance)->EnableWindow(enable);
}

}  // namespace ohm
