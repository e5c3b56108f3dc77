// The RC filter page's own panel: built from the design its handler filled, so it holds the
// computed part before the page's rounding and the typed parts as the page computed with them,
// never the texts the fields show.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "dialog/headless_host.h"
#include "pages/filter/rc_filter_page.h"
#include "pages/framed_page.h"

namespace ohm {
namespace {

using Page = CRcFilterPage;

class RcFilterPanel : public testing::Test {
 protected:
  RcFilterPanel() : window(std::make_unique<test::FramedPage<Page>>()), page(window->page()) {}

  HeadlessHost host;
  std::unique_ptr<test::FramedPage<Page>> window;
  Page& page;
};

TEST_F(RcFilterPanel, TheComputedResistorIsTheUnroundedOne) {
  ASSERT_TRUE(page.HasPanel());
  ASSERT_TRUE(page.UserClick(Page::IDC_MODE_R));
  ASSERT_TRUE(page.UserSetText(Page::IDC_CAPACITANCE, "1000"));
  ASSERT_TRUE(page.UserSetText(Page::IDC_FREQUENCY, "1"));
  ASSERT_TRUE(page.UserClick(Page::IDC_CALC));
  // R = 1 / (2π · 1 kHz · 1000 pF) = 159154.94309189535 Ω; the field shows it to 0.01 Ω.
  EXPECT_EQ(page.FindControl(Page::IDC_RESISTANCE)->text, "159154.94");
  const std::optional<eng::PanelModel> panel = page.Panel(Page::IDC_CALC);
  ASSERT_TRUE(panel.has_value());
  ASSERT_EQ(panel->parts.size(), 1u) << "the typed capacitor has no row in this mode";
  EXPECT_EQ(panel->parts[0].name, "R");
  EXPECT_DOUBLE_EQ(panel->parts[0].value, 1 / (2 * std::numbers::pi * 1000 * 1000e-12));
  // Its marker is the corner of the unrounded design: the frequency asked for.
  ASSERT_EQ(panel->markers.size(), 1u);
  EXPECT_NEAR(panel->markers[0].x, 1000, 1e-9);
}

// A value typed with more digits than the field shows back (%.15g): the page computes with the
// typed value, and so does its panel.
TEST_F(RcFilterPanel, TypedPartsAreThePagesValuesNotTheShownTexts) {
  ASSERT_TRUE(page.UserSetText(Page::IDC_RESISTANCE, "10000.000000000002"));
  ASSERT_TRUE(page.UserSetText(Page::IDC_CAPACITANCE, "1000"));
  ASSERT_TRUE(page.UserClick(Page::IDC_CALC));
  EXPECT_EQ(page.FindControl(Page::IDC_RESISTANCE)->text, "10000");
  const std::optional<eng::PanelModel> panel = page.Panel(Page::IDC_CALC);
  ASSERT_TRUE(panel.has_value());
  ASSERT_EQ(panel->parts.size(), 2u) << "both parts typed, both with rows";
  EXPECT_EQ(panel->parts[0].value, 10000.000000000002);
  EXPECT_EQ(panel->parts[1].value, 1000 / 1e12);
}

TEST_F(RcFilterPanel, OnlyTheComputeButtonHasAPanel) {
  EXPECT_FALSE(page.Panel(Page::IDC_MODE_R).has_value());
  EXPECT_FALSE(page.Panel(Page::IDC_RESISTANCE).has_value());
}

}  // namespace
}  // namespace ohm
