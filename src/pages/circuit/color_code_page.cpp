#include "pages/circuit/color_code_page.h"

#include <string>

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {}  // namespace

CColorCodePage::CColorCodePage() : CCalcPage(res::ColorCodeTemplate()) {}

void CColorCodePage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_VALUE, m_valueEdit);
  DDX_Control(pDX, IDC_LEGEND, m_legend);
  DDX_Radio(pDX, IDC_ROW1_FIRST, m_row1);
  DDX_Radio(pDX, IDC_ROW2_FIRST, m_row2);
  DDX_Radio(pDX, IDC_ROW3_FIRST, m_row3);
  DDX_Radio(pDX, IDC_ROW4_FIRST, m_row4);
  DDX_Radio(pDX, IDC_TOLERANCE_FIRST, m_tolerance);
  DDX_Radio(pDX, IDC_FIVE_BANDS, m_mode);
  DDX_Text(pDX, IDC_VALUE, m_value);
  DDX_Check(pDX, IDC_REVERSE, m_reverse);
  DDX_CBIndex(pDX, IDC_UNIT, m_unit);
}

bool CColorCodePage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CColorCodePage> kMessageMap[] = {
      {IDC_CALC, Notify::Clicked, &CColorCodePage::OnCalc},
      {IDC_FIVE_BANDS, Notify::Clicked, &CColorCodePage::OnFiveBands},
      {IDC_FOUR_BANDS, Notify::Clicked, &CColorCodePage::OnFourBands},
      {IDC_TOLERANCE_FIRST, Notify::Clicked, &CColorCodePage::OnFirstTolerance},
      {IDC_TOLERANCE_SILVER, Notify::Clicked, &CColorCodePage::OnSilverTolerance},
      {IDC_REVERSE, Notify::Clicked, &CColorCodePage::OnReverseToggle},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CColorCodePage::OnCalc() {
  UpdateData(true);
  if (m_reverse != 0) {
    LookupReverse();
  } else {
    ReadForward();
  }
}

void CColorCodePage::ReadForward() {
  const BandReading reading = ReadBands(m_mode == 1, m_row1, m_row2, m_row3, m_row4);
  m_value = reading.value;
  m_unit = reading.unitIndex;
  UpdateData(false);
}

void CColorCodePage::LookupReverse() {
  const BandLookup lookup = LookupBands(m_value, m_unit);
  switch (lookup.error) {
    case LookupError::Negative:
      MessageBox("请输入正数阻值");
      return;
    case LookupError::AboveKiloRange:
      MessageBox("请选择正确阻值单位,保持数值在999内");
      return;
    case LookupError::AboveMegaRange:
      MessageBox("请选择正确阻值单位,保持数值在9990内");
      return;
    case LookupError::None:
      break;
  }
  // The value and its unit stay as typed; the bands show the lookup.
  m_row1 = lookup.bands[0];
  m_row2 = lookup.bands[1];
  m_row3 = lookup.bands[2];
  m_row4 = lookup.bands[3];
  UpdateData(false);
}

void CColorCodePage::ShowRow1(int showCommand) {
  GetDlgItem(IDC_ROW1_FRAME)->ShowWindow(showCommand);
  for (int i = 0; i < kColours; ++i) GetDlgItem(IDC_ROW1_FIRST + i)->ShowWindow(showCommand);
}

void CColorCodePage::SetCaption(int controlId, const char* caption) {
  GetDlgItem(controlId)->SetWindowText(caption);
}

// The mode switches do not read the controls: they show the bands of the last computation
// again, with the tolerance back at its first colour.
void CColorCodePage::OnFiveBands() {
  ShowRow1(SW_SHOWNORMAL);
  SetCaption(IDC_ROW1_FRAME, "环一");
  SetCaption(IDC_ROW2_FRAME, "环二");
  SetCaption(IDC_ROW3_FRAME, "环三");
  SetCaption(IDC_ROW4_FRAME, "环四");
  SetCaption(IDC_TOLERANCE_FRAME, "环五");
  SetCaption(IDC_TOLERANCE_FIRST, "棕");
  GetDlgItem(IDC_TOLERANCE_SILVER)->ShowWindow(SW_HIDE);
  m_tolerance = 0;
  m_mode = 0;
  SetCaption(IDC_TOLERANCE_LABEL, "精度1%");
  GetDlgItem(IDC_REVERSE)->EnableWindow(true);
  UpdateData(false);
}

void CColorCodePage::OnFourBands() {
  ShowRow1(SW_HIDE);
  SetCaption(IDC_ROW2_FRAME, "环一");
  SetCaption(IDC_ROW3_FRAME, "环二");
  SetCaption(IDC_ROW4_FRAME, "环三");
  SetCaption(IDC_TOLERANCE_FRAME, "环四");
  SetCaption(IDC_TOLERANCE_FIRST, "金");
  GetDlgItem(IDC_TOLERANCE_SILVER)->ShowWindow(SW_SHOWNORMAL);
  m_tolerance = 0;
  m_mode = 1;
  SetCaption(IDC_TOLERANCE_LABEL, "精度5%");
  // Four bands have no reverse lookup: the value and its unit are outputs only.
  m_reverse = 0;
  GetDlgItem(IDC_REVERSE)->EnableWindow(false);
  GetDlgItem(IDC_UNIT)->EnableWindow(false);
  m_valueEdit.SetReadOnly(true);
  UpdateData(false);
}

// Brown is 1 % on a five-band resistor; gold, in its place on four bands, is 5 %.
void CColorCodePage::OnFirstTolerance() {
  SetCaption(IDC_TOLERANCE_LABEL, m_mode == 0 ? "精度1%" : "精度5%");
}

void CColorCodePage::OnSilverTolerance() { SetCaption(IDC_TOLERANCE_LABEL, "精度10%"); }

// In the reverse lookup the value and its unit are the inputs and the bands the output.
void CColorCodePage::OnReverseToggle() {
  m_reverse = m_reverse != 0 ? 0 : 1;
  const bool reverse = m_reverse != 0;
  GetDlgItem(IDC_UNIT)->EnableWindow(reverse ? true : false);
  m_valueEdit.SetReadOnly(reverse ? false : true);
}

}  // namespace ohm
