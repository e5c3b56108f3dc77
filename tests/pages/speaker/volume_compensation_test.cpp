// The volume compensation panel on a small page of its own: its template rows, the check box
// that enables the sizes without a pull, its bindings interleaved with the page's, its check
// and the volume it adds.
#include "pages/speaker/volume_compensation.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialog/headless_host.h"
#include "res/page_template.h"
#include "res/templates/field_layout.h"
#include "res/templates/volume_compensation_rows.h"

namespace ohm {
namespace {

constexpr int kOwnBefore = 50;
constexpr int kOwnAfter = 51;
// Numbered in tab order and apart from the page's own 50 and 51, so the tests below can list the
// panel's controls as plain numbers.
constexpr ids::VolumeCompensationIds kIds{.compensate = 60,
                                          .allowance = 61,
                                          .coneDiameter = 62,
                                          .coneHeight = 63,
                                          .magnetDiameter = 64,
                                          .magnetThickness = 65};

const DialogTemplate& PanelTemplate() {
  static const DialogTemplate t =
      res::PageTemplate(910, res::Controls({{res::field_layout::Number(kOwnBefore, 10, 10, 40),
                                             res::field_layout::Number(kOwnAfter, 10, 30, 40)},
                                            res::VolumeCompensationRows(kIds)}));
  return t;
}

// A page that binds one field of its own before the panel's allowance and one after it, the
// way the box pages interleave them.
class PanelPage : public CDialog {
 public:
  PanelPage() : CDialog(PanelTemplate()) {}
  // The order of these calls is the order of a pull, which ends at the first rejected field. A bad
  // allowance therefore leaves `after` and the three sizes bound below it unread, while `before`
  // and the cone diameter are already stored.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kOwnBefore, before);
    compensation.Bind(pDX, kIds.compensate);
    compensation.Bind(pDX, kIds.coneDiameter);
    compensation.Bind(pDX, kIds.allowance);
    DDX_Text(pDX, kOwnAfter, after);
    compensation.Bind(pDX, kIds.coneHeight);
    compensation.Bind(pDX, kIds.magnetDiameter);
    compensation.Bind(pDX, kIds.magnetThickness);
  }
  // The click is passed straight to the panel with no UpdateData, so toggling alone leaves typed
  // texts unread.
  bool OnCommand(int controlId, Notify code) override {
    if (controlId == kIds.compensate && code == Notify::Clicked) compensation.OnToggled(*this);
    return true;
  }
  // The starting values differ from the 7 and 9 the tests type, so a field that was not pulled can
  // be told from one that was.
  double before = 1;
  double after = 2;
  VolumeCompensation compensation{kIds};
};

// Records the controls whose enabled state changes, in the order the page reports them. `changes`
// is a set of bits, so other kinds of change are filtered out here.
class EnabledLog : public DialogView {
 public:
  void ControlChanged(int controlId, unsigned changes) override {
    if (changes & kChangeEnabled) ids.push_back(controlId);
  }
  void WindowChanged() override {}
  std::vector<int> ids;
};

class VolumeCompensationTest : public testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<CDialog>(kTopTemplate);
    window->InitWindow();
    page.Create(*window, 1);
    page.ShowWindow(SW_SHOW);
    // Attached last, so the log holds only what happens after the page has been created and shown.
    page.SetView(&log);
  }
  // Changes the control's text only; the page's variables follow at the next UpdateData(true).
  void Type(int id, const char* text) { page.GetDlgItem(id)->SetWindowText(text); }
  bool Enabled(int id) { return page.FindControl(id)->enabled; }

  // Members are destroyed in reverse order, so the page goes before the window that holds it, and
  // the window before the host and this template it was built from.
  const DialogTemplate kTopTemplate{.id = 911,
                                    .style = {.kind = WindowKind::Popup, .visible = true},
                                    .controls = {{.id = 1, .kind = ControlKind::GroupBox}}};
  HeadlessHost host;
  std::unique_ptr<CDialog> window;
  PanelPage page;
  EnabledLog log;
};

