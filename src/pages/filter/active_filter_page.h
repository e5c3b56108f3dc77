// CActiveFilterPage: the second-order unity-gain Sallen-Key filter, low-pass or high-pass,
// Butterworth or Bessel. Forward it designs the parts for a -3 dB frequency (equal resistors
// for the low-pass, equal capacitors for the high-pass); with "反算F" it takes the four parts
// and gives the frequency and Q. The two schematics and the two compute buttons share one
// place: the filter type decides which of each is shown.
#pragma once

#include <string>

#include "formulas/active_filter.h"
#include "pages/calc_page.h"
#include "res/ids/active_filter_page_ids.h"

namespace ohm {

class CActiveFilterPage : public CCalcPage, public ids::ActiveFilterPage {
 public:
  // Radio indexes.
  enum FilterType : int { kLowPass = 0, kHighPass = 1 };
  enum Response : int { kButterworth = 0, kBessel = 1 };

  // What the last computation designed, for the panel: the type of the button that ran it,
  // the response, forward or reverse, and the four parts (forward, the computed pair before the
  // page's rounding).
  struct Design {
    FilterType type = kLowPass;
    Response response = kButterworth;
    bool reverse = false;
    double c1Pf = 0;
    double c2Pf = 0;
    double r1Ohms = 0;
    double r2Ohms = 0;
  };

  CActiveFilterPage();

  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int controlId, Notify code) override;

  void OnLowPass();
  void OnHighPass();
  void OnReverse();
  void OnLowPassCalc();
  void OnHighPassCalc();

  bool HasPanel() const override { return true; }
  std::optional<eng::PanelModel> Panel(int commandId) const override;  // active_filter_panel.cpp

 private:
  // The schematic and compute button of the filter type; outside reverse mode also which of
  // the part fields are inputs.
  void ApplyLowPassView();
  void ApplyHighPassView();
  // The reverse computation shared by both types: false when a check failed (the message has
  // been shown). Q comes from the type's own formula.
  bool ComputeReverse(double (*quality)(double, double, double, double));
  SallenKeyResponse ResponseOf() const;
  // The design of the parts as they are now, for a computation of that type.
  Design DesignOf(FilterType type) const;

  int m_filterType = kLowPass;
  int m_response = kButterworth;
  double m_c1 = 0;         // pF
  double m_c2 = 0;         // pF
  double m_r1 = 0;         // Ω
  double m_r2 = 0;         // Ω
  double m_frequency = 0;  // KHz, -3 dB
  int m_reverse = 0;
  std::string m_qText;
  Design m_design;
};

}  // namespace ohm
