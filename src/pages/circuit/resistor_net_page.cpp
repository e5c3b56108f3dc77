/*
 * Combines resistors one press at a time, in parallel or in series, keeping the running result in
 * the first field of each calculator. A press reads the dialog into the members, converts both
 * values to Ω, combines them, picks a display unit and writes the members back; forward presses
 * also extend the chain text. The two calculators have their own fields, counts and chains but
 * share m_design, which Panel reads, so it describes whichever computation finished last. A clear
 * starts a new chain and unlocks the first field.
 */
#include "pages/circuit/resistor_net_page.h"

#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// Every resistance field accepts 0 to 1e20 Ω (in its unit).
constexpr double kMinResistance = 0;
constexpr double kMaxResistance = 1e20;

// Results keep 12 decimals: enough for any resistor, and free of binary noise
// (33.333333333333 rather than 33.33333333333333).
constexpr const char* kResultRounding = "%.12f";
// Affects only the recorded text: an R2 of 4.7561 is written as 4.76 while the calculation uses
// 4.7561.
constexpr const char* kChainFormat = "%.2f";

}  // namespace

CResistorNetPage::CResistorNetPage() : CCalcPage(res::ResistorNetTemplate()) {}

void CResistorNetPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_SERIES_R2_UNIT, m_seriesR2UnitBox);
  DDX_Control(pDX, IDC_SERIES_R1_UNIT, m_seriesR1UnitBox);
  DDX_Control(pDX, IDC_PARALLEL_R2_UNIT, m_parallelR2UnitBox);
  DDX_Control(pDX, IDC_PARALLEL_R1_UNIT, m_parallelR1UnitBox);
  // Each range check comes right after the transfer of its own field, as MFC's DDV routines
  // expect. The limits apply to the number before its unit: 5 with K chosen is checked as 5, not
  // 5000.
  DDX_Text(pDX, IDC_PARALLEL_R1, m_parallelR1);
  DDV_MinMaxDouble(pDX, m_parallelR1, kMinResistance, kMaxResistance);
  DDX_Text(pDX, IDC_PARALLEL_R2, m_parallelR2);
  DDV_MinMaxDouble(pDX, m_parallelR2, kMinResistance, kMaxResistance);
  DDX_Text(pDX, IDC_SERIES_R1, m_seriesR1);
  DDV_MinMaxDouble(pDX, m_seriesR1, kMinResistance, kMaxResistance);
  DDX_Text(pDX, IDC_SERIES_R2, m_seriesR2);
  DDV_MinMaxDouble(pDX, m_seriesR2, kMinResistance, kMaxResistance);
  DDX_CBIndex(pDX, IDC_PARALLEL_R1_UNIT, m_parallelR1Unit);
  DDX_CBIndex(pDX, IDC_PARALLEL_R2_UNIT, m_parallelR2Unit);
  DDX_CBIndex(pDX, IDC_SERIES_R1_UNIT, m_seriesR1Unit);
  DDX_CBIndex(pDX, IDC_SERIES_R2_UNIT, m_seriesR2Unit);
  DDX_Text(pDX, IDC_PARALLEL_CHAIN, m_parallelChain);
  DDX_Text(pDX, IDC_SERIES_CHAIN, m_seriesChain);
  DDX_Check(pDX, IDC_REVERSE, m_reverse);
}

