#include "PAL/Device/Internal/CCollectedPoints.h"
#include "PAL/Device/CGpsDataEntry.h"
#include "PAL/Device/GpsGeometry.h"

#include <gtest/gtest.h>

namespace
{
constexpr double kMetresPerDegree = 6.371e6 / 57.2957795;

// A point on the equator, the given distance east of 0°, at the given tick.
TimePoint EastOfZero(double metres, uint32_t tick)
{
    return {metres / kMetresPerDegree, 0.0, tick};
}
}  // namespace

TEST(GpsGeometry, DistanceAndBearing)
{
    const TimePoint origin{0.0, 0.0, 0};
    EXPECT_NEAR(getDistance(origin, {0.0, 1.0, 0}), 111194.93, 0.01);
    EXPECT_NEAR(getDistance(origin, {1.0, 0.0, 0}), 111194.93, 0.01);
    EXPECT_EQ(getDistance(origin, origin), 0.0);
    EXPECT_NEAR(getDistance({13.4, 52.5, 0}, {2.35, 48.86, 0}), 878000.0, 2000.0);  // Berlin to Paris

    struct Case
    {
        TimePoint to;
        double bearing;
    };
    const Case cases[] = {{{0.0, 1.0, 0}, 0.0},
                          {{1.0, 0.0, 0}, 90.0},
                          {{0.0, -1.0, 0}, 180.0},
                          {{-1.0, 0.0, 0}, 270.0},
                          {{-1.0, 1.0, 0}, 315.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bearing);
        const double bearing = getBearing(origin, c.to);
        EXPECT_NEAR(bearing, c.bearing, 0.01);
        EXPECT_GE(bearing, 0.0);
        EXPECT_LT(bearing, 360.0);
    }
}

// Points evenly spread eastwards over a distance and a time span, as a simulator sends them without speed.
TEST(CCollectedPoints, SpeedAndCourseFromRecentPoints)
{
    struct Case
    {
        const char* name;
        int count;
        double metres;
        uint32_t spanMs;
        bool courseValid;
        double speed;
    };
    const Case cases[] = {
        {"five points are not enough", 5, 100.0, 10000, false, 0.0},
        {"six points give a speed", 6, 100.0, 10000, true, 36.0},
        {"600 m apart is too far", 6, 600.0, 10000, false, 0.0},
        {"20 m apart is too near", 6, 20.0, 10000, false, 0.0},
        {"no time between the points", 6, 100.0, 0, false, 0.0},
        {"points older than ten seconds are dropped", 6, 100.0, 20000, false, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CCollectedPoints points;
        CGpsDataEntry entry;
        for (int i = 0; i < c.count; ++i)
        {
            const double share = double(i) / (c.count - 1);
            points.Add(EastOfZero(c.metres * share, 5000 + uint32_t(c.spanMs * share)), entry);
        }
        EXPECT_EQ(entry.m_bCourseValid, c.courseValid);
        EXPECT_NEAR(entry.m_dSpeed, c.speed, 1e-6);
        if (c.spanMs > 0)
        {
            EXPECT_NEAR(entry.m_dCourse, 90.0, 0.01);
        }
    }
}

TEST(CCollectedPoints, KeepsAtMostTwentyPoints)
{
    // 25 points 1 m and 100 ms apart: only the last 20 count, 19 m apart, so no speed.
    CCollectedPoints points;
    CGpsDataEntry entry;
    for (uint32_t i = 0; i < 25; ++i)
        points.Add(EastOfZero(i, i * 100), entry);
    EXPECT_FALSE(entry.m_bCourseValid);

    // With 22 of them 1.1 m apart the last 20 span 20.9 m: just enough.
    CCollectedPoints wider;
    for (uint32_t i = 0; i < 22; ++i)
        wider.Add(EastOfZero(i * 1.1, i * 100), entry);
    EXPECT_TRUE(entry.m_bCourseValid);
    EXPECT_NEAR(entry.m_dSpeed, 20.9 / 1000.0 / (1.9 / 3600.0), 1e-6);
}
