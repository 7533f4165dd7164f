#include "engine/base/device_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceClock, FixedValuesStandUntilTheSystemIsBack) {
  const engine::DateTime fixed = *engine::DateTime::from_fields(2030, 2, 28, 23, 59, 59);
  engine::DeviceClock::set_local_now(fixed);
  engine::DeviceClock::set_time_zone_name("Europe/Paris");
  EXPECT_EQ(engine::DeviceClock::local_now(), fixed);
  EXPECT_EQ(engine::DeviceClock::local_now(), fixed);  // a fixed clock does not run
  EXPECT_EQ(engine::DeviceClock::time_zone_name(), "Europe/Paris");
  engine::DeviceClock::use_system();
  EXPECT_GE(engine::DeviceClock::local_now().year(), 2024);
  EXPECT_NE(engine::DeviceClock::local_now(), fixed);
}

}  // namespace
