/*
 * Moves values between a dialog's controls and its fields, with one CDataExchange carrying the
 * direction and the failure flag through a whole run of bindings. Each DDX function starts in
 * Bind, which makes it do nothing once the transfer has failed. Pulls read the ControlState
 * directly, while pushes go through a handle so that the dialog's view hears of the change. A
 * range check has to follow its number directly, because it takes its control from
 * m_idLastControl.
 */
#include "dialog/data_exchange.h"

#include <cmath>

#include "dialog/dialog.h"
#include "dialog/win_app.h"
#include "number/number_text.h"

namespace ohm {
namespace {

// The control of a binding, or null (reported as a page bug) when the template lacks it.
ControlState* Bind(CDataExchange* pDX, int controlId) {
  // Tested before the lookup, so bindings after a rejection neither touch their fields nor report
  // a missing control.
  if (pDX->Failed()) return nullptr;
  ControlState* control = pDX->m_pDlgWnd->FindControl(controlId);
  if (control == nullptr) {
    pDX->m_pDlgWnd->ReportMissingControl(controlId);
    return nullptr;
  }
  pDX->m_idLastControl = controlId;
  return control;
}

void SetText(CDataExchange* pDX, int controlId, const std::string& text) {
  CWnd(pDX->m_pDlgWnd, controlId).SetWindowText(text);
}

// Leaves the rejected text and the field alone. Selecting from 0 to -1 covers the whole text, so
// the user's next typing replaces it.
void Reject(CDataExchange* pDX, int controlId, const std::string& message, MessageKind kind) {
  GetHost().MessageBox(message, AfxGetAppName(), kind);
  CEdit edit(pDX->m_pDlgWnd, controlId);
  edit.SetFocus();
  edit.SetSel(0, -1);
  pDX->Fail();
}

}  // namespace

std::string NotANumberMessage() { return "请输入一个数字。"; }

std::string NotAWholeNumberMessage() { return "请输入一个正整数。"; }

std::string OutOfRangeMessage(double minimum, double maximum) {
  return "请输入一个介于 " + FormatGeneral(minimum) + " 和 " + FormatGeneral(maximum) +
         " 之间的数字。";
}

void DDX_Text(CDataExchange* pDX, int controlId, double& value) {
  ControlState* control = Bind(pDX, controlId);
  if (control == nullptr) return;
  if (!pDX->m_bSaveAndValidate) {
    SetText(pDX, controlId, FormatGeneral(value));
    return;
  }
  // The field is written only when the text parses, so a rejected text leaves the old value in
  // place.
  if (const auto number = ParseNumber(control->text)) {
    value = *number;
  } else if (!std::isfinite(value) && control->text == FormatGeneral(value)) {
    // The field still shows the infinite or undefined result a computation wrote into it
    // ("∞", "无意义"): it reads back as that value, so the next computation is not refused
    // for a text the user never typed.
  } else {
    Reject(pDX, controlId, NotANumberMessage(), MessageKind::Number);
  }
}

void DDX_Text(CDataExchange* pDX, int controlId, std::uint32_t& value) {
  ControlState* control = Bind(pDX, controlId);
  if (control == nullptr) return;
  if (!pDX->m_bSaveAndValidate) {
    SetText(pDX, controlId, FormatWholeNumber(value));
    return;
  }
  if (const auto number = ParseWholeNumber(control->text)) {
    value = *number;
  } else {
    Reject(pDX, controlId, NotAWholeNumberMessage(), MessageKind::Whole);
  }
}

void DDX_Text(CDataExchange* pDX, int controlId, std::string& value) {
  ControlState* control = Bind(pDX, controlId);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = control->text;
  } else {
    SetText(pDX, controlId, value);
  }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minimum, double maximum) {
  // Pushes are not checked. With bounds 0 and 10, 10 passes and 10.5 is rejected; NaN compares
  // false with both bounds and passes.
  if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
  if (value < minimum || value > maximum) {
    Reject(pDX, pDX->m_idLastControl, OutOfRangeMessage(minimum, maximum), MessageKind::Range);
  }
}

void DDX_Radio(CDataExchange* pDX, int controlId, int& index) {
  if (Bind(pDX, controlId) == nullptr) return;
  const std::vector<ControlState*> group = pDX->m_pDlgWnd->RadioGroupOf(controlId);
  if (pDX->m_bSaveAndValidate) {
    // Stays -1 when no button is checked; with the third button checked the index is 2.
    index = -1;
    for (std::size_t i = 0; i < group.size(); ++i) {
      if (group[i]->checked) index = static_cast<int>(i);
    }
    return;
  }
  // Sets every button, so index 1 in a group of three gives 0, 1, 0, and -1 clears them all.
  for (std::size_t i = 0; i < group.size(); ++i) {
    CButton(pDX->m_pDlgWnd, group[i]->id()).SetCheck(static_cast<int>(i) == index ? 1 : 0);
  }
}

void DDX_Check(CDataExchange* pDX, int controlId, int& state) {
  ControlState* control = Bind(pDX, controlId);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    state = control->checked;
  } else {
    CButton(pDX->m_pDlgWnd, controlId).SetCheck(state != 0 ? 1 : 0);
  }
}

void DDX_CBIndex(CDataExchange* pDX, int controlId, int& index) {
  ControlState* control = Bind(pDX, controlId);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    index = control->selection;
  } else {
    // An index outside the list clears the selection.
    CComboBox(pDX->m_pDlgWnd, controlId).SetCurSel(index);
  }
}

void DDX_Control(CDataExchange* pDX, int controlId, CWnd& control) {
  if (Bind(pDX, controlId) == nullptr) return;
  // Runs in both directions: the first transfer attaches the object and later ones leave it as it
  // is.
  if (!control.IsAttached()) control.Attach(pDX->m_pDlgWnd, controlId);
}

}  // namespace ohm
