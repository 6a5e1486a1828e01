#import "ObjC/Private/NSDate+SDK.h"

#import <Foundation/NSCalendar.h>

#include "Support/ObjC/ObjCTest.h"
#include "Support/ObjC/ScopedPlatformTimeZone.h"

#include <ctime>
#include <vector>

namespace
{
using std::chrono::seconds;

class NSDateSDKTest : public MorvaTest::ObjCTest
{
};

std::tm LocalTime(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

// The instants of the year at which the C library's offset from UTC changes, to the second.
std::vector<std::time_t> OffsetChanges(int year)
{
    std::tm start{};
    start.tm_year = year - 1900;
    start.tm_mday = 1;
    std::tm end = start;
    end.tm_year += 1;
    std::vector<std::time_t> changes;
    for (std::time_t hour = timegm(&start); hour < timegm(&end); hour += 3600)
    {
        if (LocalTime(hour).tm_gmtoff == LocalTime(hour + 3600).tm_gmtoff)
            continue;
        std::time_t before = hour;
        std::time_t after = hour + 3600;
        while (after - before > 1)
        {
            const std::time_t middle = before + (after - before) / 2;
            (LocalTime(middle).tm_gmtoff == LocalTime(before).tm_gmtoff ? before : after) = middle;
        }
        changes.push_back(after);
    }
    return changes;
}

// Every minute of the two hours on either side of each change and the seconds around it; the year's first second;
// and seconds long before and after.
std::vector<std::time_t> Samples(int year, const std::vector<std::time_t>& changes)
{
    std::tm first{};
    first.tm_year = year - 1900;
    first.tm_mday = 1;
    std::vector<std::time_t> samples{timegm(&first), 0, -1, -951'782'400, 4'102'444'800};
    for (const std::time_t change : changes)
    {
        for (std::time_t minute = -120; minute <= 120; ++minute)
            samples.push_back(change + minute * 60);
        samples.insert(samples.end(), {change - 1, change + 1});
    }
    return samples;
}

// Under each zone, through both of its daylight-saving changes of a year (where it has them): a time point becomes
// the date of its whole second, which shows the local time the C library gives that second (localtime_r), and comes
// back as that second; the second is the one timegm gives of that local time less its offset.
TEST_F(NSDateSDKTest, KeepsTheInstantThroughEveryZonesChanges)
{
    struct Zone
    {
        const char* name;
        int year;
        std::size_t changes;
    };
    const Zone zones[] = {
        {"Europe/Paris", 2026, 2},
        {"America/Sao_Paulo", 2018, 2},  // its last year with daylight-saving time began and ended
        {"Asia/Kolkata", 2026, 0},       // half an hour off the hour, all year
    };
    const NSUInteger units = NSYearCalendarUnit | NSMonthCalendarUnit | NSDayCalendarUnit | NSHourCalendarUnit |
                             NSMinuteCalendarUnit | NSSecondCalendarUnit;
    for (const Zone& zone : zones)
    {
        SCOPED_TRACE(zone.name);
        MorvaTest::ScopedPlatformTimeZone scoped(zone.name);
        const std::vector<std::time_t> changes = OffsetChanges(zone.year);
        ASSERT_EQ(zone.changes, changes.size());
        for (const std::time_t second : Samples(zone.year, changes))
        {
            SCOPED_TRACE(second);
            ObjCRuntime::AutoreleasePool pool;
            NSDate* date = [NSDate dateWithTimepoint:Morva::TimePoint(seconds(second))];
            ASSERT_EQ(static_cast<double>(second), [date timeIntervalSince1970]);
            EXPECT_EQ(Morva::TimePoint(seconds(second)), [date chronoTimepoint]);

            std::tm local = LocalTime(second);
            NSDateComponents* shown = [[NSCalendar currentCalendar] components:units fromDate:date];
            EXPECT_EQ(local.tm_year + 1900, [shown year]);
            EXPECT_EQ(local.tm_mon + 1, [shown month]);
            EXPECT_EQ(local.tm_mday, [shown day]);
            EXPECT_EQ(local.tm_hour, [shown hour]);
            EXPECT_EQ(local.tm_min, [shown minute]);
            EXPECT_EQ(local.tm_sec, [shown second]);
            const long offset = local.tm_gmtoff;  // timegm makes the fields UTC's
            EXPECT_EQ(second, timegm(&local) - offset);
        }
    }
}

// A time point's fraction of a second is dropped toward zero, a date's toward the past: the second the date lies in.
TEST_F(NSDateSDKTest, DropsTheFractionOfASecond)
{
    using std::chrono::microseconds;
    const Morva::TimePoint later = Morva::TimePoint(seconds(1'774'746'000)) + microseconds(999'999);
    EXPECT_EQ(1'774'746'000.0, [[NSDate dateWithTimepoint:later] timeIntervalSince1970]);
    const Morva::TimePoint before1970 = Morva::TimePoint(seconds(-2)) + microseconds(250'000);
    EXPECT_EQ(-1.0, [[NSDate dateWithTimepoint:before1970] timeIntervalSince1970]);

    EXPECT_EQ(Morva::TimePoint(seconds(1'774'746'000)),
              [[NSDate dateWithTimeIntervalSince1970:1'774'746'000.75] chronoTimepoint]);
    EXPECT_EQ(Morva::TimePoint(seconds(-2)), [[NSDate dateWithTimeIntervalSince1970:-1.25] chronoTimepoint]);
    EXPECT_EQ(Morva::TimePoint::max(), [[NSDate dateWithTimeIntervalSince1970:1e300] chronoTimepoint]);
    EXPECT_EQ(Morva::TimePoint::min(), [[NSDate dateWithTimeIntervalSince1970:-1e300] chronoTimepoint]);
}
}  // namespace
