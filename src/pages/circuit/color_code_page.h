// CColorCodePage: the colour bands of a through-hole resistor. Five bands are three digits, a
// multiplier and a tolerance; four bands are two digits, a multiplier and a tolerance. The page
// reads the bands into a resistance with its unit, and in the five-band reading it also works
// backwards ("反查"): from a typed resistance to the colours of the first four bands.
#pragma once

#include <array>

#include "pages/calc_page.h"
#include "res/ids/color_code_page_ids.h"

namespace ohm {

// A resistance as the page shows it: a value in the unit at index 0 Ω, 1 KΩ, 2 MΩ.
struct BandReading {
  double value;
  int unitIndex;
};

// The resistance of the bands. The digit rows hold colour indexes 0 (black) to 9 (white); the
// multiplier index is 0 (×1) to 7 (×10 000 000), 8 gold (×0.1) or 9 silver (×0.01). With
// four bands the first digit is not used. The value is rounded to the decimals that the
// multiplier leaves (4.7 KΩ, 3.33 Ω, 9990 MΩ).
BandReading ReadBands(bool fourBands, int digit1, int digit2, int digit3, int multiplier);

enum class LookupError {
  None,
  Negative,        // a resistance below 0
  AboveKiloRange,  // above 999 in Ω or KΩ: a larger unit is needed
  AboveMegaRange,  // above 9990 MΩ: no five-band resistor
};

struct BandLookup {
  LookupError error = LookupError::None;
  std::array<int, 4> bands{};  // three digit colours and the multiplier colour
};

// The first four bands of a five-band resistor for a value in the unit at unitIndex. The
// first three significant digits are kept and the rest dropped (12.34 Ω reads 12.3 Ω); the
// value is first written with two decimals, so 9.996 Ω reads as 10.0 Ω.
BandLookup LookupBands(double value, int unitIndex);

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
