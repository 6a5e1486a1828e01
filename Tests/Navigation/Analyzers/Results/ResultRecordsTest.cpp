/*
 * Checks four result records: traffic, scout, on-route progress and street. Their equality decides
 * what counts as a change, so each test fixes which fields take part and how much slack they get:
 * distances and delays tolerate rounding, while progress and names must match exactly. The traffic
 * tests also cover the level derived from delay and route duration, and what is left of a delay
 * when there is no route. No settings or other shared state are involved.
 */
#include "Navigation/Source/Analyzers/Results/COnRouteInfo.h"
#include "Navigation/Source/Analyzers/Results/CScoutInfo.h"
#include "Navigation/Source/Analyzers/Results/CStreetInfo.h"
#include "Navigation/Source/Analyzers/Results/CTrafficInfo.h"

#include <gtest/gtest.h>

#include <limits>

// The navigation results compare themselves so that only changes are published; the traffic info rates its delay.
namespace
{
using namespace units::literals;
using Navigation::COnRouteInfo;
using Navigation::CScoutInfo;
using Navigation::CStreetInfo;
using Navigation::CTrafficInfo;

TEST(CTrafficInfoTest, TheLevelGrowsWithTheDelayAgainstTheRouteDuration)
{
    struct Case
    {
        double delayMinutes;
        double routeMinutes;
        int32_t level;
    };
    // A 60-minute route's limits lie near 11.6 (medium) and 20.7 minutes (high); a 10-minute route's near 3.6
    // and 5.9.
    const Case cases[] = {
        {0.0, 60.0, 0}, {11.0, 60.0, 1}, {12.0, 60.0, 2}, {20.5, 60.0, 2}, {21.0, 60.0, 3}, {3.5, 10.0, 1},
        {3.7, 10.0, 2}, {5.8, 10.0, 2},  {6.0, 10.0, 3},  {0.5, 0.0, 3},   {0.0, 0.0, 0},   {0.01, 60.0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.delayMinutes << " min on " << c.routeMinutes << " min");
        // Level takes seconds, and the table is in minutes.
        EXPECT_EQ(CTrafficInfo::Level(c.delayMinutes * 60.0, c.routeMinutes * 60.0), c.level);
    }
}

TEST(CTrafficInfoTest, WithoutARouteTheDelayIsDropped)
{
    // The 600 s passed in are discarded along with the missing route, so the record equals a
    // default one and counts as no change.
    const CTrafficInfo info(nullptr, 600.0_s);
    EXPECT_EQ(info.m_delay, 0.0_s);
    EXPECT_EQ(info.m_nTrafficLevel, 0);
    EXPECT_FALSE(info.m_bNeedAvoid);
    EXPECT_EQ(info, CTrafficInfo());
}

TEST(CTrafficInfoTest, DelaysEqualWithinTheDoubleEpsilonOfTheirSum)
{
    CTrafficInfo a;
    CTrafficInfo b;
    a.m_delay = units::time::second_t(1000.0);
    // The added amount is about 2.2e-13 s, half of what epsilon times the sum of 2000 allows.
    b.m_delay = units::time::second_t(1000.0 + 1000.0 * std::numeric_limits<double>::epsilon());
    EXPECT_EQ(a, b);
    b.m_delay = units::time::second_t(1000.001);
    EXPECT_NE(a, b);
    // Copying back first removes the delay difference, so the level is tested by itself.
    b = a;
    b.m_nTrafficLevel = 2;
    EXPECT_NE(a, b) << "the level alone";
    b = a;
    b.m_bNeedAvoid = true;
    EXPECT_NE(a, b) << "the need-avoid flag alone";
}

TEST(CScoutInfoTest, TheBoundaryTheSplitDistanceAndTheRouteAreNotCompared)
{
    CScoutInfo a;
    a.m_timeDiff = 70.0_s;
    a.m_lengthDiff = -300.0_m;
    a.m_splitPoint = Library::LONGPOSITION(742300, 4373500);
    CScoutInfo b = a;
    // A change confined to these two fields leaves the records equal, so a comparison alone won't
    // reveal a new boundary or split distance.
    b.m_detourBoundary = Library::LONGRECT(742000, 4374000, 743000, 4373000);
    b.m_splitDistance = 1200.0_m;
    EXPECT_EQ(a, b);
    // One unit of longitude in the split point is enough to differ.
    b.m_splitPoint = Library::LONGPOSITION(742301, 4373500);
    EXPECT_NE(a, b);
    b = a;
    b.m_lengthDiff = -299.0_m;
    EXPECT_NE(a, b);
    EXPECT_EQ(CScoutInfo(), CScoutInfo());
    EXPECT_FALSE(CScoutInfo().m_splitPoint.IsValid());
    EXPECT_FALSE(CScoutInfo().m_detourBoundary.IsValid());
}

TEST(COnRouteInfoTest, TheProgressIsComparedExactly)
{
    const COnRouteInfo a(7500.0_m, 600.0_s, 0.250000f);
    // A millionth is many float steps at 0.25, so the two values are truly distinct and no
    // tolerance hides them.
    EXPECT_NE(a, COnRouteInfo(7500.0_m, 600.0_s, 0.250001f));
    // The distance, in contrast, may be off by a rounding error.
    EXPECT_EQ(a, COnRouteInfo(units::length::meter_t(7500.0 * (1.0 + std::numeric_limits<double>::epsilon())), 600.0_s,
                              0.25f));
    EXPECT_NE(a, COnRouteInfo());
}

TEST(CStreetInfoTest, NamesAreComparedByteForByte)
{
    const CStreetInfo a(Library::LONGPOSITION(742300, 4373500), "mco", "Monaco", "", "Monte-Carlo",
                        "Boulevard Albert 1er", "2-10", "1-9", MapReader::TElementType::RoadClass2);
    CStreetInfo b = a;
    EXPECT_EQ(a, b);
    // Only the case of one letter changes, and that already makes another street.
    b.m_strStreet = "Boulevard albert 1er";
    EXPECT_NE(a, b);
    b = a;
    b.m_eElementType = MapReader::TElementType::RoadClass3;
    EXPECT_NE(a, b);
    EXPECT_EQ(CStreetInfo().m_eElementType, CStreetInfo::kNoElement);
    EXPECT_FALSE(CStreetInfo().m_position.IsValid());
}
}  // namespace
