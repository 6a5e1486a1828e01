/*
 * Checks the conversions between a 32-bit count of seconds since the start of 2001 in UTC,
 * calendar fields and Unix time, along with zone offsets and the tick counter. Most tests turn a
 * date into engine time and break it down again through BreakDown, then compare field by field
 * with SameDate. Tests that depend on local time set a zone first, so the host's own setting has
 * no effect.
 */
#include "PAL/System/CLowTime.h"

#include "Support/Environment/ScopedTimeZone.h"

#include <gtest/gtest.h>

namespace
{
// The field order lets the tests write dates as brace lists, and the widths match the output
// parameters of TimeGetTime.
struct Date
{
    uint32_t year;
    uint8_t month, day, hour, minute, second;
};

Date BreakDown(uint32_t engineTime, bool utc, uint8_t* weekday = nullptr)
{
    // Zeroed first, so a call that fails without writing gives month 0 and day 0, which match no
    // expected date.
    Date d{};
    EXPECT_TRUE(CLowTime::TimeGetTime(engineTime, d.year, d.month, d.day, d.hour, d.minute, d.second, weekday, utc));
    return d;
}

bool SameDate(const Date& a, const Date& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}
}  // namespace

TEST(CLowTime, EpochIsMonday2001InUtc)
{
    // From 1970 to 2001 there are 31 years with 8 leap days, so 11323 days of 86400 seconds.
    EXPECT_EQ(CLowTime::TimeToUnixTime(0), 978307200u);
    uint8_t weekday = 0;
    const Date d = BreakDown(0, /*utc=*/true, &weekday);
    EXPECT_TRUE(SameDate(d, {2001, 1, 1, 0, 0, 0}));
    EXPECT_EQ(weekday, 1);
}

TEST(CLowTime, SundayIsWeekdaySeven)
{
    uint8_t weekday = 0;
    // Six days after a Monday. Sunday counts as 7 here, not as 0 as in the C library's tm_wday.
    BreakDown(6 * 86400, /*utc=*/true, &weekday);  // 2001-01-07
    EXPECT_EQ(weekday, 7);
}

TEST(CLowTime, UnixConversionWrapsIn32Bits)
{
    // 4294967295 + 978307200 passes 2^32 and leaves 978307199, one second before the epoch's own
    // Unix time.
    EXPECT_EQ(CLowTime::TimeToUnixTime(0xFFFFFFFFu), 978307199u);
}

TEST(CLowTime, ConvertTimeNormalisesDates)
{
    // With no offset and no daylight saving, the local breakdown below equals the date that went
    // in.
    MorvaTest::ScopedTimeZone zone("UTC0");
    struct Case
    {
        Date input;
        Date expected;
    };
    const Case cases[] = {
        {{20, 5, 6, 7, 8, 9}, {2020, 5, 6, 7, 8, 9}},       // two-digit year
        {{1999, 5, 6, 0, 0, 0}, {2001, 5, 6, 0, 0, 0}},     // before the epoch
        {{2020, 3, 32, 12, 0, 0}, {2020, 4, 1, 12, 0, 0}},  // day past the month
        {{2020, 12, 32, 0, 0, 0}, {2021, 1, 1, 0, 0, 0}},   // day past December
        {{2020, 13, 10, 0, 0, 0}, {2021, 1, 10, 0, 0, 0}},  // month past December
    };
    for (const Case& c : cases)
    {
        // The casts print month and day as numbers; a uint8_t would be streamed as a character.
        SCOPED_TRACE(::testing::Message() << c.input.year << "-" << int(c.input.month) << "-" << int(c.input.day));
        uint32_t engineTime = 0;
        ASSERT_TRUE(CLowTime::TimeConvertTime(engineTime, c.input.year, c.input.month, c.input.day, c.input.hour,
                                              c.input.minute, c.input.second));
        EXPECT_TRUE(SameDate(BreakDown(engineTime, /*utc=*/false), c.expected));
    }
}

TEST(CLowTime, ConvertTimeRoundTripsLocalTime)
{
    MorvaTest::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    uint32_t engineTime = 0;
    ASSERT_TRUE(CLowTime::TimeConvertTime(engineTime, 2024, 7, 15, 13, 45, 30));
    EXPECT_TRUE(SameDate(BreakDown(engineTime, /*utc=*/false), {2024, 7, 15, 13, 45, 30}));
    // Daylight saving puts July two hours ahead of UTC, so 13:45 local is 11:45.
    EXPECT_TRUE(SameDate(BreakDown(engineTime, /*utc=*/true), {2024, 7, 15, 11, 45, 30}));
}

TEST(CLowTime, TimeZoneIncludesDaylightSaving)
{
    {
        MorvaTest::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
        uint32_t summer = 0;
        uint32_t winter = 0;
        ASSERT_TRUE(CLowTime::TimeConvertTime(summer, 2024, 7, 1, 12, 0, 0));
        ASSERT_TRUE(CLowTime::TimeConvertTime(winter, 2024, 1, 1, 12, 0, 0));
        // The offset is in minutes and belongs to the moment passed in, not to today: 60 for the
        // zone plus 60 in summer.
        EXPECT_EQ(CLowTime::TimeGetTimeZone(static_cast<int32_t>(summer)), 120);
        EXPECT_EQ(CLowTime::TimeGetTimeZone(static_cast<int32_t>(winter)), 60);
    }
    // POSIX zone strings count west of Greenwich as positive, so 3:30 means 210 minutes behind UTC
    // and the result is negative.
    MorvaTest::ScopedTimeZone zone("<-0330>3:30");
    EXPECT_EQ(CLowTime::TimeGetTimeZone(), -210);
}

TEST(CLowTime, TickStartsNearZeroAfterInitialize)
{
    CLowTime::TimeInitialize();
    // The bound is loose because some time passes between the two calls.
    EXPECT_LT(CLowTime::TimeGetTickApp(), 1000u);
    EXPECT_GE(CLowTime::TimeGetTickAppPrecise(), 0);
    CLowTime::TimeDeinitialize();
}