bool CResistorNetPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CResistorNetPage> kMessageMap[] = {
      {IDC_PARALLEL_CALC, Notify::Clicked, &CResistorNetPage::OnParallelCalc},
      {IDC_PARALLEL_CLEAR, Notify::Clicked, &CResistorNetPage::OnParallelClear},
      {IDC_SERIES_CALC, Notify::Clicked, &CResistorNetPage::OnSeriesCalc},
      {IDC_SERIES_CLEAR, Notify::Clicked, &CResistorNetPage::OnSeriesClear},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CResistorNetPage::OnParallelCalc() {
  ++m_parallelCount;
  // The mode is fixed for the whole chain: only a clear lets it change.
  GetDlgItem(IDC_REVERSE)->EnableWindow(false);
  UpdateData(true);

  // These are the units as typed. m_parallelR1Unit changes below, but the first link of the chain
  // still needs the old tag from unit1.
  const OhmUnit& unit1 = OhmUnitAt(m_parallelR1Unit);
  const OhmUnit& unit2 = OhmUnitAt(m_parallelR2Unit);
  const double r1 = m_parallelR1 * unit1.factor;
  const double r2 = m_parallelR2 * unit2.factor;
  const bool reverse = m_reverse != 0;

  double result = 0;  // two zero resistors in parallel: a short, without dividing by zero
  // The range checks keep both values at 0 or more, so the sum is 0 only when both are.
  if (r1 + r2 != 0) {
    if (reverse) {
      m_parallelCount = 0;
      // In reverse, R1 is the target and R2 the known resistor. A parallel pair is never above
      // either of its members, so a target of 100 Ω with 50 Ω known has no solution. Returning
      // here leaves the screen values and m_design as they were.
      if (r1 > r2) {
        MessageBox("目标值比已知值大,请输入R1<=R2");
        return;
      }
      // A target of 50 Ω with 100 Ω known needs 50·100/(100−50) = 100 Ω.
      result = ReverseParallelOhms(r1, r2);
    } else {
      result = ParallelOhms(r1, r2);
      // The running result stays in R1: from now on only R2 takes new resistors.
      GetDlgItem(IDC_PARALLEL_R1)->EnableWindow(false);
      GetDlgItem(IDC_PARALLEL_R1_UNIT)->EnableWindow(false);
      GetDlgItem(IDC_PARALLEL_CHAIN)->ShowWindow(SW_SHOWNORMAL);
      GetDlgItem(IDC_SERIES_CHAIN)->ShowWindow(SW_HIDE);
    }
  }

  const ScaledResistance scaled = ChooseOhmUnit(result);
  m_parallelR1Unit = scaled.unitIndex;
  m_parallelR1UnitBox.SetCurSel(scaled.unitIndex);

  if (!reverse) {
    // m_parallelR1 still holds the typed value, so the text must be built before the result
    // replaces it. 100 R with 50 R gives 100.00R//50.00R; a following 10 R adds only //10.00R,
    // because R1 is then the result of the links already recorded.
    if (m_parallelCount == 1) {
      m_parallelChain += FormatNumber(kChainFormat, m_parallelR1) + unit1.tag;
    }
    m_parallelChain += "//" + FormatNumber(kChainFormat, m_parallelR2) + unit2.tag;
  }

  m_parallelR1 = RoundThroughText(kResultRounding, scaled.value);
  // The factor comes from the new unit index, not from unit1, because the rounded value is in the
  // result's unit.
  m_design = Design{reverse, m_parallelR1 * OhmUnitAt(m_parallelR1Unit).factor, r2};
  UpdateData(false);
}

void CResistorNetPage::OnSeriesCalc() {
  ++m_seriesCount;
  GetDlgItem(IDC_SERIES_R1)->EnableWindow(false);
  GetDlgItem(IDC_SERIES_R1_UNIT)->EnableWindow(false);
  GetDlgItem(IDC_PARALLEL_CHAIN)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_SERIES_CHAIN)->ShowWindow(SW_SHOWNORMAL);
  // Disabling R1 above does not change its contents, so the running result is still read from it.
  UpdateData(true);

  const OhmUnit& unit1 = OhmUnitAt(m_seriesR1Unit);
  const OhmUnit& unit2 = OhmUnitAt(m_seriesR2Unit);
  const double result = SeriesOhms(m_seriesR1 * unit1.factor, m_seriesR2 * unit2.factor);

  const ScaledResistance scaled = ChooseOhmUnit(result);
  m_seriesR1Unit = scaled.unitIndex;
  m_seriesR1UnitBox.SetCurSel(scaled.unitIndex);

  if (m_seriesCount == 1) m_seriesChain += FormatNumber(kChainFormat, m_seriesR1) + unit1.tag;
  m_seriesChain += '+';
  m_seriesChain += FormatNumber(kChainFormat, m_seriesR2) + unit2.tag;

  m_seriesR1 = RoundThroughText(kResultRounding, scaled.value);
  // Replaces any parallel design. Panel uses the known resistor only in reverse, so it is 0 here.
  m_design = Design{false, m_seriesR1 * OhmUnitAt(m_seriesR1Unit).factor, 0};
  UpdateData(false);
}

void CResistorNetPage::OnParallelClear() {
  m_parallelCount = 0;
  UpdateData(true);  // the series side and the unit boxes keep what the user set
  m_parallelR1 = 0;
  m_parallelR2 = 0;
  m_parallelChain.clear();
  GetDlgItem(IDC_PARALLEL_R1)->EnableWindow(true);
  GetDlgItem(IDC_PARALLEL_R1_UNIT)->EnableWindow(true);
  GetDlgItem(IDC_REVERSE)->EnableWindow(true);
  UpdateData(false);
}

// Resets the series side alone. Reading the dialog first matters because the final UpdateData
// writes the parallel fields too, and would otherwise put old values over newly typed ones.
void CResistorNetPage::OnSeriesClear() {
  m_seriesCount = 0;
  UpdateData(true);
  m_seriesR1 = 0;
  m_seriesR2 = 0;
  m_seriesChain.clear();
  GetDlgItem(IDC_SERIES_R1)->EnableWindow(true);
  GetDlgItem(IDC_SERIES_R1_UNIT)->EnableWindow(true);
  UpdateData(false);
}

}  // namespace ohm
