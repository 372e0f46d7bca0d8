// The engine's calendar: a fixed date when one is set, only real dates accepted.
#include "platform/time/Calendar.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CalendarTest, AFixedDateIsTodayAndOnlyRealDatesFixIt) {
    host::Calendar calendar;
    EXPECT_FALSE(calendar.fixed());
    EXPECT_TRUE(host::Calendar::Valid(calendar.Today())) << calendar.Today();
    EXPECT_TRUE(calendar.Fix("2028-02-29"));
    for (const char* bad : {"2027-02-29", "2026-13-01", "2026-00-10", "2026-1-01", "0000-01-01", "2026/01/01", "2026-01-01x",
                            "+202-01-01", "2026--1-01", ""})
        EXPECT_FALSE(calendar.Fix(bad)) << bad;
    EXPECT_EQ(calendar.Today(), "2028-02-29");
}

}  // namespace
