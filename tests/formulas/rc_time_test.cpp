// The RC law both ways (the time to a voltage gives the voltage back), and the time unit a
// result is shown in, at the edges of each range.
#include "formulas/rc_time.h"

#include <gtest/gtest.h>

#include <string>

namespace ohm {
namespace {

struct UnitCase {
  const char* name;
  double seconds;
  int unitIndex;  // 0 s, 1 ms, 2 us
  double shown;
};

class TimeUnitTest : public testing::TestWithParam<UnitCase> {};

TEST_P(TimeUnitTest, PicksTheUnitAndScales) {
  const UnitCase& c = GetParam();
  const ShownTime shown = ChooseTimeUnit(c.seconds);
  EXPECT_EQ(shown.unitIndex, c.unitIndex);
  EXPECT_DOUBLE_EQ(shown.value, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, TimeUnitTest,
    testing::Values(UnitCase{"one_second_is_s", 1.0, 0, 1.0},
                    UnitCase{"just_below_a_second_is_ms", 0.999, 1, 999.0},
                    UnitCase{"one_millisecond_is_ms", 0.001, 1, 1.0},
                    UnitCase{"just_below_a_millisecond_is_us", 0.000999, 2, 999.0},
                    UnitCase{"one_microsecond_is_us", 0.000001, 2, 1.0},
                    UnitCase{"below_a_microsecond_falls_back_to_s", 0.000000999, 0, 0.000000999},
                    UnitCase{"zero_is_s", 0.0, 0, 0.0},
                    UnitCase{"negative_is_s", -0.004, 0, -0.004},
                    UnitCase{"long_times_stay_in_s", 3600.0, 0, 3600.0}),
    [](const testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

TEST(RcTime, TheTimeToAVoltageGivesTheVoltageBack) {
  // One time constant (10 kΩ · 100 uF = 1 s) charges an empty capacitor to 1 − 1/e = 63.212 %
  // of 10 V, and discharges 10 V to 1/e of it, 3.6788 V.
  EXPECT_NEAR(ChargeVolts(10, 0, 10000, 100e-6, 1), 6.3212056, 1e-7);
  EXPECT_NEAR(DischargeVolts(10, 10000, 100e-6, 1), 3.6787944, 1e-7);
  EXPECT_NEAR(ChargeSeconds(10, 0, 6.3212056, 10000, 100e-6), 1, 1e-7);

  struct Case {
    double u, uco, uc, ohms, farads;
  };
  for (const Case& c :
       {Case{12, 0, 5, 4700, 1e-6}, Case{5, 1, 4.9, 1e6, 1e-9}, Case{24, 3, 3.01, 100, 470e-6}}) {
    const double charge = ChargeSeconds(c.u, c.uco, c.uc, c.ohms, c.farads);
    EXPECT_NEAR(ChargeVolts(c.u, c.uco, c.ohms, c.farads, charge), c.uc, 1e-9) << c.uc;
    // Discharging from U down to UC.
    const double discharge = DischargeSeconds(c.u, c.uc, c.ohms, c.farads);
    EXPECT_NEAR(DischargeVolts(c.u, c.ohms, c.farads, discharge), c.uc, 1e-9) << c.uc;
  }
}

}  // namespace
}  // namespace ohm
