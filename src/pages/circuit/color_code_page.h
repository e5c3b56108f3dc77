// CColorCodePage: the colour bands of a through-hole resistor. Five bands are three digits, a
// multiplier and a tolerance; four bands are two digits, a multiplier and a tolerance. The page
// reads the bands into a resistance with its unit, and in the five-band reading it also works
// backwards ("反查"): from a typed resistance to the colours of the first four bands.
#pragma once

#include "formulas/color_code.h"
#include "pages/calc_page.h"
#include "res/ids/color_code_page_ids.h"

namespace ohm {

class CColorCodePage : public CCalcPage, public ids::ColorCodePage {
 public:
  static constexpr int kColours = 10;  // radios in a colour row

  CColorCodePage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnCalc();
  void OnFiveBands();
  void OnFourBands();
  void OnFirstTolerance();
  void OnSilverTolerance();
  void OnReverseToggle();

 private:
  void ReadForward();
  void LookupReverse();
  void ShowRow1(int showCommand);
  void SetCaption(int controlId, const char* caption);

  CEdit m_valueEdit;
  CStatic m_legend;

  int m_row1 = 0;
  int m_row2 = 0;
  int m_row3 = 0;
  int m_row4 = 0;
  int m_tolerance = 0;
  int m_mode = 0;  // 0 five bands, 1 four bands
  double m_value = 0;
  int m_reverse = 0;
  int m_unit = 0;  // 0 Ω, 1 KΩ, 2 MΩ
};

}  // namespace ohm
