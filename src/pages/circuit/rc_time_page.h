// CRcTimePage: a capacitor C charging from a source U, or discharging, through a resistor R.
// Each of the two calculators finds either the time t for the capacitor voltage to reach UC,
// or, with "算瞬间电压UC" ticked, the voltage UC after a given time t. The initial capacitor
// voltage is UCo.
#pragma once

#include "formulas/rc_time.h"
#include "pages/calc_page.h"
#include "res/ids/rc_time_page_ids.h"

namespace ohm {

class CRcTimePage : public CCalcPage, public ids::RcTimePage {
 public:
  CRcTimePage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnChargeCalc();
  void OnChargeToggle();
  void OnDischargeCalc();
  void OnDischargeToggle();

 private:
  // The edits that change between input and output with the mode.
  CEdit m_dischargeTEdit;
  CEdit m_dischargeUcEdit;
  CEdit m_chargeTEdit;
  CEdit m_chargeUcEdit;

  // Charge.
  double m_chargeU = 0;    // V
  double m_chargeUc = 0;   // V
  double m_chargeUco = 0;  // V
  double m_chargeC = 0;    // in the unit of m_chargeCUnit
  double m_chargeR = 0;    // in the unit of m_chargeRUnit
  double m_chargeT = 0;    // in the unit of m_chargeTUnit
  int m_chargeCUnit = 0;
  int m_chargeRUnit = 0;
  int m_chargeTUnit = 1;  // ms
  int m_chargeFindUc = 0;
  // Discharge.
  double m_dischargeUc = 0;
  double m_dischargeUco = 0;
  double m_dischargeC = 0;
  double m_dischargeR = 0;
  double m_dischargeT = 0;
  int m_dischargeCUnit = 0;
  int m_dischargeRUnit = 0;
  int m_dischargeTUnit = 1;  // ms
  int m_dischargeFindUc = 0;
};

}  // namespace ohm
