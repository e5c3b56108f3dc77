// The time unit an RC result is shown in, at the edges of each range.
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

}  // namespace
}  // namespace ohm
