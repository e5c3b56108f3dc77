/*
 * Designs a closed box on a click of the calculate button: the fields are pulled into the members
 * and checked, the chosen mode turns its target into a compliance ratio, and that ratio gives the
 * volume, which is then enlarged and cut into panels. Results reach the page only with the closing
 * push, and a computation that stops early leaves the last finished design for the chart.
 */
#include "pages/speaker/sealed_box_page.h"

#include "formulas/enclosure.h"
#include "number/number_text.h"
#include "res/templates.h"

namespace ohm {
namespace {

// The derived Fc and Qtc keep two decimals, as a designer would note them.
constexpr const char* kDerivedRounding = "%.2f";

// A box Q of 0.7 to 0.8 is the usual choice: 0.707 is the flattest response, higher values
// give a bass hump. An aim outside the driver's Q and 0.9 is replaced by this one.
constexpr double kUsualBoxQ = 0.78;
constexpr double kHighestBoxQ = 0.9;

}  // namespace

CSealedBoxPage::CSealedBoxPage() : CCalcPage(res::SealedBoxTemplate()) {}

// A pull stops at the field that fails, so this order decides which members already hold new
// values by then; regrouping the interleaved compensation fields would change that.
void CSealedBoxPage::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_RADIUS, m_radiusMm);
  DDX_Text(pDX, IDC_BOARD, m_boardMm);
  DDX_Text(pDX, IDC_SIDE_PANEL, m_sidePanel);
  m_compensation.Bind(pDX, IDC_COMPENSATE);
  DDX_Text(pDX, IDC_TOP_PANEL, m_topPanel);
  m_compensation.Bind(pDX, IDC_MAGNET_THICKNESS);
  DDX_Text(pDX, IDC_MASS, m_massG);
  DDX_Text(pDX, IDC_FRONT_PANEL, m_frontPanel);
  DDX_Text(pDX, IDC_DRIVER_Q, m_driverQ);
  m_compensation.Bind(pDX, IDC_MAGNET_DIAMETER);
  DDX_Text(pDX, IDC_VOLUME, m_volume);
  DDX_Text(pDX, IDC_DRIVER_FREQ, m_driverFreqHz);
  DDX_Text(pDX, IDC_BOX_FREQ, m_boxFreqHz);
  m_compensation.Bind(pDX, IDC_CONE_HEIGHT);
  DDX_Text(pDX, IDC_BOX_Q, m_boxQ);
  m_compensation.Bind(pDX, IDC_CONE_DIAMETER);
  DDX_CBIndex(pDX, IDC_PROPORTION, m_proportion);
  m_compensation.Bind(pDX, IDC_ALLOWANCE);
  DDX_Radio(pDX, IDC_HIGH_EFFICIENCY, m_mode);
  DDX_Text(pDX, IDC_DRIVER_VOLUME, m_driverVolumeL);
}

bool CSealedBoxPage::OnCommand(int controlId, Notify code) {
  static constexpr MessageEntry<CSealedBoxPage> kMessageMap[] = {
      {IDC_CALC, Notify::Clicked, &CSealedBoxPage::OnCalc},
      {IDC_COMPENSATE, Notify::Clicked, &CSealedBoxPage::OnCompensate},
      {IDC_HIGH_EFFICIENCY, Notify::Clicked, &CSealedBoxPage::OnHighEfficiency},
      {IDC_HIGH_COMPLIANCE, Notify::Clicked, &CSealedBoxPage::OnHighCompliance},
  };
  return DispatchMessageMap(*this, kMessageMap, controlId, code);
}

void CSealedBoxPage::OnCalc() {
  UpdateData(true);

  // Mo and a describe the driver but do not enter the box volume; they are still asked for.
  const bool driverOk = m_driverQ > 0 && m_massG > 0 && m_radiusMm > 0 && m_driverFreqHz > 0 &&
                        m_driverVolumeL > 0 && m_boardMm >= 0;
  if (!driverOk || !m_compensation.SizesOk()) {
    MessageBox("输入参数应大于0");
    return;
  }

  double acousticLitres = 0;
  if (m_mode == kHighCompliance) {
    if (m_boxQ < m_driverQ || m_boxQ > kHighestBoxQ) {
      MessageBox("目标箱体共振频率应建议设置为0.7-0.8");
      // Unlike the other checks this one goes on with the replaced aim: for a driver Q of 0.5, a
      // target of 0.95 becomes 0.78 and the ratio 1.56. With a driver Q of 0.8 even 0.78 lies too
      // low, and the next test stops.
      m_boxQ = kUsualBoxQ;
    }
    const double alpha = ComplianceRatio(m_boxQ / m_driverQ);
    if (alpha <= 0) {
      MessageBox("请提高箱体Q值");
      return;
    }
    // Only the stored figure is rounded; the volume comes from the unrounded ratio.
    m_boxFreqHz =
        RoundThroughText(kDerivedRounding, SealedBoxHz(m_boxQ, m_driverQ, m_driverFreqHz));
    acousticLitres = SealedVolumeLitres(m_driverVolumeL, alpha);
  } else {
    if (m_boxFreqHz < m_driverFreqHz) {
      MessageBox("目标箱体共振频率应比单元额定共振频率高");
      return;
    }
    // With Fo 40 Hz and Fc 60 Hz the quotient is 1.5 and the ratio 1.25, so a Vo of 50 l needs 40
    // l. Fc equal to Fo passes the check above but gives 0, which would divide by zero.
    const double alpha = ComplianceRatio(m_boxFreqHz / m_driverFreqHz);
    if (alpha <= 0) {
      MessageBox("请提高箱体共振频率");
      return;
    }
    acousticLitres = SealedVolumeLitres(m_driverVolumeL, alpha);
    m_boxQ = RoundThroughText(kDerivedRounding, SealedBoxQ(m_boxFreqHz, m_driverFreqHz, m_driverQ));
  }

  const double boxLitres = m_compensation.BoxLitres(acousticLitres);
  const PanelSizeTexts panels = PanelSizes(boxLitres, BoxProportionAt(m_proportion), m_boardMm);
  m_volume = FormatNumber(kVolumeFormat, boxLitres);
  m_frontPanel = panels.front;
  m_sidePanel = panels.side;
  m_topPanel = panels.top;

  if (SuitsVentedBox(m_driverFreqHz, m_driverQ)) {
    MessageBox("此单元建议使用倒相箱");
  }
  m_design = Design{static_cast<Mode>(m_mode), m_boxFreqHz, m_boxQ};
  UpdateData(false);
}

void CSealedBoxPage::OnCompensate() { m_compensation.OnToggled(*this); }

// Only the enabling changes here; the mode itself is read from the radio buttons by the next pull.
void CSealedBoxPage::OnHighEfficiency() {
  GetDlgItem(IDC_BOX_Q)->EnableWindow(false);
  GetDlgItem(IDC_BOX_FREQ)->EnableWindow(true);
}

void CSealedBoxPage::OnHighCompliance() {
  GetDlgItem(IDC_BOX_Q)->EnableWindow(true);
  GetDlgItem(IDC_BOX_FREQ)->EnableWindow(false);
}

}  // namespace ohm
