// Data exchange: the transfer between a dialog's controls and the fields of its class, one
// binding at a time, in the order DoDataExchange lists them.
//
// A pull (UpdateData(true)) checks each number as it reads it. At the first text it rejects it
// tells the user, puts the focus on that control with all its text selected, and stops: fields
// bound earlier hold their new values, the rejected one and every later one keep their old
// values. A range-checked number is stored before its range is checked, so a value out of
// range is kept although it is rejected. A push (UpdateData(false)) cannot fail.
#pragma once

#include <cstdint>
#include <string>

#include "dialog/control.h"
#include "dialog/win_types.h"

namespace ohm {

class CDialog;

class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, bool bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(dialog) {}

  // Stops the transfer: every later binding does nothing.
  void Fail() { m_failed = true; }
  bool Failed() const { return m_failed; }

  const bool m_bSaveAndValidate;  // true: pull (controls to fields); false: push
  CDialog* const m_pDlgWnd;
  int m_idLastControl = -1;  // the control of the last binding, for a range check after it

 private:
  bool m_failed = false;
};

// A number (double): the general form on push, the number text rules on pull.
void DDX_Text(CDataExchange* pDX, int controlId, double& value);
// A whole number (unsigned 32-bit): plain decimal.
void DDX_Text(CDataExchange* pDX, int controlId, std::uint32_t& value);
// A text.
void DDX_Text(CDataExchange* pDX, int controlId, std::string& value);
// The range check of the number bound just before it (both bounds inclusive).
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minimum, double maximum);
// The index of the checked button of the radio group that starts at controlId; -1 for none.
void DDX_Radio(CDataExchange* pDX, int controlId, int& index);
// A check box: 0 or 1.
void DDX_Check(CDataExchange* pDX, int controlId, int& state);
// The selected item of a drop-down list; -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int controlId, int& index);
// Attaches a control object to the control, once.
void DDX_Control(CDataExchange* pDX, int controlId, CWnd& control);

// The framework's own messages for a rejected field.
std::string NotANumberMessage();
std::string NotAWholeNumberMessage();
std::string OutOfRangeMessage(double minimum, double maximum);

}  // namespace ohm