TEST_F(VolumeCompensationTest, RowsStartWithTheCheckBoxClearAndEverySizeDisabled) {
  std::vector<int> ids;
  // Labels share IDC_STATIC and are left out, so the list holds just the controls the panel binds.
  for (const ControlTemplate& control : res::VolumeCompensationRows(kIds)) {
    if (control.id != IDC_STATIC) ids.push_back(control.id);
  }
  EXPECT_EQ(ids, (std::vector<int>{60, 61, 62, 63, 64, 65}));  // the tab order of both pages
  EXPECT_EQ(page.FindControl(kIds.compensate)->checked, 0);
  EXPECT_TRUE(Enabled(kIds.compensate));
  for (int id : {61, 62, 63, 64, 65}) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(VolumeCompensationTest, TheCheckBoxEnablesTheSizesWithoutReadingThePage) {
  Type(kOwnBefore, "7");
  Type(kIds.allowance, "25");
  ASSERT_TRUE(page.UserClick(kIds.compensate));
  EXPECT_TRUE(page.compensation.IsOn());
  // The order is part of the check: magnet sizes, cone sizes, then the allowance. The log is
  // cleared before the second click, so that each click is compared alone.
  EXPECT_EQ(log.ids, (std::vector<int>{64, 65, 62, 63, 61}));
  for (int id : {61, 62, 63, 64, 65}) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_EQ(page.before, 1);                       // no pull
  // 22 is 20 L plus the starting 10 %; had the typed 25 been read, the result would be 25.
  EXPECT_EQ(page.compensation.BoxLitres(20), 22);  // the allowance typed was not read either
  log.ids.clear();
  ASSERT_TRUE(page.UserClick(kIds.compensate));
  EXPECT_FALSE(page.compensation.IsOn());
  EXPECT_EQ(log.ids, (std::vector<int>{64, 65, 62, 63, 61}));
  for (int id : {61, 62, 63, 64, 65}) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(VolumeCompensationTest, BoxVolumeAddsTheAllowanceAndTheDriverOnlyWhenOn) {
  Type(kIds.coneDiameter, "100");
  Type(kIds.coneHeight, "50");
  Type(kIds.magnetDiameter, "80");
  Type(kIds.magnetThickness, "20");
  Type(kIds.allowance, "10");
  page.UpdateData(true);
  EXPECT_EQ(page.compensation.BoxLitres(20), 20);  // off: the sizes do not count
  page.UserClick(kIds.compensate);
  page.UpdateData(true);
  // Cone π·50²·50 mm³ and magnet π·40²·20 mm³, in litres, on top of 20 L + 10 %.
  const double driver = std::numbers::pi * (50.0 * 50 * 50 + 40.0 * 40 * 20) * 1e-6;
  // The driver is π · 157000 mm³, about 0.493 L, so about 22.493 L is expected. The percentage
  // applies to the 20 L alone; taken over the driver too, it would give about 22.543 L.
  EXPECT_NEAR(page.compensation.BoxLitres(20), 22 + driver, 1e-12);
}

TEST_F(VolumeCompensationTest, NegativeSizesFailTheCheckOnlyWithTheCompensationOn) {
  const struct {
    int id;
    const char* text;
    bool on;
    bool ok;
  } cases[] = {
      {kIds.coneDiameter, "-1", false, true},    {kIds.coneDiameter, "-1", true, false},
      {kIds.coneHeight, "-0.5", true, false},    {kIds.magnetDiameter, "-2", true, false},
      {kIds.magnetThickness, "-3", true, false}, {kIds.magnetThickness, "0", true, true},
      {kIds.allowance, "-50", true, true},  // the allowance is not a size
  };
  for (const auto& c : cases) {
    // All rows share one page, so the sizes and the allowance are reset first and a bad value from
    // an earlier row cannot decide this one.
    for (int id : {62, 63, 64, 65}) Type(id, "0");
    Type(kIds.allowance, "10");
    // A click flips the check box, so it is sent only when the state left by the previous row
    // differs from the one this row needs.
    if (page.compensation.IsOn() != c.on) page.UserClick(kIds.compensate);
    // Typed after the reset, or the reset would overwrite the value under test.
    Type(c.id, c.text);
    page.UpdateData(true);
    EXPECT_EQ(page.compensation.SizesOk(), c.ok) << c.id << " " << c.text << " on=" << c.on;
  }
}

TEST_F(VolumeCompensationTest, BindingsKeepThePagesOrderSoAPullStopsWhereTheOrderSays) {
  Type(kOwnBefore, "7");
  Type(kIds.coneDiameter, "100");
  Type(kIds.allowance, "x");
  Type(kOwnAfter, "9");
  Type(kIds.coneHeight, "50");
  EXPECT_FALSE(page.UpdateData(true));
  EXPECT_EQ(page.before, 7);  // bound before the rejected allowance
  EXPECT_EQ(page.after, 2);   // bound after it: untouched
  EXPECT_EQ(page.GetFocusId(), kIds.allowance);
  // The push writes the variables over the texts. The cone diameter was pulled before the stop and
  // stays "100"; the typed height "50" was never read, so the starting 0 replaces it.
  page.UpdateData(false);
  EXPECT_EQ(page.FindControl(kIds.coneDiameter)->text, "100");
  EXPECT_EQ(page.FindControl(kIds.allowance)->text, "10");  // the old value pushed back
  EXPECT_EQ(page.FindControl(kIds.coneHeight)->text, "0");
}

TEST_F(VolumeCompensationTest, BindingAControlOfAnotherPanelIsAPageBug) {
  CDataExchange dx(&page, false);
  // 51 is on the page but is none of the panel's six controls, so Bind throws instead of silently
  // leaving the field unbound.
  EXPECT_THROW(page.compensation.Bind(&dx, kOwnAfter), std::logic_error);
}

}  // namespace
}  // namespace ohm
