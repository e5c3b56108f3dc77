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
  // What the last computation was, for the panel: charge or discharge, which of UC and t was
  // asked for, and the inputs as typed (the resistor in Ω, the capacitor and the time in the
  // unit of their boxes).
  struct Design {
    bool charging = true;
    bool findUc = false;
    double sourceVolts = 0;  // U; 0 when discharging
    double startVolts = 0;   // UCo
    double ohms = 0;
    double capacitance = 0;
    int capacitanceUnit = 0;
    double time = 0;  // t, when UC was asked for
    int timeUnit = 0;
    double capacitorVolts = 0;  // UC, when t was asked for
  };

  CRcTimePage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnChargeCalc();
  void OnChargeToggle();
  void OnDischargeCalc();
  void OnDischargeToggle();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // rc_time_panel.cpp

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
  Design m_design;
};

}  // namespace ohm
